/*
 * Gives one spelling to the names by which code reaches the controls of two option pages and a
 * balloon tip. The type of a constant states its kind of control. A constant added here must also
 * be listed in the array at the end and the array's size raised, since the compiler does not
 * notice a name left out of it.
 */
#pragma once

// Control names of the mob option pages 特定实体 and 特定组选项, as the window layout spells them.

#include "ui/control_name.h"

#include <array>

namespace mm::mob_editor::specific_option_names {

// Page 特定实体.
inline constexpr ui::GroupBoxName kind_group = "生物实体实体选项特定实体分组框";
inline constexpr ui::ComboBoxName kind_combo = "生物实体实体选项特定实体组合框";
inline constexpr ui::GroupBoxName option_group = "生物实体实体选项特定实体选项分组框";
inline constexpr ui::ComboBoxName option_combo = "生物实体实体选项特定实体选项组合框";
inline constexpr ui::GroupBoxName choice_group = "生物实体实体选项特定实体选择分组框";
inline constexpr ui::ComboBoxName choice_combo = "生物实体实体选项特定实体选择组合框";
inline constexpr ui::GroupBoxName value_group = "生物实体实体选项特定实体文本数值分组框";
inline constexpr ui::EditBoxName value_box = "生物实体实体选项特定实体文本数值编辑框";
inline constexpr ui::ButtonName add_button = "生物实体实体选项特定实体添加按钮";

// Page 特定组选项.
inline constexpr ui::GroupBoxName group_group = "生物实体实体选项特定组选项分组框";
inline constexpr ui::ComboBoxName group_combo = "生物实体实体选项特定组选项组合框";
// The doubled 选项 here and in the next name is needed: the page name 特定组选项 already ends in it, and
// the second one belongs to the control. With one dropped, this text would equal group_group's.
inline constexpr ui::GroupBoxName group_option_group = "生物实体实体选项特定组选项选项分组框";
inline constexpr ui::ComboBoxName group_option_combo = "生物实体实体选项特定组选项选项组合框";
inline constexpr ui::GroupBoxName group_choice_group = "生物实体实体选项特定组选项选择分组框";
inline constexpr ui::ComboBoxName group_choice_combo = "生物实体实体选项特定组选项选择组合框";
inline constexpr ui::GroupBoxName group_value_group = "生物实体实体选项特定组选项文本数值分组框";
inline constexpr ui::EditBoxName group_value_box = "生物实体实体选项特定组选项文本数值编辑框";
inline constexpr ui::ButtonName group_add_button = "生物实体实体选项特定组选项添加按钮";

// Carries no page prefix, so nothing in the text ties it to one of the two pages.
inline constexpr ui::BalloonTipName balloon_tip = "气球提示框1";

// Every name above, for the check against the window layout.
inline constexpr std::array<ui::AnyName, 19> all_names = {
    kind_group,
    kind_combo,
    option_group,
    option_combo,
    choice_group,
    choice_combo,
    value_group,
    value_box,
    add_button,
    group_group,
    group_combo,
    group_option_group,
    group_option_combo,
    group_choice_group,
    group_choice_combo,
    group_value_group,
    group_value_box,
    group_add_button,
    balloon_tip,
};

}  // namespace mm::mob_editor::specific_option_names
