#pragma once

// The constant tables of page 特定组选项: the option groups with their options (OptionGroup)
// and the hover tips of the option combo. A group's index is its item index in the group combo,
// an option's index its item index in the option combo while that group is chosen.

#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_lines.h"

#include <array>
#include <span>

namespace mm::mob_editor {

// Every option of every group, in group order; row fields as in the kinds' table. The dyeable
// group's colours are the sixteen dye colours.
inline constexpr auto group_options = [] {
    using enum OptionInput;
    namespace c = specific_choices;
    return std::to_array<EntityOption>({
        {"可繁殖", "实体的年龄", Value, "Age", "", "", "年龄"},
        {"可繁殖", "是否锁定年龄", YesNo, "AgeLock"},
        {"可繁殖", "是否为成人", YesNo, "Adult"},
        {"可繁殖", "是否为幼年", YesNo, "Baby"},
        {"可染色", "毛色", Choice, "Color", "可染色", "", "", c::dye_colours},
        {"可愤怒", "是否愤怒", YesNo, "Angry"},
        {"可调整大小", "调整大小", Value, "Size", "", "", "数值"},
        {"可驯服", "是否可驯服", YesNo, "Tameable"},
    });
}();

// The option combo's tips by (group, option); pairs not listed have none.
inline constexpr auto group_option_tips = std::to_array<OptionTip>({
    {0, option_set({0}), "[-1 为 幼年][ 1 为 成年]\r\n默认设为1\r\n可能无法正常工作"},
    {0, option_set({1}), "默认设为否\r\n需已设置选项: 实体的年龄"},
    {0, option_set({2, 3}), "选项: [实体的年龄]不工作时使用此选项来替代它"},
    {1, option_set({0}), "马、羊驼、行商羊驼、鹦鹉、羊、潜影贝、热带鱼、狼"},
    {2, option_set({0}), "例如：用于狼和僵尸猪灵"},
    {3, option_set({0}), "史莱姆、岩浆怪、幻翼\r\n默认数值在1到8之间(幻翼为1)\r\n数值过大可能导致服务器崩溃"},
    {4, option_set({0}), "作用于：狼、马、羊驼、猫、马等"},
});

// The groups in group combo order (the table's order), each with its options.
std::span<const OptionOwner> option_groups();

// Group `group`'s option `option`, or nullptr when either index is outside the table.
const EntityOption* group_option(int group, int option);

}  // namespace mm::mob_editor
