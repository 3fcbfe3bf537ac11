/*
 * Runs the started program through its Qt widgets and checks both directions between model and
 * screen. Captions, geometry, parents, line breaks and fonts must show what the model and layout
 * say. Clicks and the close box must reach the model, which opens or closes windows while the
 * renderer gives up the view of a closed one. Tests that close the start window therefore take
 * their model pointer or widget beforehand.
 */
#include "gui_support.h"
#include "program_fixture.h"

#include "common/settings.h"
#include "shell/editor_window.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>

namespace mm::test {
namespace {

using shell::start_names::load_button;

TEST_F(ProgramOnScreen, StartWindowShowsTitleAndSize)
{
    qt_front::WindowView& view = start_view();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), QString::fromUtf8("Tarvessa[Mythicmobs-5.4.1.jar]编辑器"));
    EXPECT_EQ(view.size(), QSize(427, 344));
    // Equal minimum and maximum sizes are how Qt keeps a window from being resized.
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    EXPECT_EQ(view.pos(), QPoint(50, 50));
}

struct CaptionCase {
    const char* control;
    const char* widget_class;
    const char* caption;
};

TEST_F(ProgramOnScreen, StartWindowControlsShowTheirCaptions)
{
    const CaptionCase cases[] = {
        {"标签1", "QLabel", "当前版本"},
        {"标签3", "QLabel", "2.5"},
        {"标签2", "QLabel", "最新版本"},
        {"资料来源按钮", "QPushButton", "资料来源"},
        {"按钮1", "QPushButton", "载入"},
        {"分组框2", "QGroupBox", "皮肤"},
        {"皮肤组合框", "QComboBox", "重金属"},
        {"按钮3", "QPushButton", "确认"},
        {"分组框1", "QGroupBox", "更新记录"},
    };
    qt_front::WindowView& view = start_view();
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* widget = view.widget_for(c.control);
        ASSERT_NE(widget, nullptr);
        // className names the exact class, so a subclass with its own meta-object would not match.
        EXPECT_STREQ(widget->metaObject()->className(), c.widget_class);
        EXPECT_TRUE(widget->isVisible());
        // Stays empty for a widget of any other type, so the caption check then fails instead of
        // being skipped.
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            shown = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            shown = group->title();
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            shown = combo->currentText();
        EXPECT_EQ(shown, QString::fromUtf8(c.caption));
    }
}

TEST_F(ProgramOnScreen, StartWindowWidgetsSitAtTheLayoutGeometry)
{
    qt_front::WindowView& view = start_view();
    for (const auto& control : program.start_window()->controls()) {
        SCOPED_TRACE(control->name());
        QWidget* widget = view.widget_for(control->name());
        ASSERT_NE(widget, nullptr);
        const ui::Geometry& g = control->geometry();
        // Qt counts geometry from the parent widget's corner, so the numbers mean the right place
        // only together with the parent check below.
        EXPECT_EQ(widget->geometry(), QRect(g.left, g.top, g.width, g.height));
        // A control without a parent in the model sits directly on the window's view.
        QWidget* expected_parent = control->parent() ? view.widget_for(control->parent()->name()) : &view;
        EXPECT_EQ(widget->parentWidget(), expected_parent);
    }
}

TEST_F(ProgramOnScreen, ChangeLogShowsWithLineBreaks)
{
    auto* log = start_view().widget_as<QPlainTextEdit>(shell::start_names::change_log);
    ASSERT_NE(log, nullptr);
    const std::string& model = program.start_window()->edit_box(shell::start_names::change_log).text();
    // Without a CRLF in the model's text the line break checks below would prove nothing.
    ASSERT_NE(model.find("\r\n"), std::string::npos);
    EXPECT_EQ(log->toPlainText(), qt_front::to_widget_lines(model));
    EXPECT_FALSE(log->toPlainText().contains(QLatin1Char('\r')));
    // The document holds one block per line, so the first block equals this line only if the first
    // break was recognised.
    EXPECT_EQ(log->document()->firstBlock().text(), QStringLiteral("版本 0.1  (2023.10.21)"));
}

TEST_F(ProgramOnScreen, StartWindowUsesAChineseFont)
{
    QWidget* label = start_view().widget_for("标签1");
    ASSERT_NE(label, nullptr);
    // QFontInfo names the font that was actually matched, while font() only holds the request, so
    // a substitute font fails here.
    EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(label->font().pixelSize(), 12);
}

TEST_F(ProgramOnScreen, LoadOpensTheEditorAndClosesTheStartWindow)
{
    ui::Window* start = program.start_window();
    // A QPointer turns null when its widget is destroyed, which lets the test tell a hidden widget
    // from a deleted one.
    QPointer<qt_front::WindowView> start_widget = &start_view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(start_widget.data()));
    auto* load = start_widget->widget_as<QPushButton>(load_button);
    ASSERT_NE(load, nullptr);

    QTest::mouseClick(load, Qt::LeftButton);

    ASSERT_NE(program.editor_window(), nullptr);
    qt_front::WindowView& editor = view_of(program.editor_window());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), QString::fromUtf8("Tarvessa[Mythicmobs]编辑器 "));
    EXPECT_EQ(editor.size(), QSize(1212, 557));

    EXPECT_FALSE(windows.is_open(*start));
    EXPECT_EQ(renderer.view_for(*start), nullptr);
    // The view is hidden and out of the renderer but must still exist: the window closes during
    // its own button's click, and deleting the button at that point would pull it away under the
    // running handler.
    ASSERT_FALSE(start_widget.isNull());
    EXPECT_FALSE(start_widget->isVisible());
    // No event loop runs in the test body to carry out deferred deletes, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(start_widget.isNull());
}

TEST_F(ProgramOnScreen, CloseBoxClosesTheModelWindow)
{
    // Taken before closing, because the renderer has no view for this window afterwards.
    ui::Window* start = program.start_window();
    start_view().close();
    EXPECT_FALSE(windows.is_open(*start));
    EXPECT_EQ(renderer.view_for(*start), nullptr);
}

TEST_F(ProgramOnScreen, SourceButtonOpensTheDocumentation)
{
    auto* button = start_view().widget_as<QPushButton>(shell::start_names::source_button);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // Fatal, so that index 0 exists below; a click that opened the address twice fails as well.
    ASSERT_EQ(desktop.opened_urls.size(), 1U);
    EXPECT_EQ(desktop.opened_urls[0], settings::documentation_url);
}

TEST_F(ProgramOnScreen, StartWindowScreenshot)
{
    const std::filesystem::path path = save_screenshot(start_view(), "start_window.png");
    const QImage image(QString::fromStdString(path.string()));
    EXPECT_EQ(image.size(), QSize(427, 344));
}

TEST_F(ProgramOnScreen, EditorPageScreenshotsLeaveThePagesAsTheModelHasThem)
{
    qt_front::WindowView& editor = open_editor_view();
    // The item pages sit on the second page of the outer page control, which shows the first.
    const ui::PageControl& pages = program.editor_window()->page_control("物品配置高级选择夹");
    const ui::PageControl& outer = program.editor_window()->page_control("整体高级选择夹");
    // The outer control must start on a different page, so that the screenshots have to turn it
    // and the last check has something to prove.
    ASSERT_NE(outer.current(), pages.page());

    const auto saved = save_page_screenshots(editor, "物品配置高级选择夹", "editor_item");

    ASSERT_EQ(saved.size(), pages.pages().size());
    for (const auto& path : saved) {
        SCOPED_TRACE(path.string());
        const QImage image(QString::fromStdString(path.string()));
        EXPECT_EQ(image.size(), QSize(1212, 557));
    }
    // Equal pictures would mean that the page did not turn between the two shots.
    EXPECT_NE(QImage(QString::fromStdString(saved[0].string())), QImage(QString::fromStdString(saved[1].string())));
    // Both pages and outer are references, so current() gives the model's state after the
    // screenshots, not a copy from before.
    EXPECT_EQ(editor.widget_as<QTabWidget>("物品配置高级选择夹")->currentIndex(), pages.current());
    EXPECT_EQ(editor.widget_as<QTabWidget>("整体高级选择夹")->currentIndex(), outer.current());
}

}  // namespace
}  // namespace mm::test
