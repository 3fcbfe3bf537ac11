// Every control of both windows stays inside the frame that holds it, as drawn on screen, under
// every skin; group captions sit on their frame's top line; every tab is in view.

#include "gui_support.h"
#include "program_fixture.h"

#include "shell/frame_names.h"
#include "shell/program.h"

#include <QGroupBox>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mm::test {
namespace {

// The editor's outer frame reaches past the window so that its lines are not seen, and the parse
// buffer lies beyond the right edge, where the user does not see it.
const std::set<std::string, std::less<>> editor_beyond_window = {"分组框1", "预览配置检测编辑框"};

using FramesOnScreen = ProgramOnScreen;

TEST_F(FramesOnScreen, StartWindowControlsStayInsideTheirFrames)
{
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        expect_inside_frames(start_view());
        save_screenshot(start_view(), "start_window_" + skin_name(row) + ".png");
    }
}

TEST_F(FramesOnScreen, EditorControlsStayInsideTheirFrames)
{
    qt_front::WindowView& editor = open_editor_view();
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        expect_inside_frames(editor, editor_beyond_window);
        save_screenshot(editor, "editor_" + skin_name(row) + ".png");
    }
}

// Every tab of every page control lies within its tab bar, with each page shown: none is reached
// through scroll arrows.
TEST_F(FramesOnScreen, EveryTabIsInView)
{
    qt_front::WindowView& editor = open_editor_view();
    std::set<std::string> seen;
    for_each_page_shown(editor, [&] {
        for (const auto& control : program.editor_window()->controls()) {
            auto* tabs = control->kind() == ui::ControlKind::PageControl ? editor.widget_as<QTabWidget>(control->name()) : nullptr;
            if (!tabs || !tabs->isVisible())
                continue;
            seen.insert(control->name());
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << control->name() << " / " << bar->tabText(i).toStdString();
                EXPECT_LE(bar->tabRect(i).right(), tabs->width()) << control->name() << " / " << bar->tabText(i).toStdString();
            }
        }
    });
    EXPECT_GE(seen.size(), 9U);
}

// The frame's top line runs through the middle of the caption, on both sides of it, and the
// caption is drawn where the style says.
TEST_F(FramesOnScreen, GroupCaptionSitsOnTheFrameLine)
{
    const char* const groups[] = {"分组框2", "分组框1"};
    for (int row : skin_rows) {
        SCOPED_TRACE(skin_name(row));
        const AppliedSkin skin(row);
        for (const char* name : groups) {
            SCOPED_TRACE(name);
            auto* group = start_view().widget_as<QGroupBox>(name);
            ASSERT_NE(group, nullptr);
            show_and_settle(start_view());
            const QImage shot = group->grab().toImage();
            const QRect frame = qt_front::group_box_frame(*group);
            const QRect caption = qt_front::group_box_caption(*group);
            const QRect letters = qt_front::group_box_caption_letters(*group);
            ASSERT_FALSE(caption.isEmpty());
            EXPECT_LE(std::abs(letters.center().y() - frame.top()), 1);
            const QColor line = qt_front::frame_colour(group->palette());
            EXPECT_EQ(shot.pixelColor(caption.left() - 2, frame.top()), line);
            EXPECT_EQ(shot.pixelColor(caption.right() + 3, frame.top()), line);
            EXPECT_EQ(shot.pixelColor(0, frame.top() + 5), line);
            // The caption's row holds text; the line does not cross it.
            const QColor background = shot.pixelColor(caption.left() - 2, frame.top() + 3);
            bool text_seen = false;
            for (int x = letters.left(); x <= letters.right() && !text_seen; ++x) {
                for (int y = letters.top(); y <= letters.bottom(); ++y) {
                    if (shot.pixelColor(x, y) != background && shot.pixelColor(x, y) != line) {
                        text_seen = true;
                        break;
                    }
                }
            }
            EXPECT_TRUE(text_seen);
        }
    }
}

}  // namespace
}  // namespace mm::test
