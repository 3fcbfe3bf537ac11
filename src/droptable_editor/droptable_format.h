#pragma once

// The literals of the drop-table text. The drop-table writer and reader both use them, so what is
// written and what is cut out stay the same text.

#include "droptable_editor/droptable_names.h"

#include <array>
#include <string_view>

namespace mm::droptable_editor {

inline constexpr std::string_view droptable_header_line = "#**Mythicmobs掉落表生成**禁止删除本行**检测用**";

// A base field's line: prefix, the value as typed, suffix; written only when the box is non-empty.
struct DroptableBaseField {
    std::string_view box;
    std::string_view prefix;
    std::string_view suffix;
};

// The name line first, then the count keys in the order they are written.
// clang-format off
inline constexpr std::array<DroptableBaseField, 6> droptable_base_fields = {{
    {droptable_names::name_box, "", ":  #[掉落表内部名]***"},
    {droptable_names::total_items_box, "  TotalItems: ", "  #[随机掉落物数量]***"},
    {droptable_names::max_items_box, "  MaxItems: ", "  #[掉落物的最大数量]***"},
    {droptable_names::min_items_box, "  MinItems: ", "  #[掉落物的最小数量]***"},
    {droptable_names::bonus_level_items_box, "  BonusLevelItems: ", "  #[每行掉落数量被乘以的掉落数量等级调整值]***"},
    {droptable_names::bonus_luck_items_box, "  BonusLuckItems: ", "  #[每行掉落数量被乘以的击杀者幸运调整值]***"},
}};
// clang-format on

// A condition list: its section key and title; each condition's line is "  - " + condition +
// comment_tag(title).
struct ConditionSection {
    std::string_view list;
    std::string_view key;
    std::string_view title;
};

// clang-format off
inline constexpr ConditionSection caster_conditions_section = {droptable_names::caster_condition_list, "Conditions", "作用于施法者本身的条件"};
inline constexpr ConditionSection trigger_conditions_section = {droptable_names::trigger_condition_list, "TriggerConditions", "作用于击杀实体的实体的条件"};
// clang-format on

inline constexpr std::string_view condition_line_prefix = "  - ";

inline constexpr std::string_view drops_key = "Drops";
inline constexpr std::string_view drops_title = "掉落物";

}  // namespace mm::droptable_editor
