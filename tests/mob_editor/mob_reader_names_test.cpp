// Every control the mob reader writes exists in the real editor window with the kind it expects.

#include "mob_editor/ai_names.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/specific_option_names.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace names = mm::mob_editor::mob_names;

TEST(MobReaderNames, EveryControlTheMobReaderUsesExistsWithItsKind)
{
    mm::test::ProgramFixture program;
    const mm::ui::Window& window = program.open_editor();
    mm::test::expect_names_exist(window, names::all_names);
    mm::test::expect_names_exist(window, {mm::mob_editor::ai_names::cache_keys_box, mm::mob_editor::ai_names::cache_display_box, mm::mob_editor::general_option_names::numeric_value_box, mm::mob_editor::specific_option_names::value_box, mm::mob_editor::specific_option_names::group_value_box});
    for (const mm::mob_editor::MobSection& section : mm::mob_editor::mob_sections) {
        for (const auto& row : section.fields)
            mm::test::expect_names_exist(window, {row.box});
    }
    for (const auto& input : mm::mob_editor::drop_damage_names::drop_input_boxes)
        mm::test::expect_names_exist(window, {input.box});

    // The parameter cache is scratch space: writing it must not run a handler.
    EXPECT_FALSE(window.has_handler(mm::mob_editor::ai_names::cache_keys_box, mm::ui::Event::Changed));
    EXPECT_FALSE(window.has_handler(mm::mob_editor::ai_names::cache_display_box, mm::ui::Event::Changed));
}

}  // namespace
