/*
 * Checks that a sample window's ui model, reached through `window`, and its Qt widgets, reached
 * through `view`, stay in step in both directions. Key presses, clicks and a paste are sent to the
 * widgets and read back from the model, while model writes are read back from the widgets. State
 * set before show_view() shows what the view picks up at its start; state set afterwards shows
 * live mirroring. Event counters registered through count() pin how often handlers run, because an
 * echo between the two sides would appear as an extra call. Model texts break lines with CR LF,
 * widget texts with LF.
 */
#include "list_widgets.h"
#include "view_fixture.h"

#include "qt/fonts.h"
#include "support/text_diff.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace mm::test {
namespace {

using ui::Event;

// ---- structure and appearance ----

TEST_F(SampleWindow, EveryControlGetsItsWidgetClass)
{
    show_view();
    // className() names the most derived class that has its own meta-object, namespace included.
    // Replacing a plain Qt widget with a Q_OBJECT subclass therefore means changing its entry
    // here.
    const std::pair<const char*, const char*> cases[] = {
        {"单行编辑框", "QLineEdit"},
        {"多行编辑框", "QPlainTextEdit"},
        {"组合框", "QComboBox"},
        {"选择框", "QCheckBox"},
        {"按钮", "QPushButton"},
        {"必填标签", "QLabel"},
        {"分组框", "QGroupBox"},
        {"单选框甲", "QRadioButton"},
        {"列表框", "QListView"},
        {"超级列表框", "mm::qt_front::ListTableView"},
        {"选择夹", "QTabWidget"},
        {"页内编辑框", "QLineEdit"},
        {"页内预览框", "QPlainTextEdit"},
    };
    for (const auto& [name, class_name] : cases) {
        SCOPED_TRACE(name);
        QWidget* w = view->widget_for(name);
        // Has to stop the test, since the next checks dereference the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), class_name);
        EXPECT_EQ(w->objectName(), QString::fromUtf8(name));
    }
    // A name with no widget gives null instead of failing. The balloon tip does exist in the
    // model, as the hover tests use it, so null does not mean the control is unknown.
    EXPECT_EQ(view->widget_for("气球提示框"), nullptr);
    EXPECT_EQ(view->widget_for("拖放对象"), nullptr);
    EXPECT_EQ(view->widget_for("没有这个控件"), nullptr);
}

TEST_F(SampleWindow, WidgetsSitInTheirParentsAtTheLayoutGeometry)
{
    show_view();
    EXPECT_EQ(view->windowTitle(), QString::fromUtf8("测试窗口标题"));
    EXPECT_EQ(view->size(), QSize(520, 400));
    EXPECT_EQ(view->pos(), QPoint(10, 20));
    for (const auto& control : window->controls()) {
        QWidget* w = view->widget_for(control->name());
        // Controls without a widget have no geometry to compare.
        if (!w)
            continue;
        SCOPED_TRACE(control->name());
        // QWidget::geometry() is relative to the parent widget, so equality here also means the
        // model's left and top count from the enclosing page or group box, not from the window.
        const ui::Geometry& g = control->geometry();
        EXPECT_EQ(w->geometry(), QRect(g.left, g.top, g.width, g.height));
    }
    EXPECT_EQ(view->widget_for("页内编辑框")->parentWidget(), view->page_widget("选择夹", 1));
    EXPECT_EQ(view->widget_for("页内预览框")->parentWidget(), view->page_widget("选择夹", 0));
    EXPECT_EQ(view->widget_for("单选框甲")->parentWidget(), view->widget_for("分组框"));
    EXPECT_EQ(view->widget_for("单行编辑框")->parentWidget(), view.get());
    // Page indexes start at 0 and the sample has two pages, so 2 is the first index past the end
    // and yields null.
    EXPECT_EQ(view->page_widget("选择夹", 2), nullptr);
    EXPECT_EQ(widget<QTabWidget>("选择夹").tabText(1), QString::fromUtf8("第二页"));
}

TEST_F(SampleWindow, AppearanceFollowsTheLayout)
{
    show_view();
    const QLabel& label = widget<QLabel>("必填标签");
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(label.font().bold());
    EXPECT_FALSE(label.autoFillBackground());

    const QFont& mono = widget<QPlainTextEdit>("页内预览框").font();
    // QFontInfo reports the font Qt really matched, not the one requested, so a missing font
    // family fails here instead of passing on its name alone.
    EXPECT_EQ(QFontInfo(mono).family(), QStringLiteral("Noto Sans Mono CJK SC"));
    const QFontMetrics metrics(mono);
    // Equal advances for a narrow and a wide letter prove a fixed pitch. The next check needs a
    // CJK character to take exactly two such cells, which keeps columns of mixed text aligned.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromUtf8("骷")), 2 * metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(QFontInfo(widget<QLineEdit>("单行编辑框").font()).family(), QStringLiteral("Noto Sans CJK SC"));

    // Vertical bar only: lines wrap. Both bars: no wrapping.
    const QPlainTextEdit& vertical = widget<QPlainTextEdit>("多行编辑框");
    EXPECT_EQ(vertical.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(vertical.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(vertical.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    const QPlainTextEdit& both = widget<QPlainTextEdit>("页内预览框");
    EXPECT_EQ(both.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(both.lineWrapMode(), QPlainTextEdit::NoWrap);

    // isHidden() reads the widget's own hidden state; isVisible() would also be false merely
    // because an ancestor is not shown.
    EXPECT_TRUE(widget<QPushButton>("隐藏按钮").isHidden());
    EXPECT_EQ(widget<QGroupBox>("分组框").title(), QString::fromUtf8("方式"));
}

TEST_F(SampleWindow, ViewStartsFromTheModelState)
{
    // All of these writes come before show_view(), so no widget can learn of them through a change
    // notice: the view has to read the current state when it is built.
    window->edit_box("多行编辑框").set_text("第一行\r\n第二行");
    window->combo_box("组合框").set_selected(2);
    window->list_box("列表框").set_selected(1);
    window->check_box("选择框").set_checked(true);
    window->page_control("选择夹").set_current(1);
    window->list_view("超级列表框").insert_row("骷髅");
    window->button("按钮").set_enabled(false);
    show_view();
    EXPECT_EQ(widget<QPlainTextEdit>("多行编辑框").toPlainText(), QString::fromUtf8("第一行\n第二行"));
    EXPECT_EQ(widget<QComboBox>("组合框").currentIndex(), 2);
    EXPECT_EQ(current_row(widget<QListView>("列表框")), 1);
    EXPECT_TRUE(widget<QCheckBox>("选择框").isChecked());
    EXPECT_EQ(widget<QTabWidget>("选择夹").currentIndex(), 1);
    EXPECT_EQ(shown_rows(widget<QTableView>("超级列表框")), 1);
    EXPECT_FALSE(widget<QPushButton>("按钮").isEnabled());
    // Both buttons are checked at once because they belong to different groups: one sits inside
    // the group box, the other outside it.
    EXPECT_TRUE(widget<QRadioButton>("单选框甲").isChecked());
    EXPECT_TRUE(widget<QRadioButton>("单选框外").isChecked());
}

// ---- edit boxes ----

TEST_F(SampleWindow, TypingReachesTheModelAndItsHandler)
{
    std::vector<std::string> seen;
    // The handler reads the text back from the model, so the recorded list also proves that the
    // model holds the new text before Changed fires. The two keys and the committed character give
    // one entry each.
    window->on("单行编辑框", Event::Changed, [&] { seen.push_back(window->edit_box("单行编辑框").text()); });
    show_view();
    auto& line = widget<QLineEdit>("单行编辑框");
    line.setFocus();
    QTest::keyClicks(&line, "ab");
    commit_text(line, QString::fromUtf8("骷"));
    EXPECT_EQ(window->edit_box("单行编辑框").text(), "ab骷");
    EXPECT_EQ(seen, (std::vector<std::string> {"a", "ab", "ab骷"}));
}

TEST_F(SampleWindow, ModelWriteUpdatesTheWidgetAndFiresOnce)
{
    int& changed = count("单行编辑框", Event::Changed);
    int& multi_changed = count("多行编辑框", Event::Changed);
    show_view();
    window->edit_box("单行编辑框").set_text("生物实体");
    window->edit_box("多行编辑框").set_text("a\r\nb");
    EXPECT_EQ(widget<QLineEdit>("单行编辑框").text(), QString::fromUtf8("生物实体"));
    EXPECT_EQ(widget<QPlainTextEdit>("多行编辑框").toPlainText(), QStringLiteral("a\nb"));
    // The model write itself fires Changed once. A second call would mean that the widget's own
    // change signal had been passed back as if the user had typed.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(multi_changed, 1);
    EXPECT_TEXT_EQ("a\r\nb", window->edit_box("多行编辑框").text());
}

TEST_F(SampleWindow, HandlerWritingAnotherBoxIsMirrored)
{
    int& multi_changed = count("多行编辑框", Event::Changed);
    // Typing "x" writes "名称: x" and typing "y" replaces it with "名称: xy", each followed by CR LF,
    // so the other box changes twice.
    window->on("单行编辑框", Event::Changed, [&] {
        window->edit_box("多行编辑框").set_text("名称: " + window->edit_box("单行编辑框").text() + "\r\n");
    });
    show_view();
    QTest::keyClicks(&widget<QLineEdit>("单行编辑框"), "xy");
    EXPECT_EQ(widget<QPlainTextEdit>("多行编辑框").toPlainText(), QString::fromUtf8("名称: xy\n"));
    EXPECT_TEXT_EQ("名称: xy\r\n", window->edit_box("多行编辑框").text());
    // Once per keystroke, from the handler; the mirrored write adds none.
    EXPECT_EQ(multi_changed, 2);
}

TEST_F(SampleWindow, HandlerRewritingTheTypedBoxWins)
{
    window->on("单行编辑框", Event::Changed, [&] {
        ui::EditBox& box = window->edit_box("单行编辑框");
        // The comparison also ends any recursion: if set_text runs this handler again, it finds
        // "AB" and does nothing.
        if (box.text() == "ab")
            box.set_text("AB");
    });
    show_view();
    QTest::keyClicks(&widget<QLineEdit>("单行编辑框"), "ab");
    // The keystroke that delivered "ab" is still being handled when the model becomes "AB".
    // Neither side may put the older text back once the handler returns.
    EXPECT_EQ(window->edit_box("单行编辑框").text(), "AB");
    EXPECT_EQ(widget<QLineEdit>("单行编辑框").text(), QStringLiteral("AB"));
}

TEST_F(SampleWindow, MultiLineTypingGivesCrLf)
{
    int& changed = count("多行编辑框", Event::Changed);
    show_view();
    auto& box = widget<QPlainTextEdit>("多行编辑框");
    box.setFocus();
    QTest::keyClicks(&box, "x");
    QTest::keyClick(&box, Qt::Key_Return);
    commit_text(box, QString::fromUtf8("怪"));
    EXPECT_TEXT_EQ("x\r\n怪", window->edit_box("多行编辑框").text());
    // One change each for "x", Return and the committed character. Return counts once although it
    // adds two characters, CR and LF, to the model text.
    EXPECT_EQ(changed, 3);
}

// Pasting lines into a one-line box leaves one line in the model and in the widget.
TEST_F(SampleWindow, PasteIntoAOneLineBoxGivesOneLine)
{
    show_view();
    auto& line = widget<QLineEdit>("单行编辑框");
    line.setFocus();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("sp1\r\n/mm mobs killall"));
    line.paste();
    // The line break is dropped with nothing put in its place, so "sp1" and "/mm" end up touching.
    EXPECT_EQ(window->edit_box("单行编辑框").text(), "sp1/mm mobs killall");
    EXPECT_EQ(line.text(), QString::fromUtf8("sp1/mm mobs killall"));
}

TEST_F(SampleWindow, RewritingWithTheSameTextKeepsTheCaret)
{
    show_view();
    auto& box = widget<QPlainTextEdit>("多行编辑框");
    box.setFocus();
    QTest::keyClicks(&box, "abc");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "def");
    QTest::keyClick(&box, Qt::Key_Up);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    const int caret = box.textCursor().position();
    // In "abc\ndef" positions 0 to 3 lie on the first line and 4 starts the second. Where Up lands
    // depends on glyph widths, so only the line is asserted, not an exact position.
    ASSERT_LT(caret, 4);
    ASSERT_TRUE(box.textCursor().hasSelection());
    // The same text as the widget holds, but with CR LF where the widget has LF. The two must be
    // compared after converting line ends; otherwise they look different, the text is set again,
    // and caret and selection are lost.
    window->edit_box("多行编辑框").set_text("abc\r\ndef");
    EXPECT_EQ(box.textCursor().position(), caret);
    EXPECT_TRUE(box.textCursor().hasSelection());

    auto& line = widget<QLineEdit>("单行编辑框");
    line.setFocus();
    QTest::keyClicks(&line, "abcd");
    QTest::keyClick(&line, Qt::Key_Home);
    QTest::keyClick(&line, Qt::Key_Right);
    window->edit_box("单行编辑框").set_text("abcd");
    // Home and Right leave the caret at 1; a plain setText() would have moved it to the end, at 4.
    EXPECT_EQ(line.cursorPosition(), 1);
}

TEST_F(SampleWindow, TextsSurviveTheWidgetWhole)
{
    show_view();
    // Beyond a line edit's default limit, and characters a text document likes to change.
    const std::string long_text(40000, 'x');
    // QLineEdit cuts text at 32767 characters unless its maximum length is raised, so 40000 shows
    // that the limit was lifted.
    window->edit_box("单行编辑框").set_text(long_text);
    EXPECT_EQ(widget<QLineEdit>("单行编辑框").text().size(), 40000);

    // The bytes C2 A0 are a no-break space in UTF-8, which toPlainText() turns into an ordinary
    // space. The literal is split because "b" is a hex digit and would otherwise be read as part
    // of the \xA0 escape.
    window->edit_box("多行编辑框").set_text("a\xC2\xA0"
                                            "b\r\n\tc");
    auto& box = widget<QPlainTextEdit>("多行编辑框");
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    // Typing sends the widget's whole text back to the model, so the no-break space and the tab
    // must survive the way in and the way out.
    QTest::keyClicks(&box, "d");
    EXPECT_TEXT_EQ("a\xC2\xA0"
                   "b\r\n\tcd",
                   window->edit_box("多行编辑框").text());
}

// ---- choices ----

TEST_F(SampleWindow, ComboChoiceReachesTheModel)
{
    int& selected = count("组合框", Event::Selected);
    show_view();
    auto& combo = widget<QComboBox>("组合框");
    EXPECT_EQ(combo.currentText(), QString::fromUtf8("甲"));
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(window->combo_box("组合框").selected(), 1);
    EXPECT_EQ(selected, 1);

    // Unlike a key press, a selection made by the model does not fire Selected, so the counter
    // stays at 1 to the end of the test.
    window->combo_box("组合框").set_selected(2);
    EXPECT_EQ(combo.currentIndex(), 2);
    // New items clear the selection. A QComboBox left to itself selects the first item added to an
    // empty box, so -1 has to be restored explicitly.
    window->combo_box("组合框").set_items({"子", "丑"});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(selected, 1);
}

TEST_F(SampleWindow, CheckBoxClickTogglesTheModel)
{
    int& clicked = count("选择框", Event::Clicked);
    show_view();
    auto& check = widget<QCheckBox>("选择框");
    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_TRUE(window->check_box("选择框").checked());
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(clicked, 1);

    window->check_box("选择框").set_checked(false);
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(clicked, 1);

    // This click also tests the model write before it: had the widget still been checked, the
    // click would have left the model unchecked.
    QTest::mouseClick(&check, Qt::LeftButton);
    EXPECT_TRUE(window->check_box("选择框").checked());
    EXPECT_EQ(clicked, 2);
}

TEST_F(SampleWindow, RadioGroupsFollowTheModel)
{
    int& clicked = count("单选框乙", Event::Clicked);
    show_view();
    auto& first = widget<QRadioButton>("单选框甲");
    auto& second = widget<QRadioButton>("单选框乙");
    auto& outside = widget<QRadioButton>("单选框外");

    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_TRUE(window->radio_box("单选框乙").checked());
    EXPECT_FALSE(window->radio_box("单选框甲").checked());
    EXPECT_TRUE(second.isChecked());
    EXPECT_FALSE(first.isChecked());
    // The exclusion works per group, so choosing a button in the group box leaves the one outside
    // it checked.
    EXPECT_TRUE(outside.isChecked());
    EXPECT_EQ(clicked, 1);

    // Clicking the checked box leaves it checked.
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_TRUE(second.isChecked());
    EXPECT_TRUE(window->radio_box("单选框乙").checked());
    EXPECT_EQ(clicked, 2);

    // The model may leave a group with nothing checked.
    window->radio_box("单选框乙").set_checked(false);
    // An auto-exclusive QRadioButton ignores setChecked(false) while it is the checked one, so a
    // bare setter call would not give this result.
    EXPECT_FALSE(second.isChecked());
    EXPECT_FALSE(first.isChecked());
    window->radio_box("单选框甲").set_checked(true);
    EXPECT_TRUE(first.isChecked());
    EXPECT_EQ(clicked, 2);
}

TEST_F(SampleWindow, ListBoxSelectionReachesTheModel)
{
    int& selected = count("列表框", Event::Selected);
    show_view();
    auto& list = widget<QListView>("列表框");
    // Item views receive mouse events on their viewport, and item positions are given in its
    // coordinates, so the click is sent there and not to the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row_center(list, 1));
    EXPECT_EQ(window->list_box("列表框").selected(), 1);
    EXPECT_EQ(selected, 1);

    window->list_box("列表框").set_selected(2);
    EXPECT_EQ(current_row(list), 2);
    EXPECT_EQ(shown_selection(list), 2);
    // Moving the selection must also deselect the row clicked earlier; a current row alone would
    // not show a leftover.
    EXPECT_EQ(list.selectionModel()->selectedIndexes().size(), 1);

    window->list_box("列表框").add_item("四");
    EXPECT_EQ(shown_rows(list), 4);
    EXPECT_EQ(shown_text(list, 3), QString::fromUtf8("四"));
    window->list_box("列表框").remove_item(0);
    EXPECT_EQ(shown_rows(list), 3);
    // The selection follows its item: row 2 becomes row 1 once row 0 is gone.
    EXPECT_EQ(current_row(list), 1);
    window->list_box("列表框").clear();
    EXPECT_EQ(shown_rows(list), 0);
    EXPECT_EQ(selected, 1);
}

TEST_F(SampleWindow, ListViewShowsRowsAndReportsTheUsersRow)
{
    int& selected = count("超级列表框", Event::Selected);
    show_view();
    auto& tree = widget<QTableView>("超级列表框");
    EXPECT_EQ(tree.model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("名称"));
    EXPECT_EQ(tree.model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("数值"));
    // The columns share the list's width (sized to their contents).
    EXPECT_EQ(tree.columnWidth(0) + tree.columnWidth(1), tree.viewport()->width());

    ui::ListView& model = window->list_view("超级列表框");
    model.insert_row("骷髅");
    model.set_cell(0, 1, "20");
    model.insert_row("僵尸");
    ASSERT_EQ(shown_rows(tree), 2);
    EXPECT_EQ(shown_text(tree, 0, 1), QStringLiteral("20"));
    EXPECT_EQ(shown_text(tree, 1, 0), QString::fromUtf8("僵尸"));

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, row_center(tree, 1));
    EXPECT_EQ(model.selected(), 1);
    EXPECT_EQ(selected, 1);

    model.set_selected(0);
    EXPECT_EQ(current_row(tree), 0);
    EXPECT_EQ(shown_selection(tree), 0);
    model.remove_row(0);
    EXPECT_EQ(shown_rows(tree), 1);
    // Removing the selected row leaves nothing selected; the selection does not pass to the row
    // that takes its place.
    EXPECT_EQ(shown_selection(tree), -1);
    EXPECT_EQ(selected, 1);
}

// The keys go by rows as in a one-level tree: Down to the next row, Home and End to the first and
// the last; Left and Right scroll sideways, keeping the row and the cell the user chose.
TEST_F(SampleWindow, ListViewKeysGoByRowsAndScrollSideways)
{
    ui::ListView& model = window->list_view("超级列表框");
    constexpr int rows = 40;
    for (int i = 0; i < rows; ++i) {
        model.insert_row("行" + std::to_string(i));
        model.set_cell(i, 1, std::to_string(i));
    }
    show_view();
    auto& table = widget<QTableView>("超级列表框");
    // The click goes to the second column so that the later checks can tell a kept column from a
    // reset to the first.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(2, 1)).center());
    ASSERT_EQ(model.selected(), 2);
    const int column = table.currentIndex().column();
    const auto expect_on = [&](int row) {
        EXPECT_EQ(model.selected(), row);
        EXPECT_EQ(current_row(table), row);
        EXPECT_EQ(table.currentIndex().column(), column);
    };
    struct Step {
        const char* name;
        Qt::Key key;
        int row;
    };
    // Each step starts where the one before ended: 2, 3, 39, 0, 1. A plain QTableView takes Home
    // and End along the row, so those two steps would fail without special key handling.
    const Step steps[] = {{"Down", Qt::Key_Down, 3}, {"End", Qt::Key_End, rows - 1}, {"Home", Qt::Key_Home, 0}, {"Down", Qt::Key_Down, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(&table, step.key);
        expect_on(step.row);
    }

    // A first column wider than the list (the bar kept, so the columns are not fitted again).
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lets the layout settle with the bar in place before the viewport width is read.
    QCoreApplication::processEvents();
    table.setColumnWidth(0, 3 * table.viewport()->width());
    QCoreApplication::processEvents();
    QScrollBar& bar = *table.horizontalScrollBar();
    // With more than one step of room, the first Right cannot be stopped by the end of the range,
    // and the exact comparison below holds.
    ASSERT_GT(bar.maximum(), bar.singleStep());
    QTest::keyClick(&table, Qt::Key_Right);
    EXPECT_EQ(bar.value(), bar.singleStep());
    expect_on(1);
    // One step further and one back, so the bar ends where it was while row and column stay put.
    QTest::keyClick(&table, Qt::Key_Right);
    QTest::keyClick(&table, Qt::Key_Left);
    EXPECT_EQ(bar.value(), bar.singleStep());
    expect_on(1);
}

TEST_F(SampleWindow, TabClickChoosesTheModelPage)
{
    int& changed = count("选择夹", Event::PageChanged);
    show_view();
    auto& tabs = widget<QTabWidget>("选择夹");
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(window->page_control("选择夹").current(), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(view->widget_for("页内编辑框")->isVisible());
    EXPECT_FALSE(view->widget_for("页内预览框")->isVisible());

    // Page changes made by the model do fire PageChanged, in contrast to Selected on the lists and
    // the combo box, hence the count of 2.
    window->page_control("选择夹").set_current(0);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(view->widget_for("页内预览框")->isVisible());
}

TEST_F(SampleWindow, ButtonClickFiresOnce)
{
    int& clicked = count("按钮", Event::Clicked);
    show_view();
    QTest::mouseClick(&widget<QPushButton>("按钮"), Qt::LeftButton);
    EXPECT_EQ(clicked, 1);
    // Disabling takes effect in the widget too, so the second click does not reach the handler.
    window->button("按钮").set_enabled(false);
    QTest::mouseClick(&widget<QPushButton>("按钮"), Qt::LeftButton);
    EXPECT_EQ(clicked, 1);
}

TEST_F(SampleWindow, VisibilityEnabledAndCaptionsAreMirrored)
{
    show_view();
    window->button("隐藏按钮").set_visible(true);
    EXPECT_FALSE(widget<QPushButton>("隐藏按钮").isHidden());
    window->edit_box("单行编辑框").set_visible(false);
    EXPECT_TRUE(widget<QLineEdit>("单行编辑框").isHidden());
    window->check_box("选择框").set_enabled(false);
    EXPECT_FALSE(widget<QCheckBox>("选择框").isEnabled());

    // The caption is text() on some classes and title() on the group box, so each entry brings its
    // own getter, which is called after the caption has been set.
    const std::pair<const char*, std::function<QString()>> cases[] = {
        {"必填标签", [&] { return widget<QLabel>("必填标签").text(); }},
        {"按钮", [&] { return widget<QPushButton>("按钮").text(); }},
        {"分组框", [&] { return widget<QGroupBox>("分组框").title(); }},
        {"选择框", [&] { return widget<QCheckBox>("选择框").text(); }},
        {"单选框甲", [&] { return widget<QRadioButton>("单选框甲").text(); }},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        // The "<b>" must arrive as it is, neither escaped nor stripped.
        window->control(name).set_caption("新标题<b>");
        EXPECT_EQ(shown(), QString::fromUtf8("新标题<b>"));
    }
}

// ---- hover tips ----

TEST_F(SampleWindow, HoverAttachesATipShownAsRichText)
{
    int hovered = 0;
    window->on("单行编辑框", Event::Hovered, [&] {
        ++hovered;
        window->balloon_tip("气球提示框")
            .attach(window->control("单行编辑框"), "<font color = #D98719><b>实体名</font></b>\r\n必填");
    });
    show_view();
    auto& line = widget<QLineEdit>("单行编辑框");
    EXPECT_TRUE(line.toolTip().isEmpty());
    // Puts the pointer over another part of the window first, so that the next move really enters
    // the line edit.
    QTest::mouseMove(view.get(), QPoint(400, 390));
    QTest::mouseMove(&line, line.rect().center());
    EXPECT_EQ(hovered, 1);
    // The tip is wrapped in <qt> tags and its CR LF becomes <br>; the other markup passes through
    // unchanged, even where the tags are wrongly nested. The wrapper lets Qt recognise rich text
    // in tips that have no markup of their own.
    EXPECT_EQ(line.toolTip(), QString::fromUtf8("<qt><font color = #D98719><b>实体名</font></b><br>必填</qt>"));
    EXPECT_TRUE(Qt::mightBeRichText(line.toolTip()));
}

TEST_F(SampleWindow, TipAttachedBeforeTheViewIsShown)
{
    window->balloon_tip("气球提示框").attach(window->control("组合框"), "选择一项");
    show_view();
    EXPECT_EQ(widget<QComboBox>("组合框").toolTip(), QString::fromUtf8("<qt>选择一项</qt>"));
    // Attaching again replaces the earlier tip instead of adding to it.
    window->balloon_tip("气球提示框").attach(window->control("组合框"), "换一个");
    EXPECT_EQ(widget<QComboBox>("组合框").toolTip(), QString::fromUtf8("<qt>换一个</qt>"));
}

// ---- faults and closing ----

TEST_F(SampleWindow, HandlerFaultGoesToTheFaultHandler)
{
    // Looking up an unknown control raises the fault inside the handler. It must end up in
    // `faults`, with the control's name in the message, and not escape through Qt's event loop.
    window->on("按钮", Event::Clicked, [&] { window->edit_box("没有这个控件"); });
    show_view();
    QTest::mouseClick(&widget<QPushButton>("按钮"), Qt::LeftButton);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_NE(faults[0].find("没有这个控件"), std::string::npos);
    faults.clear();
}

TEST_F(SampleWindow, CloseBoxAsksForTheModelClose)
{
    show_view();
    int requests = 0;
    // The close box only asks; the view goes away because this callback calls close_from_model().
    // That call comes while close() is still running, and the count of 1 shows it does not trigger
    // a second request.
    view->set_close_request([&] {
        ++requests;
        view->close_from_model();
    });
    view->close();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->closed_by_model());

    // Detached: the model goes on without the view.
    window->edit_box("单行编辑框").set_text("后来");
    // The widget still exists after closing, so its empty text shows that the model write was no
    // longer passed on.
    EXPECT_TRUE(widget<QLineEdit>("单行编辑框").text().isEmpty());
}

// Closing from the model side is already decided there, so asking the model again would be
// circular.
TEST_F(SampleWindow, ModelCloseDoesNotAskAgain)
{
    show_view();
    int requests = 0;
    view->set_close_request([&] { ++requests; });
    view->close_from_model();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace mm::test
