// Pictures of the command and placeholder pages, and checks that their captions and items fit.

#include "gui_support.h"
#include "program_fixture.h"

#include "shell/program.h"
#include "tools/tool_names.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mm::test {
namespace {

namespace n = tools::tool_names;

// Adds to the program fixture a way to pick out the controls whose captions are measured.
class ToolPagesOnScreen : public ProgramOnScreen {
protected:
    // The controls that lie on the command or placeholder pages.
    std::vector<const ui::Control*> tool_controls() const
    {
        std::vector<const ui::Control*> out;
        const ui::Window& window = *program.editor_window();
        for (const auto& control : window.controls()) {
            // Climbs through all parents, so a control inside a group on a page counts too. The
            // walk starts at the parent, so a control's own name is not tested, and the break adds
            // it just once.
            for (const ui::Control* p = control->parent(); p; p = p->parent()) {
                if (p->name() == n::command_pages.text() || p->name() == n::placeholder_pages.text()) {
                    out.push_back(control.get());
                    break;
                }
            }
        }
        return out;
    }
};

TEST_F(ToolPagesOnScreen, ToolPagesScreenshots)
{
    qt_front::WindowView& editor = open_editor_view();
    const auto commands = save_page_screenshots(editor, n::command_pages.text(), "tool_command_page");
    ASSERT_EQ(commands.size(), 6U);
    const auto placeholders = save_page_screenshots(editor, n::placeholder_pages.text(), "tool_placeholder_page");
    ASSERT_EQ(placeholders.size(), 1U);
    for (const auto& path : commands)
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1212, 557)) << path.string();

    // The spawner page with the option combo shown, and a built command in the preview.
    ui::Window& window = *program.editor_window();
    // The outer page is turned before the inner one, so that the spawner page is really in view
    // for the last picture.
    window.page_control(n::main_pages).user_choose(4);
    window.page_control(n::command_pages).user_choose(4);
    window.combo_box(n::spawner_command_combo).user_choose(7);
    window.edit_box(n::spawner_name_box).user_type("dungeon1");
    // Queued before the click, because the build asks for this answer while the click is being
    // handled.
    desktop.queue_answer("25%火焰骷髅,75%Zombie");
    window.button(n::spawner_build_button).user_click();
    // The typed name and the queued answer both end up in the command: dungeon1 after set, the mob
    // mix unchanged after mobtype.
    EXPECT_EQ(window.edit_box(n::command_preview).text(), "/mm s set dungeon1 mobtype 25%火焰骷髅,75%Zombie");
    const auto shown = save_screenshot(editor, "tool_command_page_04_options.png");
    EXPECT_FALSE(QImage(QString::fromStdString(shown.string())).isNull());
}

TEST_F(ToolPagesOnScreen, CaptionsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor_view();
    show_and_settle(editor);
    const auto controls = tool_controls();
    // Guards against an empty or short list, with which the caption check would pass without
    // measuring much.
    ASSERT_GE(controls.size(), 50U);
    expect_captions_fit(editor, controls);

    // The spawner inputs shown in turn.
    for (int row : {0, 5, 7}) {
        SCOPED_TRACE(row);
        program.editor_window()->combo_box(n::spawner_command_combo).user_choose(row);
        // The choice changes which inputs are shown, so the window has to settle before captions
        // are measured again.
        show_and_settle(editor);
        expect_captions_fit(editor, controls);
    }
}

}  // namespace
}  // namespace mm::test
