// Every control the mob reader writes exists in the real editor window with the kind it expects.

#include "mob_editor/ai_names.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_tables.h"
#include "mob_editor/specific_option_names.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using mm::ui::ControlKind;
namespace names = mm::mob_editor::mob_names;

TEST(MobReaderNames, EveryControlTheMobReaderUsesExistsWithItsKind)
{
    mm::test::ProgramFixture program;
    const mm::ui::Window& window = program.open_editor();
    std::vector<std::pair<std::string_view, ControlKind>> used = {
        {names::name_box, ControlKind::EditBox},
        {names::kind_combo, ControlKind::ComboBox},
        {names::kind_names_box, ControlKind::EditBox},
        {names::threat_check, ControlKind::CheckBox},
        {names::immunity_check, ControlKind::CheckBox},
        {names::disguise_player_radio, ControlKind::RadioBox},
        {names::disguise_kind_radio, ControlKind::RadioBox},
        {names::disguise_player_box, ControlKind::EditBox},
        {names::disguise_kind_combo, ControlKind::ComboBox},
        {names::disguise_dynamic_name_check, ControlKind::CheckBox},
        {names::boss_bar_switch, ControlKind::CheckBox},
        {names::boss_bar_group, ControlKind::GroupBox},
        {names::boss_bar_enabled_check, ControlKind::CheckBox},
        {names::boss_bar_fog_check, ControlKind::CheckBox},
        {names::boss_bar_darken_check, ControlKind::CheckBox},
        {names::boss_bar_music_check, ControlKind::CheckBox},
        {names::boss_bar_title_box, ControlKind::EditBox},
        {names::boss_bar_range_box, ControlKind::EditBox},
        {names::boss_bar_colour_combo, ControlKind::ComboBox},
        {names::boss_bar_style_combo, ControlKind::ComboBox},
        {names::kill_message_box, ControlKind::EditBox},
        {names::kill_message_list, ControlKind::ListBox},
        {names::attribute_box, ControlKind::EditBox},
        {names::options_display_list, ControlKind::ListBox},
        {names::options_yaml_list, ControlKind::ListBox},
        {names::ai_goal_display_list, ControlKind::ListBox},
        {names::ai_goal_yaml_list, ControlKind::ListBox},
        {names::ai_target_display_list, ControlKind::ListBox},
        {names::ai_target_yaml_list, ControlKind::ListBox},
        {names::drops_display_view, ControlKind::ListView},
        {names::drops_yaml_list, ControlKind::ListBox},
        {names::damage_display_list, ControlKind::ListBox},
        {names::damage_yaml_list, ControlKind::ListBox},
        {mm::mob_editor::ai_names::cache_keys_box, ControlKind::EditBox},
        {mm::mob_editor::ai_names::cache_display_box, ControlKind::EditBox},
        {mm::mob_editor::general_option_names::numeric_value_box, ControlKind::EditBox},
        {mm::mob_editor::specific_option_names::value_box, ControlKind::EditBox},
        {mm::mob_editor::specific_option_names::group_value_box, ControlKind::EditBox},
    };
    for (const auto& row : mm::mob_editor::base_keys)
        used.push_back({row.box, ControlKind::EditBox});
    for (const auto& row : mm::mob_editor::equipment_slots)
        used.push_back({row.box, ControlKind::EditBox});
    for (const auto& row : mm::mob_editor::level_modifiers)
        used.push_back({row.box, ControlKind::EditBox});
    for (const auto& input : mm::mob_editor::drop_damage_names::drop_input_boxes)
        used.push_back({input.box, ControlKind::EditBox});

    for (const auto& [name, kind] : used) {
        const mm::ui::Control* control = window.find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind(), kind) << name;
    }
    // The parameter cache is scratch space: writing it must not run a handler.
    EXPECT_FALSE(window.has_handler(mm::mob_editor::ai_names::cache_keys_box, mm::ui::Event::Changed));
    EXPECT_FALSE(window.has_handler(mm::mob_editor::ai_names::cache_display_box, mm::ui::Event::Changed));
}

}  // namespace
