// Pictures of the mob pages, and checks that their captions fit and nothing overlaps.

#include "gui_support.h"
#include "program_fixture.h"

#include "mob_editor/mob_names.h"
#include "shell/program.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mm::test {
namespace {

namespace n = mob_editor::mob_names;

using MobPagesOnScreen = ProgramOnScreen;

TEST_F(MobPagesOnScreen, MobPagesScreenshots)
{
    qt_front::WindowView& editor = open_editor_view();
    const auto saved = save_page_screenshots(editor, n::mob_pages.text(), "mob_page");
    ASSERT_EQ(saved.size(), 11U);
    for (const auto& path : saved)
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1212, 557)) << path.string();

    // The base page with the boss-bar fields shown and the disguise kind chosen.
    program.editor_window()->check_box(n::boss_bar_switch).user_click();
    program.editor_window()->radio_box(n::disguise_kind_radio).user_click();
    program.editor_window()->edit_box(n::name_box).user_type("火焰骷髅");
    const auto shown = save_screenshot(editor, "mob_page_00_boss_bar.png");
    EXPECT_FALSE(QImage(QString::fromStdString(shown.string())).isNull());
}

TEST_F(MobPagesOnScreen, CaptionsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor_view();
    program.editor_window()->check_box(n::boss_bar_switch).user_click();
    show_and_settle(editor);
    std::vector<const ui::Control*> controls;
    for (const auto& [control, page] : controls_on_pages(n::mob_pages.text()))
        controls.push_back(control);
    expect_captions_fit(editor, controls);
}

// Shown siblings neither overlap nor leave their parent; a page offers about 790 x 460.
TEST_F(MobPagesOnScreen, ControlsStayInsideTheirParentsWithoutOverlap)
{
    open_editor_view();
    program.editor_window()->check_box(n::boss_bar_switch).user_click();
    expect_inside_parents_without_overlap(n::mob_pages.text());
}

}  // namespace
}  // namespace mm::test
