// The widgets follow the model piece by piece and once per user action, and still show exactly
// the model: after each kind of change, made inside a user action or outside one, and after whole
// files dropped on the real editor.

#include "gui_support.h"
#include "list_widgets.h"
#include "program_fixture.h"

#include "mob_editor/mob_names.h"
#include "qt/conversions.h"
#include "qt/large_text_view.h"
#include "support/text_diff.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mm::test {
namespace {

using ui::Event;

// The text a multi-line widget holds, its block breaks as LF.
QString document_text(const QPlainTextEdit& box)
{
    // The raw text keeps characters that toPlainText() would alter, such as a non-breaking space,
    // so a comparison with the model notices them. Only the separator between blocks is
    // translated.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// The lines of a model text as a text editor shows them: CR LF, a lone CR and a lone LF each end one.
std::vector<std::string> lines_of(std::string_view text)
{
    // Starts with one empty line, so an empty text counts as one line and a line end at the very
    // end leaves an empty last line: "a\r\n" gives "a" and "".
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // Steps over the LF of a CR LF so that the pair ends one line, not two. LF followed by
            // CR is no pair and ends two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// Every widget that shows content shows exactly its control's state.
void expect_view_shows_model(const qt_front::WindowView& view)
{
    // An ASSERT that fails in here leaves only this function; the calling test goes on.
    for (const auto& owned : view.model().controls()) {
        const ui::Control& control = *owned;
        // For a multi-line box this is the widget showing the text at the moment, the editor or
        // the large view. A control without a widget is passed over, so a test that needs one must
        // check for it itself.
        QWidget* widget = view.widget_for(control.name());
        if (!widget)
            continue;
        SCOPED_TRACE(control.name());
        // Both checks read the widget's own flags. isVisible() and isEnabled() would also depend
        // on the parents, and a control inside a hidden or disabled parent would then differ from
        // its model state.
        EXPECT_EQ(widget->isHidden(), !control.visible());
        EXPECT_EQ(widget->testAttribute(Qt::WA_ForceDisabled), !control.enabled());
        // Visibility and the enabled state are compared even for a control whose content is not
        // mirrored, such as the text box placed outside the window.
        if (!view.mirrors_content(control))
            continue;
        switch (control.kind()) {
        case ui::ControlKind::EditBox: {
            const std::string& text = static_cast<const ui::EditBox&>(control).text();
            // An edit box can be shown by three kinds of widget. The casts find out which; what is
            // neither the editor nor the large view is taken to be a single-line field.
            if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
                // A text document breaks lines at a lone CR as well.
                const QString lines = qt_front::to_widget_lines(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                EXPECT_TEXT_EQ(qt_front::to_std_string(lines), qt_front::to_std_string(document_text(*box)));
                // Checked against the larger threshold only. Between the two thresholds the editor
                // may rightly hold the text: in a box that wraps, or after the user typed into it.
                EXPECT_FALSE(qt_front::is_large_text(text));
            } else if (auto* large = qobject_cast<qt_front::LargeTextView*>(widget)) {
                EXPECT_TRUE(qt_front::is_viewed_text(text));
                const std::vector<std::string> lines = lines_of(text);
                // Must stop here on a mismatch, since the loop below asks the widget for each line
                // the model has.
                ASSERT_EQ(large->line_count(), static_cast<int>(lines.size()));
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    // A long line shows its start.
                    const QString line = qt_front::to_qstring(lines[i]).left(qt_front::LargeTextView::longest_shown_line);
                    // Compared by hand, not with EXPECT_EQ, so that a mismatch in a huge line
                    // prints no more than its start. The model's part is cut after 80 bytes, not
                    // characters.
                    if (large->line_text(static_cast<int>(i)) != line)
                        ADD_FAILURE() << "line " << i << " shows " << qt_front::to_std_string(large->line_text(static_cast<int>(i)).left(80)) << ", not " << lines[i].substr(0, 80);
                }
            } else
                EXPECT_TEXT_EQ(text, qt_front::to_std_string(static_cast<QLineEdit*>(widget)->text()));
            break;
        }
        case ui::ControlKind::ComboBox: {
            const auto& list = static_cast<const ui::ItemList&>(control);
            auto* combo = static_cast<QComboBox*>(widget);
            // The counts have to agree before the items are read, or the loop would ask the widget
            // for items it does not have.
            ASSERT_EQ(combo->count(), list.count());
            for (int i = 0; i < list.count(); ++i)
                EXPECT_EQ(qt_front::to_std_string(combo->itemText(i)), list.item(i)) << "item " << i;
            // The indexes are compared as they are, so "nothing selected" must be the same number
            // on both sides; QComboBox uses -1.
            EXPECT_EQ(combo->currentIndex(), list.selected());
            break;
        }
        case ui::ControlKind::ListBox: {
            const auto& list = static_cast<const ui::ItemList&>(control);
            auto* box = static_cast<QListView*>(widget);
            ASSERT_EQ(shown_rows(*box), list.count());
            for (int i = 0; i < list.count(); ++i)
                EXPECT_EQ(qt_front::to_std_string(shown_text(*box, i)), list.item(i)) << "item " << i;
            EXPECT_EQ(shown_selection(*box), list.selected());
            break;
        }
        case ui::ControlKind::ListView: {
            const auto& rows = static_cast<const ui::ListView&>(control);
            auto* tree = static_cast<QTableView*>(widget);
            ASSERT_EQ(shown_rows(*tree), rows.row_count());
            // Taken from the widget, because a list without named columns gets as many as its
            // cells need.
            const int columns = shown_columns(*tree);
            // Only named columns fix the column count and the header texts. Without them the count
            // is checked from below alone, by the cell count of each row.
            if (!rows.columns().empty()) {
                ASSERT_EQ(columns, static_cast<int>(rows.columns().size()));
                for (int c = 0; c < columns; ++c)
                    EXPECT_EQ(qt_front::to_std_string(tree->model()->headerData(c, Qt::Horizontal).toString()), rows.columns()[static_cast<std::size_t>(c)]);
            }
            // Every row is read across all shown columns, also past its own last cell, so a short
            // row next to a longer one must show there what cell() returns for it.
            for (int r = 0; r < rows.row_count(); ++r) {
                for (int c = 0; c < columns; ++c) {
                    if (qt_front::to_std_string(shown_text(*tree, r, c)) != rows.cell(r, c))
                        ADD_FAILURE() << "row " << r << " column " << c << " shows " << qt_front::to_std_string(shown_text(*tree, r, c)) << ", not " << rows.cell(r, c);
                }
                // No cell is left out to the right.
                EXPECT_GE(columns, rows.cell_count(r)) << "row " << r;
            }
            EXPECT_EQ(shown_selection(*tree), rows.selected());
            break;
        }
        case ui::ControlKind::CheckBox:
            EXPECT_EQ(static_cast<QAbstractButton*>(widget)->isChecked(), static_cast<const ui::CheckBox&>(control).checked());
            break;
        case ui::ControlKind::RadioBox:
            EXPECT_EQ(static_cast<QAbstractButton*>(widget)->isChecked(), static_cast<const ui::RadioBox&>(control).checked());
            break;
        case ui::ControlKind::PageControl:
            EXPECT_EQ(static_cast<QTabWidget*>(widget)->currentIndex(), static_cast<const ui::PageControl&>(control).current());
            break;
        // For these kinds the visibility and enabled checks above are the whole test; their
        // captions are not compared. There is no default case, so a compiler can warn about an
        // enumerator left out here.
        case ui::ControlKind::Label:
        case ui::ControlKind::Button:
        case ui::ControlKind::GroupBox:
        case ui::ControlKind::BalloonTip:
        case ui::ControlKind::DropTarget: break;
        }
    }
}

// The tests find controls by these names. Three entries matter by their geometry or flags: "窗外文本框"
// starts at x 700 in a window 640 wide, "隐藏列表框" starts invisible, and "折行文本框" has no "scroll"
// entry, unlike "文本框", and wraps its lines.
constexpr const char* follow_layout = R"({
  "window": {"name": "跟随窗口", "title": "跟随", "geometry": [10, 20, 640, 420]},
  "controls": [
    {"name": "动作按钮", "kind": "button", "geometry": [8, 8, 80, 24], "text": "执行"},
    {"name": "列表视图", "kind": "listview", "geometry": [8, 40, 300, 120], "columns": ["甲", "乙", "丙"], "widths": [100, 100, 90]},
    {"name": "无列列表视图", "kind": "listview", "geometry": [316, 40, 300, 120]},
    {"name": "列表框", "kind": "list", "geometry": [8, 168, 150, 100]},
    {"name": "组合框", "kind": "combo", "geometry": [166, 168, 150, 22]},
    {"name": "单行框", "kind": "edit", "geometry": [166, 196, 150, 22]},
    {"name": "文本框", "kind": "edit", "geometry": [324, 168, 300, 240], "multiline": true, "scroll": "both", "mono": true},
    {"name": "隐藏列表框", "kind": "list", "geometry": [8, 276, 150, 100], "visible": false},
    {"name": "折行文本框", "kind": "edit", "geometry": [166, 226, 150, 60], "multiline": true},
    {"name": "窗外文本框", "kind": "edit", "geometry": [700, 8, 100, 60], "multiline": true}
  ]
})";

// Gives exactly `count` lines without a line end after the last: three lines of "行" are
// "行0\r\n行1\r\n行2". The threshold tests rely on that exact count. A count of 0 gives the empty
// text.
std::string numbered_lines(int count, std::string_view stem)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += "\r\n";
        text += std::string(stem) + std::to_string(i);
    }
    return text;
}

// Holds a window model and, after show_view(), the view over it. The model exists from
// construction on, so a test can fill it first and have the widgets built from that content, or
// change it later and have them follow.
class FollowWindow : public ::testing::Test {
protected:
    FollowWindow()
        : window(ui::load_window("follow.json", inline_layouts({{"follow.json", follow_layout}})))
    {
        // Registered once for all clicks; what a click does is whatever `action` holds at that
        // time. With an empty `action` a click does nothing.
        window->on("动作按钮", Event::Clicked, [this] {
            if (action)
                action();
        });
    }

    void TearDown() override
    {
        // The callback given to the view only collects messages, so they are turned into test
        // failures here. This runs before the members are destroyed; a message that arrives during
        // their destruction is not reported.
        for (const std::string& fault : faults)
            ADD_FAILURE() << "handler fault: " << fault;
    }

public:
    // Has to come before click_running() and the widget accessors, which use `view`. Model content
    // written before this call is built into the widgets, content written after it must be
    // followed.
    qt_front::WindowView& show_view()
    {
        view = std::make_unique<qt_front::WindowView>(*window, [this](const std::string& message) { faults.push_back(message); });
        view->show();
        // EXPECT, not ASSERT, because an ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }

    // Runs `change` as the handler of a real click on the action button.
    void click_running(std::function<void()> change)
    {
        // Stored before the click, because the press and release are delivered before mouseClick()
        // returns. `change` has therefore run when this function ends, and the caller can check
        // the widgets right away.
        action = std::move(change);
        QTest::mouseClick(view->widget_as<QPushButton>("动作按钮"), Qt::LeftButton);
    }

    ui::ListView& rows() { return window->list_view("列表视图"); }
    ui::ListView& loose_rows() { return window->list_view("无列列表视图"); }
    ui::ListBox& items() { return window->list_box("列表框"); }
    ui::ComboBox& combo() { return window->combo_box("组合框"); }
    ui::EditBox& text() { return window->edit_box("文本框"); }
    // For use while the editor is the widget showing the text. text_editor() looks it up by object
    // name and class instead, so it finds the editor behind the large view too.
    QPlainTextEdit& text_widget() { return *view->widget_as<QPlainTextEdit>("文本框"); }
    // The box's editor, also while another widget shows its text.
    QPlainTextEdit& text_editor() { return *view->findChild<QPlainTextEdit*>("文本框"); }

    void add_rows(ui::ListView& view_model, int count, std::string_view stem)
    {
        // The numbering starts at 0 on each call, so two calls with the same stem give equal rows.
        // Each row gets cells 0 and 1 only; a later write to column 2 lands past what was filled
        // here.
        for (int i = 0; i < count; ++i) {
            const int row = view_model.insert_row(std::string(stem) + std::to_string(i));
            view_model.set_cell(row, 1, "值" + std::to_string(i));
        }
    }

    // Declared before `window` and `view`, so it is destroyed after them and the view's callback
    // has somewhere to write for as long as the view lives.
    std::vector<std::string> faults;
    std::unique_ptr<ui::Window> window;
    // Declared after `window`, which it refers to, so it is destroyed first.
    std::unique_ptr<qt_front::WindowView> view;
    std::function<void()> action;
};

// ---- each kind of change ----

struct FollowCase {
    // Becomes part of the generated test name, so it may hold only letters, digits and underscores
    // and must be unique in the table.
    const char* name;
    // Runs before the view exists; the widgets are built from the state it leaves.
    std::function<void(FollowWindow&)> prepare;
    // Runs with the view on screen; the widgets must follow it.
    std::function<void(FollowWindow&)> change;
};

struct FollowRun {
    FollowCase change;
    // True runs the change inside the handler of a click, where the view can gather changes until
    // the action ends; false calls it straight from the test, with no action around it.
    bool in_user_action;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter of a failed
// test. Without it the struct would be printed as raw bytes.
void PrintTo(const FollowRun& run, std::ostream* out)
{
    *out << run.change.name << (run.in_user_action ? " in a user action" : " directly");
}

// FollowWindow is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Changes : public FollowWindow, public ::testing::WithParamInterface<FollowRun> { };

// The check before the change covers building widgets from an existing model, the one after it
// covers following. A failure in the first says that the change is not to blame.
TEST_P(Changes, LeaveTheWidgetsShowingTheModel)
{
    const FollowRun& run = GetParam();
    run.change.prepare(*this);
    show_view();
    expect_view_shows_model(*view);
    if (run.in_user_action)
        click_running([this, &run] { run.change.change(*this); });
    else
        run.change.change(*this);
    expect_view_shows_model(*view);
}

// The cases state no expected result. They only drive the model, and expect_view_shows_model()
// then takes the model's final state as the truth for the widgets.
const FollowCase follow_cases[] = {
    {"RowsAppended", [](FollowWindow& w) { w.add_rows(w.rows(), 2, "旧"); }, [](FollowWindow& w) { w.add_rows(w.rows(), 3, "新"); }},
    {"RowsRemovedAtEndMiddleAndStart", [](FollowWindow& w) { w.add_rows(w.rows(), 6, "行"); },
     [](FollowWindow& w) {
         // Removed from the back, so the earlier removals do not shift the later indexes: of rows
         // 0 to 5, the rows 行1, 行3 and 行4 remain.
         w.rows().remove_row(5);
         w.rows().remove_row(2);
         w.rows().remove_row(0);
     }},
    {"CellsChanged", [](FollowWindow& w) { w.add_rows(w.rows(), 4, "行"); },
     [](FollowWindow& w) {
         // Writes one cell twice, so the later value must win, and sets another to the empty
         // string, which must clear what the widget showed.
         w.rows().set_cell(3, 2, "丙三");
         w.rows().set_cell(0, 0, "改");
         w.rows().set_cell(3, 2, "丙三又改");
         w.rows().set_cell(1, 1, "");
     }},
    {"RowsAppendedChangedAndRemovedTogether", [](FollowWindow& w) { w.add_rows(w.rows(), 4, "旧"); },
     [](FollowWindow& w) {
         // Mixes old and new rows so that indexes shift between the steps. After row 0 goes, the
         // list is 旧1, 旧2, 旧3, 新0, 新1; index 4 renames 新1 and index 3 removes 新0, a row the widget
         // may never have shown. With the last append the result is 旧1, 旧2, 旧3, 新的改了, 最后0.
         w.add_rows(w.rows(), 2, "新");
         w.rows().set_cell(1, 2, "留下的行");
         w.rows().remove_row(0);
         w.rows().set_cell(4, 0, "新的改了");
         w.rows().remove_row(3);
         w.add_rows(w.rows(), 1, "最后");
     }},
    {"RowsClearedAndRefilled", [](FollowWindow& w) { w.add_rows(w.rows(), 5, "旧"); },
     [](FollowWindow& w) {
         // Five rows become two, so a widget that only overwrote the rows in place would keep
         // three old ones.
         w.rows().clear();
         w.add_rows(w.rows(), 2, "新");
     }},
    {"SelectedRowMovesWithARemoval",
     [](FollowWindow& w) {
         w.add_rows(w.rows(), 4, "行");
         // 行2 is selected and a row above it then goes, which puts 行2 at index 1. A widget
         // selection left at index 2 would be on 行3.
         w.rows().set_selected(2);
     },
     [](FollowWindow& w) { w.rows().remove_row(0); }},
    {"SelectedRowRemoved",
     [](FollowWindow& w) {
         w.add_rows(w.rows(), 3, "行");
         // Here the selected row itself goes. A Qt item view picks a new current row by itself in
         // that case, and the widget must still end on the model's selection, not on that pick.
         w.rows().set_selected(1);
     },
     [](FollowWindow& w) { w.rows().remove_row(1); }},
    {"RowsWithoutColumnsGrowCells", [](FollowWindow& w) { w.add_rows(w.loose_rows(), 2, "行"); },
     [](FollowWindow& w) {
         // A fourth cell in a list without named columns: the widget has to grow to at least four
         // columns, while the other rows, and the one added next, stay shorter.
         w.loose_rows().set_cell(1, 3, "第四格");
         w.add_rows(w.loose_rows(), 1, "新");
     }},
    {"ItemsAddedAndRemoved",
     [](FollowWindow& w) {
         for (const char* item : {"甲", "乙", "丙", "丁"}) {
             w.items().add_item(item);
             w.combo().add_item(item);
         }
         // The list box has 丙 selected and the combo box 丁, the last item, so the removals that
         // follow shift both indexes.
         w.items().set_selected(2);
         w.combo().set_selected(3);
     },
     [](FollowWindow& w) {
         // 乙, 丙, 丁 are left when 甲 goes; 戊 is added at index 3 and removed again by the third
         // call, so an item comes and goes within one action.
         w.items().remove_item(0);
         w.items().add_item("戊");
         w.items().remove_item(3);
         // Removing 乙, adding 己 and removing 甲 leaves 丙, 丁, 己, with the formerly fourth item 丁 now
         // at index 1.
         w.combo().remove_item(1);
         w.combo().add_item("己");
         w.combo().remove_item(0);
     }},
    {"ItemsReplacedAndCleared",
     [](FollowWindow& w) {
         w.items().set_items({"一", "二", "三"});
         w.combo().set_items({"一", "二"});
         w.combo().set_selected(1);
     },
     [](FollowWindow& w) {
         w.items().set_items({"子", "丑"});
         // The combo box had index 1 selected and ends with a single item, so the old index no
         // longer exists.
         w.combo().clear();
         w.combo().add_item("寅");
     }},
    {"TextChangedAtTheStart", [](FollowWindow& w) { w.text().set_text(numbered_lines(30, "行")); },
     [](FollowWindow& w) { w.text().set_text("开头\r\n" + numbered_lines(30, "行").substr(std::string("行0\r\n").size())); }},
    {"TextChangedInTheMiddle", [](FollowWindow& w) { w.text().set_text(numbered_lines(30, "行")); },
     [](FollowWindow& w) {
         std::string text = numbered_lines(30, "行");
         // One line becomes two in the middle of the text: 30 lines turn into 31, and the lines on
         // both sides of the change stay as they were.
         text.replace(text.find("行15"), std::string("行15").size(), "中间\r\n多出一行");
         w.text().set_text(text);
     }},
    {"TextChangedAtTheEnd", [](FollowWindow& w) { w.text().set_text(numbered_lines(30, "行")); },
     [](FollowWindow& w) { w.text().set_text(numbered_lines(30, "行") + "\r\n结尾\r\n"); }},
    {"TextReplacedByAShorterOne", [](FollowWindow& w) { w.text().set_text(numbered_lines(30, "行")); },
     [](FollowWindow& w) { w.text().set_text(numbered_lines(3, "行")); }},
    {"LinesRemovedBetweenKeptOnes", [](FollowWindow& w) { w.text().set_text(numbered_lines(10, "行")); },
     [](FollowWindow& w) { w.text().set_text("行0\r\n行1\r\n行8\r\n行9"); }},
    {"LastLinesRemoved", [](FollowWindow& w) { w.text().set_text(numbered_lines(10, "行")); },
     [](FollowWindow& w) { w.text().set_text(numbered_lines(4, "行")); }},
    {"TextEmptied", [](FollowWindow& w) { w.text().set_text("一\r\n二\r\n"); }, [](FollowWindow& w) { w.text().set_text(""); }},
    {"TextFromNothing", [](FollowWindow&) {}, [](FollowWindow& w) { w.text().set_text("\r\n第二行\r\n"); }},
    {"LoneLineEnds", [](FollowWindow& w) { w.text().set_text("甲\r\n乙\r\n丙"); }, [](FollowWindow& w) { w.text().set_text("甲\n乙\r丙\r\n"); }},
    {"TextWrittenManyTimes", [](FollowWindow& w) { w.text().set_text("起"); },
     [](FollowWindow& w) {
         // i % 7 runs through 0 to 6 lines, so the text is emptied again and again. The last pass,
         // i = 49, writes the empty text, and the append below starts from there.
         for (int i = 0; i < 50; ++i)
             w.text().set_text(numbered_lines(i % 7, "行"));
         w.text().append("\r\n末");
         // A second box written in the same action must not be lost among the many writes to the
         // first.
         w.window->edit_box("单行框").set_text("单行");
     }},
    {"HiddenListShownWithItsItems", [](FollowWindow& w) { w.window->list_box("隐藏列表框").add_item("早先"); },
     [](FollowWindow& w) {
         // The items and the selection are written while the list is still hidden and it is made
         // visible last, so it has to come up with both items, the earlier and the later one.
         auto& hidden = w.window->list_box("隐藏列表框");
         hidden.add_item("后来");
         hidden.set_selected(1);
         hidden.set_visible(true);
     }},
};

std::vector<FollowRun> follow_runs()
{
    std::vector<FollowRun> runs;
    // Each case is run both ways, because changes inside and outside a user action can reach the
    // widgets at different times.
    for (const FollowCase& c : follow_cases) {
        runs.push_back({c, true});
        runs.push_back({c, false});
    }
    return runs;
}

// Test names allow no spaces, so the text of PrintTo() cannot serve here. A name comes out as
// "RowsAppendedInUserAction".
INSTANTIATE_TEST_SUITE_P(Cases, Changes, ::testing::ValuesIn(follow_runs()), [](const auto& test_case) {
    return std::string(test_case.param.change.name) + (test_case.param.in_user_action ? "InUserAction" : "Directly");
});

// ---- once per action ----

TEST_F(FollowWindow, OneActionAppliesEachWidgetOnce)
{
    // Counts events on the model's side, to be held against the signals counted on the widgets'
    // side.
    int text_changed = 0;
    window->on("文本框", Event::Changed, [&] { ++text_changed; });
    show_view();
    int document_changes = 0;
    // Connected after show_view(), so the first fill of the widgets is not counted.
    QObject::connect(text_widget().document(), &QTextDocument::contentsChange, [&] { ++document_changes; });
    auto* tree = view->widget_as<QTableView>("列表视图");
    auto* list = view->widget_as<QListView>("列表框");
    int row_inserts = 0;
    int item_inserts = 0;
    QObject::connect(tree->model(), &QAbstractItemModel::rowsInserted, [&] { ++row_inserts; });
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&] { ++item_inserts; });

    click_running([this] {
        // Line counts run from 1 to 40 and then start over, so consecutive texts always differ and
        // each of the 1000 writes is a real change. The last one, i = 999, leaves 40 lines, which
        // differ from the empty start, so the document does need one change.
        for (int i = 0; i < 1000; ++i)
            text().set_text(numbered_lines(i % 40 + 1, "行"));
        add_rows(rows(), 500, "行");
        for (int i = 0; i < 300; ++i)
            items().add_item("项" + std::to_string(i));
    });

    // The model fired by its rules; the widgets were written once each.
    EXPECT_EQ(text_changed, 1000);
    // One contentsChange for 1000 writes means that only the final text was applied, and in a
    // single edit.
    EXPECT_EQ(document_changes, 1);
    // The 500 rows must arrive as one inserted block, not row by row.
    EXPECT_EQ(row_inserts, 1);
    EXPECT_EQ(item_inserts, 1);
    expect_view_shows_model(*view);
}

TEST_F(FollowWindow, WritingTheSameTextAppliesNothing)
{
    text().set_text(numbered_lines(20, "行"));
    window->edit_box("单行框").set_text("同样");
    show_view();
    int document_changes = 0;
    QObject::connect(text_widget().document(), &QTextDocument::contentsChange, [&] { ++document_changes; });
    int line_changes = 0;
    QObject::connect(view->widget_as<QLineEdit>("单行框"), &QLineEdit::textChanged, [&] { ++line_changes; });

    // The same text written with no action around it, where there is no later moment at which
    // changes could be merged.
    text().set_text(numbered_lines(20, "行"));
    click_running([this] {
        // The text leaves its value and returns within one action. Nothing may reach the editor,
        // so what counts is the final text against the shown one, not whether a write took place.
        text().set_text("别的");
        text().set_text(numbered_lines(20, "行"));
        window->edit_box("单行框").set_text("同样");
    });
    EXPECT_EQ(document_changes, 0);
    EXPECT_EQ(line_changes, 0);
}

// A handler that runs an event loop (a message box does) finds the widgets showing what it wrote.
TEST_F(FollowWindow, NestedEventLoopSeesTheChangesSoFar)
{
    show_view();
    QString seen;
    // Starts at a value no row count can have, so a handler that never ran does not pass for an
    // empty list.
    int seen_rows = -1;
    click_running([&] {
        text().set_text("写到一半");
        add_rows(rows(), 2, "行");
        // Stands for the loop of a message box. The changes made so far must be applied while it
        // runs, although the user action has not ended.
        QCoreApplication::processEvents();
        seen = document_text(text_widget());
        seen_rows = shown_rows(*view->widget_as<QTableView>("列表视图"));
        // Written after the loop returned; it must still be applied when the action ends, even
        // though an earlier part of the same action was applied already.
        text().set_text("写完");
    });
    EXPECT_EQ(seen, QString::fromUtf8("写到一半"));
    EXPECT_EQ(seen_rows, 2);
    EXPECT_EQ(document_text(text_widget()), QString::fromUtf8("写完"));
}

// What the user looks at stays in view when lines change elsewhere.
TEST_F(FollowWindow, ChangesElsewhereKeepTheLinesInView)
{
    text().set_text(numbered_lines(300, "行"));
    show_view();
    QPlainTextEdit& box = text_widget();
    // The scroll bar of a QPlainTextEdit counts lines, not pixels, so the value 100 puts 行100 at
    // the top.
    box.verticalScrollBar()->setValue(100);
    // Asks the widget what lies at its top left corner instead of reading the scroll bar, because
    // the scroll value must change when lines are inserted above.
    const auto first_shown = [&box] { return box.cursorForPosition(QPoint(0, 0)).block().text(); };
    ASSERT_EQ(first_shown(), QString::fromUtf8("行100"));

    // Below what is shown.
    std::string text_now = numbered_lines(300, "行");
    text_now.replace(text_now.find("行250"), std::string("行250").size(), "改");
    text().set_text(text_now);
    EXPECT_EQ(first_shown(), QString::fromUtf8("行100"));

    // Above: the view moves with its lines.
    text_now = "新一\r\n新二\r\n新三\r\n" + text_now.substr(std::string("行0\r\n").size());
    click_running([&] { text().set_text(text_now); });
    EXPECT_EQ(first_shown(), QString::fromUtf8("行100"));
    expect_view_shows_model(*view);
}

TEST_F(FollowWindow, ControlOutsideTheWindowTakesNoFocus)
{
    window->edit_box("窗外文本框").set_text("草稿");
    show_view();
    // The counterpart of the skip in expect_view_shows_model(): content that nobody can see is not
    // kept up to date in the widget.
    EXPECT_FALSE(view->mirrors_content(window->control("窗外文本框")));
    // Without a focus policy the Tab key and clicks cannot bring the keyboard into a widget
    // outside the window.
    EXPECT_EQ(view->widget_for("窗外文本框")->focusPolicy(), Qt::NoFocus);
    // The box inside the window is checked as well, so the test cannot pass because nothing at all
    // is mirrored.
    EXPECT_TRUE(view->mirrors_content(window->control("文本框")));
}

// ---- lists: piece by piece, selection both ways ----

// A change to some rows reaches the widget as that change, never as a reset of the list.
TEST_F(FollowWindow, RowChangesReachTheWidgetAsThoseRows)
{
    add_rows(rows(), 8, "行");
    show_view();
    QAbstractItemModel& model = *view->widget_as<QTableView>("列表视图")->model();
    int resets = 0;
    std::vector<std::pair<int, int>> changed;
    std::vector<std::pair<int, int>> removed;
    // The counting ends with the test (the view resets its models when it goes).
    QObject counting;
    QObject::connect(&model, &QAbstractItemModel::modelReset, &counting, [&] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &counting, [&](const QModelIndex& from, const QModelIndex& to) { changed.emplace_back(from.row(), to.row()); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &counting, [&](const QModelIndex&, int first, int last) { removed.emplace_back(first, last); });

    // Outside an action the change goes through at once and is reported on its own, as rows 2 to
    // 2.
    rows().set_cell(2, 1, "改");
    click_running([this] {
        // Two cells in neighbouring rows, written in the order 4, 3, are reported as one range
        // from 3 to 4. The columns are not recorded by this test.
        rows().set_cell(4, 0, "又改");
        rows().set_cell(3, 2, "也改");
    });
    // The last of eight rows, outside an action: reported as 7 to 7, with seven rows left.
    rows().remove_row(7);
    click_running([this] {
        // Index 0 twice means the first two rows, since the second moves up when the first goes.
        // The widget must report them as one block, 0 to 1.
        rows().remove_row(0);
        rows().remove_row(0);
    });
    click_running([this] {
        // Of the five rows left, 3 and then 2 are removed. In this falling order too they must be
        // merged into one block, 2 to 3.
        rows().remove_row(3);
        rows().remove_row(2);
    });
    // A reset would also leave the right content, so only this count tells a full rebuild from
    // following the rows.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>> {{2, 2}, {3, 4}}));
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>> {{7, 7}, {0, 1}, {2, 3}}));
    expect_view_shows_model(*view);
}

TEST_F(FollowWindow, SelectionGoesBothWays)
{
    add_rows(rows(), 5, "行");
    for (int i = 0; i < 5; ++i)
        items().add_item("项" + std::to_string(i));
    int rows_selected = 0;
    int items_selected = 0;
    // Counts how often the model reports a selection to the program, to tell the user's choices
    // from the program's own.
    window->on("列表视图", Event::Selected, [&] { ++rows_selected; });
    window->on("列表框", Event::Selected, [&] { ++items_selected; });
    show_view();
    auto* tree = view->widget_as<QTableView>("列表视图");
    auto* list = view->widget_as<QListView>("列表框");

    // The user's clicks and keys choose in the model.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row_center(*tree, 3));
    EXPECT_EQ(rows().selected(), 3);
    // The key works from the row the click made current, so this also checks that a click moves
    // the current row along with the selection.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(rows().selected(), 4);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_center(*list, 1));
    EXPECT_EQ(items().selected(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(items().selected(), 2);
    expect_view_shows_model(*view);

    // The model's choice shows, and the keys go on from there.
    rows().set_selected(1);
    items().set_selected(4);
    expect_view_shows_model(*view);
    // Selected and current row are separate in a Qt view. The arrow keys start from the current
    // row, so a selection that moved without it would look right and then jump on the next key.
    EXPECT_EQ(current_row(*tree), 1);
    EXPECT_EQ(current_row(*list), 4);
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    // Down from row 1 gives 2. Had the current row stayed at 4, the last row, the key could not
    // have led there.
    EXPECT_EQ(rows().selected(), 2);
    EXPECT_EQ(items().selected(), 3);
    // A click and two keys make three. The set_selected() call in between changed the selection as
    // well but must not fire Selected.
    EXPECT_EQ(rows_selected, 3);
    EXPECT_EQ(items_selected, 3);
    expect_view_shows_model(*view);
}

// ---- texts too large for a text document ----

class LargeText : public FollowWindow {
protected:
    // Null while the editor shows the text, which the tests use to tell the two apart.
    qt_front::LargeTextView* large_widget() { return view->widget_as<qt_front::LargeTextView>("文本框"); }

    void key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(widget, key, modifiers); }

    // A press at one place, a drag to another and the release, as the mouse sends them.
    void drag(qt_front::LargeTextView& large, qt_front::LargeTextView::Place from, qt_front::LargeTextView::Place to)
    {
        // Scroll areas receive mouse events on their viewport, so positions are taken and events
        // sent there. Both places have to be in sight for the points to fall inside it.
        QWidget* viewport = large.viewport();
        const QPoint start = large.place_rect(from).center();
        const QPoint end = large.place_rect(to).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // Built by hand so that it carries the left button as held down; a move without it is only
        // the pointer passing over.
        QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    }

    QString copied(qt_front::LargeTextView& large)
    {
        // Emptied first, so that a copy which does nothing gives an empty string and not the
        // result of the copy before.
        QGuiApplication::clipboard()->clear();
        key(&large, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
};

TEST_F(LargeText, ShowsTheRightLinesAtTheTopTheMiddleAndTheEnd)
{
    // Well above the larger threshold, so the text is shown by the view and there are lines enough
    // to scroll to a middle far from both ends.
    const int count = qt_front::large_text_lines + 500;
    text().set_text(numbered_lines(count, "第"));
    show_view();
    qt_front::LargeTextView* large = large_widget();
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->isVisible());
    // The editor is still there behind the view, only not visible.
    EXPECT_FALSE(text_editor().isVisible());
    ASSERT_EQ(large->line_count(), count);

    const auto expect_in_sight = [large](int first) {
        SCOPED_TRACE(first);
        ASSERT_EQ(large->first_line_in_sight(), first);
        // At least five lines keep the three probed lines apart: with five in sight they are
        // first, first + 2 and first + 3. The last probe stays one line short of the end of the
        // range.
        ASSERT_GE(large->lines_in_sight(), 5);
        for (int line = first; line < first + large->lines_in_sight(); ++line)
            EXPECT_EQ(large->line_text(line), QString::fromUtf8("第") + QString::number(line));
        // What is under the pointer is the line painted there.
        for (int line : {first, first + large->lines_in_sight() / 2, first + large->lines_in_sight() - 2})
            EXPECT_EQ(large->place_at(large->place_rect({line, 1}).center()).line, line);
    };
    expect_in_sight(0);
    // scroll_to_line() puts the line at the top, which the helper checks against
    // first_line_in_sight().
    large->scroll_to_line(count / 2);
    expect_in_sight(count / 2);
    key(large, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(large->caret().line, count - 1);
    EXPECT_EQ(large->verticalScrollBar()->value(), large->verticalScrollBar()->maximum());
    // Read from the view, not worked out, because the top line at the very end depends on how many
    // lines fit the viewport.
    const int first = large->first_line_in_sight();
    EXPECT_LT(count - 1, first + large->lines_in_sight());
    expect_in_sight(first);
    key(large, Qt::Key_Home, Qt::ControlModifier);
    expect_in_sight(0);
    expect_view_shows_model(*view);
}

TEST_F(LargeText, CopiesExactlyWhatIsSelected)
{
    // Lines of several scripts and a tab, and one line longer than is shown.
    const std::string long_line(qt_front::LargeTextView::longest_shown_line + 20'000, 'x');
    const std::string whole = numbered_lines(qt_front::large_text_lines, "行☠\t") + "\r\n" + long_line + "末\r\n尾";
    text().set_text(whole);
    show_view();
    qt_front::LargeTextView* large = large_widget();
    ASSERT_NE(large, nullptr);
    // The numbered lines take the indexes 0 to large_text_lines - 1, so the long line comes right
    // at this index and "尾" one after it.
    const int long_at = qt_front::large_text_lines;

    // The mouse: from the third character of line 6 to the second of line 8, both in sight.
    drag(*large, {6, 2}, {8, 1});
    EXPECT_EQ(copied(*large), QString::fromUtf8("\t6\n行☠\t7\n行"));

    // The keys: from the start, two lines down and to the end of that line.
    key(large, Qt::Key_Home, Qt::ControlModifier);
    key(large, Qt::Key_Down, Qt::ShiftModifier);
    key(large, Qt::Key_Down, Qt::ShiftModifier);
    key(large, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(copied(*large), QString::fromUtf8("行☠\t0\n行☠\t1\n行☠\t2"));
    // One step back shortens the selection by the digit 2 and leaves the other end alone.
    key(large, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(copied(*large), QString::fromUtf8("行☠\t0\n行☠\t1\n行☠\t"));

    // A line shown cut is copied whole from where the selection starts in it.
    EXPECT_EQ(large->line_text(long_at).size(), qt_front::LargeTextView::longest_shown_line);
    // The selection runs on to behind "尾" in the next line, so it has to include the part of the
    // long line that is not shown.
    large->select({long_at, 5}, {long_at + 1, 1});
    EXPECT_EQ(copied(*large), qt_front::to_qstring(long_line.substr(5) + "末\n尾"));

    // Everything: the text as the editor would copy it, its line ends as LF.
    key(large, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(copied(*large), qt_front::to_widget_lines(whole));

    // Nothing typed reaches the model while the view shows it.
    QTest::keyClicks(large, "abc");
    key(large, Qt::Key_Backspace);
    key(large, Qt::Key_Return);
    EXPECT_TEXT_EQ(whole, text().text());
    expect_view_shows_model(*view);
}

struct SizeStep {
    const char* name;
    std::string text;
    // The two flags are not independent: viewed without editable is what is_large_text() must
    // report, and the test checks this for every step.
    bool viewed;  // shown by the view
    bool editable;  // and handed to the editor when the user changes it
};

// Back and forth across both thresholds, by lines and by bytes: the widget changes, the text stays.
TEST_F(LargeText, CrossingTheThresholdsKeepsTheText)
{
    // One line short of the smaller threshold, so a single line end more reaches it exactly. This
    // pins both limits as inclusive: a text of exactly the threshold already counts.
    const std::string below_viewed = numbered_lines(qt_front::viewed_text_lines - 1, "行");
    const std::string below_large = numbered_lines(qt_front::large_text_lines - 1, "行");
    const SizeStep steps[] = {
        {"BelowViewed", below_viewed, false, false},
        {"LinesAtViewed", below_viewed + "\r\n最后一行", true, true},
        {"BelowViewedAgain", below_viewed, false, false},
        {"LoneLineEndsCount", below_viewed + "\r末", true, true},
        {"BelowLarge", below_large, true, true},
        {"LinesAtLarge", below_large + "\r\n最后一行", true, false},
        {"Short", "短\r\n文本", false, false},
        {"BytesAtViewed", std::string(qt_front::viewed_text_bytes, 'v'), true, true},
        {"BytesBelowViewed", std::string(qt_front::viewed_text_bytes - 1, 'w'), false, false},
        {"BytesAtLarge", std::string(qt_front::large_text_bytes, 'y'), true, false},
        {"BytesBelowLarge", std::string(qt_front::large_text_bytes - 1, 'z'), true, true},
        {"Empty", "", false, false},
    };
    show_view();
    // Fetched once and compared through all steps, so the editor has to be the same object
    // whenever it comes back.
    QPlainTextEdit& editor = text_editor();
    // The steps end with the empty text, so the second round, made of user actions, starts from
    // the same state as the first.
    for (bool in_user_action : {false, true}) {
        for (const SizeStep& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (in_user_action ? " in a user action" : ""));
            if (in_user_action)
                click_running([this, &step] { text().set_text(step.text); });
            else
                text().set_text(step.text);
            EXPECT_EQ(qt_front::is_large_text(step.text), step.viewed && !step.editable);
            QWidget* shown = view->widget_for("文本框");
            ASSERT_NE(shown, nullptr);
            // Whichever widget shows the text carries the control's name, so a lookup by name and
            // class works for both.
            EXPECT_EQ(shown->objectName(), QString::fromUtf8("文本框"));
            EXPECT_TRUE(shown->isVisible());
            auto* large = qobject_cast<qt_front::LargeTextView*>(shown);
            EXPECT_EQ(large != nullptr, step.viewed);
            EXPECT_EQ(shown == &editor, !step.viewed);
            if (large) {
                EXPECT_EQ(large->editable(), step.editable);
                // While the view shows the text the editor holds none of it.
                EXPECT_TRUE(editor.document()->isEmpty());
            }
            // Changing the widget must not write back to the model. A text passed through a widget
            // would lose the difference between a lone CR and CR LF.
            EXPECT_TEXT_EQ(step.text, text().text());
            expect_view_shows_model(*view);
        }
    }
}

// A box that wraps its lines keeps its editor up to the larger threshold: the view does not wrap.
TEST_F(LargeText, WrappingBoxKeepsItsEditorLonger)
{
    ui::EditBox& wrapping = window->edit_box("折行文本框");
    // One line below the larger threshold and above the smaller one; a box that does not wrap
    // would be shown by the view at this size.
    wrapping.set_text(numbered_lines(qt_front::large_text_lines - 1, "行"));
    show_view();
    EXPECT_NE(view->widget_as<QPlainTextEdit>("折行文本框"), nullptr);
    // At the larger threshold even a wrapping box goes to the view, so the lines are shown
    // unwrapped rather than the editor being kept.
    wrapping.set_text(numbered_lines(qt_front::large_text_lines, "行"));
    EXPECT_NE(view->widget_as<qt_front::LargeTextView>("折行文本框"), nullptr);
}

// A view built over a large text still takes what the user types once the text is small again.
TEST_F(LargeText, EditorBehindALargeTextTakesTyping)
{
    // Set before show_view(), so the editor starts out behind the view and has never shown a text
    // when it is first needed.
    text().set_text(numbered_lines(qt_front::large_text_lines, "行"));
    show_view();
    ASSERT_NE(large_widget(), nullptr);
    text().set_text("短");
    QPlainTextEdit& editor = text_editor();
    ASSERT_EQ(view->widget_for("文本框"), &editor);
    editor.moveCursor(QTextCursor::End);
    // The typed letter has to reach the model, which shows that the editor behind the view is
    // connected as one built in the open would be.
    QTest::keyClicks(&editor, "x");
    EXPECT_EQ(text().text(), "短x");
}

// What the user types into the editor stays in the editor, even past the thresholds.
TEST_F(LargeText, TypingPastTheThresholdKeepsTheEditor)
{
    const std::string just_below = numbered_lines(qt_front::viewed_text_lines - 1, "行");
    text().set_text(just_below);
    show_view();
    QPlainTextEdit& editor = text_editor();
    editor.moveCursor(QTextCursor::End);
    // The new line brings the text to exactly viewed_text_lines, where a write by the program
    // would switch to the view.
    key(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, "x");
    // Return in the editor becomes CR LF in the model, like the line ends already there.
    EXPECT_TEXT_EQ(just_below + "\r\nx", text().text());
    EXPECT_EQ(view->widget_for("文本框"), &editor);
    EXPECT_EQ(document_text(editor), qt_front::to_widget_lines(just_below + "\r\nx"));

    // The program's next write shows it in the view.
    text().set_text(text().text());
    ASSERT_NE(large_widget(), nullptr);
    expect_view_shows_model(*view);
}

// What the user does in a view that would change the text, and the line 1500 ("行1500", the caret
// after its first character) it gives.
struct HandOver {
    const char* name;
    std::function<void(qt_front::LargeTextView&)> act;
    // What replaces the whole line in the expected text; for Enter it contains a line end and so
    // makes two lines.
    std::string line;
};

// The first change the user makes in a view hands the text to the editor, at the view's caret and
// scroll place, and the change lands there; the program's next write brings the view back.
TEST_F(LargeText, ChangingTheTextInTheViewHandsItToTheEditor)
{
    // Between the two thresholds, so the text is viewed but can be edited; the ASSERT on
    // editable() below confirms that.
    constexpr int line_count = 2000;
    constexpr int changed = 1500;
    // Ten lines above the changed one, so the caret is in sight and the take-over has no reason to
    // scroll.
    constexpr int first_in_sight = 1490;
    const std::string old_line = "行" + std::to_string(changed);
    const HandOver cases[] = {
        {"Letter", [](qt_front::LargeTextView& large) { QTest::keyClick(&large, Qt::Key_X); }, "行x1500"},
        {"Backspace", [](qt_front::LargeTextView& large) { QTest::keyClick(&large, Qt::Key_Backspace); }, "1500"},
        {"Enter", [](qt_front::LargeTextView& large) { QTest::keyClick(&large, Qt::Key_Return); }, "行\r\n1500"},
        {"Paste",
         [](qt_front::LargeTextView& large) {
             QGuiApplication::clipboard()->setText(QString::fromUtf8("贴"));
             QTest::keyClick(&large, Qt::Key_V, Qt::ControlModifier);
         },
         "行贴1500"},
        {"InputMethod",
         [](qt_front::LargeTextView& large) {
             // Text composed by an input method arrives as a commit event, not as key presses, so
             // it needs a hand-over path of its own.
             QInputMethodEvent commit;
             commit.setCommitString(QString::fromUtf8("中文"));
             QCoreApplication::sendEvent(&large, &commit);
         },
         "行中文1500"},
        {"TypedOverASelection",
         [changed](qt_front::LargeTextView& large) {
             // Replaces the plain caret set by the loop. Columns 1 to 3 of "行1500" are "15", so
             // typing y over them leaves "行y00".
             large.select({changed, 1}, {changed, 3});
             QTest::keyClick(&large, Qt::Key_Y);
         },
         "行y00"},
    };
    const std::string text_before = numbered_lines(line_count, "行");
    // One view serves all cases; the write at the start of each brings back the large view that
    // the case before had left for the editor.
    show_view();
    for (const HandOver& step : cases) {
        SCOPED_TRACE(step.name);
        text().set_text(text_before);
        qt_front::LargeTextView* large = large_widget();
        ASSERT_NE(large, nullptr);
        ASSERT_TRUE(large->editable());
        // The focus is put on the view first, so that finding it on the editor afterwards shows
        // that it was passed on.
        large->setFocus();
        large->scroll_to_line(first_in_sight);
        large->select({changed, 1}, {changed, 1});
        // Measured before the act, since the view is hidden afterwards. It is the top of the
        // changed line, which stays in place even for Enter, because the break comes after the
        // first character.
        const int line_top = large->place_rect({changed, 0}).top();
        step.act(*large);

        QPlainTextEdit& editor = text_editor();
        EXPECT_EQ(view->widget_for("文本框"), &editor);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(large->isVisible());
        EXPECT_TRUE(editor.hasFocus());
        // Both widgets scroll by lines, so the first line in sight can be compared with the scroll
        // value directly.
        EXPECT_EQ(editor.verticalScrollBar()->value(), first_in_sight);
        // The lines do not move when the editor takes over.
        EXPECT_EQ(editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(changed))).top(), line_top);
        std::string expected = text_before;
        // Searched with the line ends around it so that only a whole line matches; + 2 steps over
        // the leading CR LF, which stays in the text.
        expected.replace(expected.find("\r\n" + old_line + "\r\n") + 2, old_line.size(), step.line);
        EXPECT_TEXT_EQ(expected, text().text());
        EXPECT_EQ(document_text(editor), qt_front::to_widget_lines(expected));

        text().set_text(text().text());
        // The same view object comes back, not a new one, and the editor gives up its text again.
        EXPECT_EQ(view->widget_for("文本框"), large);
        EXPECT_TRUE(editor.document()->isEmpty());
        expect_view_shows_model(*view);
    }
}

// Past the larger threshold the view stays read-only: typing changes nothing.
TEST_F(LargeText, TooLargeToEditStaysInTheView)
{
    // Exactly the larger threshold, the smallest line count at which the text can no longer be
    // edited.
    const std::string large_text = numbered_lines(qt_front::large_text_lines, "行");
    text().set_text(large_text);
    show_view();
    qt_front::LargeTextView* large = large_widget();
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(large->editable());
    large->setFocus();
    QTest::keyClick(large, Qt::Key_X);
    QTest::keyClick(large, Qt::Key_Backspace);
    EXPECT_EQ(view->widget_for("文本框"), large);
    EXPECT_TEXT_EQ(large_text, text().text());
}

struct LookStep {
    const char* name;
    // The test puts two lines in front and adds lines - 2 numbered ones, so this is the full count
    // the thresholds see.
    int lines;  // of the text, whose second line is empty
    bool viewed;
    bool read_only;  // too large to type into
};

// Pixels of a colour in a rectangle of a widget's picture.
int pixels_of(const QImage& image, const QRect& area, const QColor& colour)
{
    // Counts exact matches only, so the blended pixels at the edge of smoothed glyphs are left
    // out.
    int found = 0;
    // QRect::bottom() and right() are the last pixels inside, hence <=. The area is clipped to the
    // picture; one that lies wholly outside counts 0.
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            found += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return found;
}

// A view too large to type into says so above the text and looks read-only: the window's colour,
// no caret. One the user can still type into looks like the editor, and says nothing.
TEST_F(LargeText, TooLargeToEditSaysSoAndLooksReadOnly)
{
    // The order enters and leaves the read-only state more than once, so the notice and the
    // colours have to be taken back as well as set.
    const LookStep steps[] = {
        {"Small", 20, false, false},
        {"Viewed", qt_front::large_text_lines - 1, true, false},
        {"TooLarge", qt_front::large_text_lines, true, true},
        {"ShrunkToViewed", qt_front::large_text_lines - 1, true, false},
        {"TooLargeAgain", qt_front::large_text_lines + 10, true, true},
        {"ShrunkToSmall", 20, false, false},
    };
    show_view();
    for (const LookStep& step : steps) {
        SCOPED_TRACE(step.name);
        text().set_text("首行\r\n\r\n" + numbered_lines(step.lines - 2, "行"));
        qt_front::LargeTextView* large = large_widget();
        ASSERT_EQ(large != nullptr, step.viewed);
        if (!large) {
            // By now a view may be left from an earlier step, or none was ever made, as in the
            // first step. Either is fine as long as it is not visible.
            const auto* left = view->findChild<qt_front::LargeTextView*>("文本框");
            EXPECT_TRUE(!left || !left->isVisible());
            // The read-only look belongs to the view alone; the editor must take typing again when
            // it returns.
            EXPECT_FALSE(text_editor().isReadOnly());
            continue;
        }
        EXPECT_EQ(large->editable(), !step.read_only);
        const QLabel* notice = large->shown_notice();
        ASSERT_EQ(notice != nullptr, step.read_only);
        if (notice) {
            EXPECT_TRUE(notice->isVisible());
            EXPECT_EQ(notice->text(), QString::fromUtf8("预览过大，只能查看和复制，不能在此输入"));
            // A whole line above the text, as wide as the text.
            EXPECT_EQ(notice->geometry().bottom() + 1, large->viewport()->geometry().top());
            EXPECT_EQ(notice->width(), large->viewport()->width());
            // At least as wide as its size hint, so the sentence is not cut off.
            EXPECT_GE(notice->width(), notice->sizeHint().width());
        }
        // Nothing else is shown over the text.
        for (const QLabel* label : large->findChildren<QLabel*>())
            EXPECT_EQ(label->isVisible(), label == notice);

        // The caret on the empty second line, the view focused.
        large->setFocus();
        // The line is empty, so any pixel in the text colour there can only come from the caret,
        // and counting such pixels tells whether one is drawn.
        large->select({1, 0}, {1, 0});
        // A caret is drawn only with the focus; without this check a missing caret could simply
        // mean that the view is not focused.
        ASSERT_TRUE(large->hasFocus());
        const QImage picture = large->viewport()->grab().toImage();
        const QPalette& colours = large->palette();
        // The read-only look takes both colours from the window's pair of palette roles, so that
        // the text and its background keep matching.
        const QColor text_colour = colours.color(step.read_only ? QPalette::WindowText : QPalette::Text);
        const QColor background = colours.color(step.read_only ? QPalette::Window : QPalette::Base);
        EXPECT_EQ(large->viewport()->backgroundRole(), step.read_only ? QPalette::Window : QPalette::Base);
        // Sampled in the middle of the empty line, away from the caret at its left end, so only
        // the background can be there.
        EXPECT_EQ(picture.pixelColor(picture.width() / 2, large->place_rect({1, 0}).center().y()), background);
        EXPECT_EQ(pixels_of(picture, large->place_rect({1, 0}), text_colour) > 0, !step.read_only);
        expect_view_shows_model(*view);
    }
}

// ---- whole files dropped on the editor ----

constexpr const char* big_mob = "#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\n"
                                "骷髅王:  #[实体名]***\r\n"
                                "  Type: SKELETON  #[种类=骷髅]***\r\n"
                                "  Display: '&6骷髅王'  #[实体显示名]***\r\n"
                                "  Health: 200  #[实体血量]***\r\n"
                                "  KillMessages:  #[自定义击杀玩家信息]***\r\n"
                                "  - '骷髅王击败了 <target.name>'  #[自定义击杀玩家信息]***\r\n"
                                "  - '又一个'  #[自定义击杀玩家信息]***\r\n"
                                "#[自定义击杀玩家信息内容]***\r\n"
                                "  Options:  #[设置实体选项]***\r\n"
                                "    Glowing: true  #[[通用]出生后是否保持发光]***\r\n"
                                "    MovementSpeed: 0.3  #[[通用]移动速度]***\r\n"
                                "#[设置实体选项内容]***\r\n"
                                "  AIGoalSelectors:  #[AI自定义实体的行动]***\r\n"
                                "  - clear  #[[所有实体可用]清除原版实体AI行动]***\r\n"
                                "  - patrol 1,2,3;4,5,6;  #[[仅限生物可用]在指定地点之间巡逻]***\r\n"
                                "#[AI自定义实体的行动内容]***\r\n"
                                "  Drops:  #[掉落物]***\r\n"
                                "  - exp 5 0.5  #[给予原版经验]***\r\n"
                                "  - cmd{c=\"say 倒下了\"} 1 1  #[在控制台执行命令]***\r\n"
                                "  - CROSSBOW 1 0.1  #[掉落 原版物品]***\r\n"
                                "#[掉落物内容]***\r\n"
                                "  DamageModifiers:  #[伤害调整]***\r\n"
                                "  - CRAMMING 0.5  #[[伤害调整]实体挤压所造成的伤害]***\r\n"
                                "#[伤害调整内容]***\r\n";

// Has a single drop and none of the kill messages, options, goals and damage modifiers of big_mob.
// Loaded after it, the file must take rows away from several lists and not only add some.
constexpr const char* small_mob = "#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\n"
                                  "小兵:  #[实体名]***\r\n"
                                  "  Type: ZOMBIE  #[种类=僵尸]***\r\n"
                                  "  Drops:  #[掉落物]***\r\n"
                                  "  - DIAMOND 1-2 0.75  #[掉落 原版物品]***\r\n"
                                  "#[掉落物内容]***\r\n";

class DroppedMobFiles : public ProgramOnScreen {
protected:
    // Opens the editor the way the user does, through the load button's handler of the program, so
    // the drops below go through the real window.
    qt_front::WindowView& editor_view()
    {
        program.on_load_clicked();
        ui::Window* editor = program.editor_window();
        // Thrown, because a function that returns a reference cannot use ASSERT and has nothing to
        // return without a window.
        if (!editor)
            throw std::logic_error("the editor window did not open");
        auto& target = editor->drop_target("拖放对象1");
        // Files can be dropped only on a registered target; the check avoids registering it a
        // second time.
        if (!target.registered())
            target.register_window();
        qt_front::WindowView& view = view_of(editor);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return view;
    }

    std::filesystem::path write(const char* name, const char* text)
    {
        const std::filesystem::path path = files.path() / name;
        // Binary mode keeps the CR LF of the text as it is on every platform, which the
        // byte-for-byte comparison with the preview needs. The stream is a temporary, so the file
        // is closed and complete before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    TempDir files;
};

TEST_F(DroppedMobFiles, LeaveTheEditorShowingTheModel)
{
    qt_front::WindowView& view = editor_view();
    const ui::Window& editor = view.model();
    expect_view_shows_model(view);

    ASSERT_TRUE(drop_files(view, {write("骷髅王.yml", big_mob)}));
    // The preview must give back the file unchanged, its comments and line ends included.
    EXPECT_TEXT_EQ(big_mob, editor.edit_box(mob_editor::mob_names::preview_box).text());
    // The drops section of big_mob has three entries: exp, cmd and CROSSBOW.
    EXPECT_EQ(shown_rows(*view.widget_as<QTableView>(mob_editor::mob_names::drops_display_view)), 3);
    expect_view_shows_model(view);

    // A smaller file over it: rows, items and lines go as well as come.
    ASSERT_TRUE(drop_files(view, {write("小兵.yml", small_mob)}));
    EXPECT_TEXT_EQ(small_mob, editor.edit_box(mob_editor::mob_names::preview_box).text());
    EXPECT_EQ(shown_rows(*view.widget_as<QTableView>(mob_editor::mob_names::drops_display_view)), 1);
    expect_view_shows_model(view);
}

// A file whose preview is too large for a text document: the view shows all of it, and a smaller
// file after it brings the editor back.
TEST_F(DroppedMobFiles, LargePreviewShowsTheWholeFile)
{
    std::string mob = "#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\n"
                      "骷髅群:  #[实体名]***\r\n"
                      "  Type: SKELETON  #[种类=骷髅]***\r\n"
                      "  Drops:  #[掉落物]***\r\n";
    // One drop line for each pass, so the lines around them bring the preview above the larger
    // threshold, and the drops list gets exactly large_text_lines rows. The amounts repeat from 1
    // to 50.
    for (int i = 0; i < qt_front::large_text_lines; ++i)
        mob += "  - exp " + std::to_string(i % 50 + 1) + " 0.5  #[给予原版经验]***\r\n";
    mob += "#[掉落物内容]***\r\n";
    qt_front::WindowView& view = editor_view();
    const ui::Window& editor = view.model();

    ASSERT_TRUE(drop_files(view, {write("骷髅群.yml", mob.c_str())}));
    EXPECT_TEXT_EQ(mob, editor.edit_box(mob_editor::mob_names::preview_box).text());
    const auto* large = view.widget_as<qt_front::LargeTextView>(mob_editor::mob_names::preview_box);
    ASSERT_NE(large, nullptr);
    // The preview says why it cannot be typed into, its line whole.
    const QLabel* notice = large->shown_notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_GE(notice->width(), notice->sizeHint().width());
    save_screenshot(view, "large_preview.png");
    // The threshold concerns texts only; the list still has to show every drop of the file.
    EXPECT_EQ(shown_rows(*view.widget_as<QTableView>(mob_editor::mob_names::drops_display_view)), qt_front::large_text_lines);
    expect_view_shows_model(view);

    ASSERT_TRUE(drop_files(view, {write("小兵.yml", small_mob)}));
    EXPECT_TEXT_EQ(small_mob, editor.edit_box(mob_editor::mob_names::preview_box).text());
    // The small file brings the editor back in place of the view, which the full comparison below
    // would not tell by itself, as it accepts either.
    EXPECT_NE(view.widget_as<QPlainTextEdit>(mob_editor::mob_names::preview_box), nullptr);
    expect_view_shows_model(view);
}

}  // namespace
}  // namespace mm::test
