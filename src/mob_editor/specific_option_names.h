/*
 * Gives the code of both option pages one place for the names by which their controls are found;
 * each text must match the control's name exactly.
 */
#pragma once

// Control names of the mob option pages 特定实体 and 特定组选项, as the window layout spells them.

#include <string_view>

namespace mm::mob_editor::specific_option_names {

// Page 特定实体.
inline constexpr std::string_view kind_group = "生物实体实体选项特定实体分组框";
// The selected item's index is the kind index of the option and tip tables.
inline constexpr std::string_view kind_combo = "生物实体实体选项特定实体组合框";
inline constexpr std::string_view option_group = "生物实体实体选项特定实体选项分组框";
// Option indices start again at 0 for each kind.
inline constexpr std::string_view option_combo = "生物实体实体选项特定实体选项组合框";
inline constexpr std::string_view choice_group = "生物实体实体选项特定实体选择分组框";
// Its index means yes/no, a list entry or a pose part, depending on the option's input.
inline constexpr std::string_view choice_combo = "生物实体实体选项特定实体选择组合框";
inline constexpr std::string_view value_group = "生物实体实体选项特定实体文本数值分组框";
inline constexpr std::string_view value_box = "生物实体实体选项特定实体文本数值编辑框";
inline constexpr std::string_view add_button = "生物实体实体选项特定实体添加按钮";

// Page 特定组选项.
inline constexpr std::string_view group_group = "生物实体实体选项特定组选项分组框";
inline constexpr std::string_view group_combo = "生物实体实体选项特定组选项组合框";
// 选项 stands twice, once from the page's name; with only one it would name the group's own frame.
inline constexpr std::string_view group_option_group = "生物实体实体选项特定组选项选项分组框";
inline constexpr std::string_view group_option_combo = "生物实体实体选项特定组选项选项组合框";
inline constexpr std::string_view group_choice_group = "生物实体实体选项特定组选项选择分组框";
inline constexpr std::string_view group_choice_combo = "生物实体实体选项特定组选项选择组合框";
inline constexpr std::string_view group_value_group = "生物实体实体选项特定组选项文本数值分组框";
inline constexpr std::string_view group_value_box = "生物实体实体选项特定组选项文本数值编辑框";
inline constexpr std::string_view group_add_button = "生物实体实体选项特定组选项添加按钮";

// Carries no page prefix, unlike the names above.
inline constexpr std::string_view balloon_tip = "气球提示框1";

}  // namespace mm::mob_editor::specific_option_names
