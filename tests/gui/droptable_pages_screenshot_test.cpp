// Pictures of the drop-table pages, and checks that their captions fit and nothing overlaps.

#include "gui_support.h"
#include "program_fixture.h"

#include "droptable_editor/droptable_names.h"
#include "shell/program.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mm::test {
namespace {

namespace n = droptable_editor::droptable_names;

class DroptablePagesOnScreen : public ProgramOnScreen {
protected:
    // Fills the drop page with the inputs of the MMOItems kind and two drops.
    void fill_drops()
    {
        ui::Window& window = *program.editor_window();
        window.combo_box(n::drop_kind_combo).user_choose(8);
        window.edit_box(n::drop_id_box).user_type("SWORD");
        window.edit_box(n::drop_name_box).user_type("冰霜之剑");
        window.edit_box(n::drop_amount_box).user_type("1-3");
        window.edit_box(n::drop_chance_box).user_type("0.125");
        window.button(n::drop_add_button).user_click();
        window.combo_box(n::drop_kind_combo).user_choose(7);
        window.edit_box(n::drop_command_box).user_type("say <trigger.name> 获得了冰霜之剑");
        window.button(n::drop_add_button).user_click();
    }
};

TEST_F(DroptablePagesOnScreen, DroptablePagesScreenshots)
{
    qt_front::WindowView& editor = open_editor_view();
    const auto saved = save_page_screenshots(editor, n::droptable_pages.text(), "droptable_page");
    ASSERT_EQ(saved.size(), 4U);
    for (const auto& path : saved)
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1212, 557)) << path.string();

    fill_drops();
    ui::Window& window = *program.editor_window();
    window.edit_box(n::caster_condition_box).user_type("biome{b=SNOWY_PLAINS} true");
    window.button(n::caster_condition_add_button).user_click();
    const auto filled = save_page_screenshots(editor, n::droptable_pages.text(), "droptable_page_filled");
    ASSERT_EQ(filled.size(), 4U);
    EXPECT_FALSE(QImage(QString::fromStdString(filled[3].string())).isNull());
}

// Captions fit with the start inputs shown and with those of a four-input kind shown.
TEST_F(DroptablePagesOnScreen, CaptionsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor_view();
    show_and_settle(editor);
    expect_captions_fit(editor, controls_in(n::droptable_pages.text()));
    fill_drops();
    show_and_settle(editor);
    expect_captions_fit(editor, controls_in(n::droptable_pages.text()));
}

// Shown siblings neither overlap nor leave their parent; a page offers about 790 x 460.
TEST_F(DroptablePagesOnScreen, ControlsStayInsideTheirParentsWithoutOverlap)
{
    open_editor_view();
    for (int kind : {0, 7, 8}) {
        program.editor_window()->combo_box(n::drop_kind_combo).user_choose(kind);
        expect_inside_parents_without_overlap(n::droptable_pages.text());
    }
}

}  // namespace
}  // namespace mm::test
