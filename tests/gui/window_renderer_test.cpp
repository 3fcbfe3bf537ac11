/*
 * Checks how a WindowRenderer pairs views with windows: for windows open when it is built, for
 * those opened later, and after a window closes. Each test creates the ProgramFixture before the
 * renderer, so the renderer is destroyed first and does not outlive the windows it was given.
 * view_for tells whether the renderer still lists a view, while a QPointer turns null only when
 * the view object is really deleted, and the tests use both to tell the two moments apart.
 */
#include "qt/window_renderer.h"

#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace mm::test {
namespace {

TEST(WindowRenderer, ShowsTheWindowsAlreadyOpen)
{
    ProgramFixture fixture;
    qt_front::WindowRenderer renderer(fixture.windows);
    qt_front::WindowView* view = renderer.view_for(fixture.start_window());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(renderer.view_with(shell::start_names::skin_combo), view);
    EXPECT_EQ(renderer.view_with("没有这个控件"), nullptr);
}

TEST(WindowRenderer, WindowsOpenedLaterGetAViewAndClosedOnesLoseIt)
{
    ProgramFixture fixture;
    qt_front::WindowRenderer renderer(fixture.windows);
    ui::Window& editor = fixture.open_editor();
    ASSERT_NE(renderer.view_for(editor), nullptr);
    // Opening the editor also ends the start window's place in the lookup.
    EXPECT_EQ(renderer.view_for(fixture.start_window()), nullptr);

    fixture.windows.close(editor);
    EXPECT_EQ(renderer.view_for(editor), nullptr);
}

TEST(WindowRenderer, GoingDeletesEveryViewItMade)
{
    ProgramFixture fixture;
    auto renderer = std::make_unique<qt_front::WindowRenderer>(fixture.windows);
    QPointer<qt_front::WindowView> start = renderer->view_for(fixture.start_window());
    ui::Window& editor = fixture.open_editor();
    QPointer<qt_front::WindowView> editor_view = renderer->view_for(editor);
    ASSERT_FALSE(editor_view.isNull());
    // The start view waits for its deferred delete; the renderer must not leave it behind.
    ASSERT_FALSE(start.isNull());

    // No event loop runs between this reset and the checks, so the renderer's destructor has to
    // delete the views itself, including the one already waiting for deletion.
    renderer.reset();
    EXPECT_TRUE(start.isNull());
    EXPECT_TRUE(editor_view.isNull());

    // The model goes on without views.
    editor.edit_box("预览配置生物实体预览编辑框").set_text("Mobs:\r\n");
    EXPECT_EQ(editor.edit_box("预览配置生物实体预览编辑框").text(), "Mobs:\r\n");
}

TEST(WindowRenderer, ClosedViewNoLongerFollowsItsWindow)
{
    ProgramFixture fixture;
    qt_front::WindowRenderer renderer(fixture.windows);
    ui::Window& start = fixture.start_window();
    QPointer<qt_front::WindowView> view = renderer.view_for(start);
    auto* log = view->widget_as<QPlainTextEdit>(shell::start_names::change_log);
    ASSERT_NE(log, nullptr);
    // The text is copied before the close, to be compared with what the widget holds after the
    // later write.
    const QString shown = log->toPlainText();

    fixture.windows.close(start);
    // Closing only schedules the deletion, so the log widget can still be read here.
    ASSERT_FALSE(view.isNull());
    start.edit_box(shell::start_names::change_log).set_text("后来的文字");
    EXPECT_EQ(log->toPlainText(), shown);
    // Deferred deletes wait for an event loop, which this test does not run, so they are sent by
    // hand. The log pointer dangles from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull());
}

}  // namespace
}  // namespace mm::test
