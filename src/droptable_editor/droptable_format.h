#pragma once

// The literals of the drop-table text. The drop-table writer and reader both use them, so what is
// written and what is cut out stay the same text.

#include "droptable_editor/droptable_names.h"
#include "editor/list_section.h"
#include "editor/section_text.h"

#include <array>
#include <string_view>

namespace mm::droptable_editor {

inline constexpr std::string_view droptable_header_line = "#**Mythicmobs掉落表生成**禁止删除本行**检测用**";

// The base fields, each written when its box is non-empty: the name line first, then the count
// keys in the order they are written.
// clang-format off
inline constexpr std::array<editor::FieldLine, 6> droptable_base_fields = {{
    {droptable_names::name_box, "", ":  #[掉落表内部名]***"},
    {droptable_names::total_items_box, "  TotalItems: ", "  #[随机掉落物数量]***"},
    {droptable_names::max_items_box, "  MaxItems: ", "  #[掉落物的最大数量]***"},
    {droptable_names::min_items_box, "  MinItems: ", "  #[掉落物的最小数量]***"},
    {droptable_names::bonus_level_items_box, "  BonusLevelItems: ", "  #[每行掉落数量被乘以的掉落数量等级调整值]***"},
    {droptable_names::bonus_luck_items_box, "  BonusLuckItems: ", "  #[每行掉落数量被乘以的击杀者幸运调整值]***"},
}};
// clang-format on

// A condition list: its section key and title; each condition's line is "  - " + condition +
// comment_tag(title). The list holds the conditions as typed and has no YAML list beside it; the
// add button adds the input box's text.
struct ConditionSection {
    std::string_view key;
    std::string_view title;
    editor::ListSectionControls lists;
    ui::EditBoxName input_box;
    ui::ButtonName add_button;
};

// clang-format off
inline constexpr ConditionSection caster_conditions_section = {"Conditions", "作用于施法者本身的条件", editor::list_section_controls(droptable_names::caster_condition_list, "", droptable_names::caster_condition_delete_button, droptable_names::caster_condition_clear_button), droptable_names::caster_condition_box, droptable_names::caster_condition_add_button};
inline constexpr ConditionSection trigger_conditions_section = {"TriggerConditions", "作用于击杀实体的实体的条件", editor::list_section_controls(droptable_names::trigger_condition_list, "", droptable_names::trigger_condition_delete_button, droptable_names::trigger_condition_clear_button), droptable_names::trigger_condition_box, droptable_names::trigger_condition_add_button};
// clang-format on

// Both condition lists in writing order.
inline constexpr std::array<const ConditionSection*, 2> condition_sections = {
    &caster_conditions_section,
    &trigger_conditions_section,
};

inline constexpr std::string_view condition_line_prefix = "  - ";

inline constexpr std::string_view drops_key = "Drops";
inline constexpr std::string_view drops_title = "掉落物";
// The drops: a list view of cells and the hidden list of drop lines.
inline constexpr editor::ListSectionControls drops_lists = editor::list_section_controls(droptable_names::drop_view, droptable_names::drop_yaml_list, droptable_names::drop_delete_button, droptable_names::drop_clear_button);

// Every list section of the drop-table pages, in the order the reset empties them.
inline constexpr std::array<editor::ListSectionControls, 3> droptable_list_sections = {
    caster_conditions_section.lists,
    trigger_conditions_section.lists,
    drops_lists,
};

}  // namespace mm::droptable_editor
