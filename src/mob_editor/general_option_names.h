#pragma once

// Control names of the Options section and of its page 通用, as the window layout spells them.

#include "ui/control_name.h"

#include <array>

namespace mm::mob_editor::general_option_names {

// The Options section, shared by all three option pages.
inline constexpr ui::PageControlName options_pages = "生物实体实体选项高级选择夹";
inline constexpr ui::ListBoxName display_list = "生物实体实体选项展示列表框";
inline constexpr ui::ListBoxName yaml_list = "生物实体实体选项列表框";
inline constexpr ui::ButtonName delete_button = "生物实体实体选项删除按钮";
inline constexpr ui::ButtonName clear_button = "生物实体实体选项清空按钮";
inline constexpr ui::ButtonName guide_button = "生物实体实体选项实体选项教程网址按钮";

// Page 通用.
inline constexpr ui::ComboBoxName yes_no_combo = "生物实体实体选项通用是或否组合框";
inline constexpr ui::GroupBoxName yes_no_radio_group = "生物实体实体选项通用是或否分组框";
inline constexpr ui::RadioBoxName yes_radio = "生物实体实体选项通用是或否是单选框";
inline constexpr ui::RadioBoxName no_radio = "生物实体实体选项通用是或否否单选框";
inline constexpr ui::ComboBoxName despawn_combo = "生物实体实体选项通用是或否实体是否会随区块卸载而消失组合框";
inline constexpr ui::ButtonName yes_no_add_button = "生物实体实体选项通用是或否添加按钮";
inline constexpr ui::ComboBoxName numeric_combo = "生物实体实体选项通用数值组合框";
inline constexpr ui::EditBoxName numeric_value_box = "生物实体实体选项通用数值编辑框";
inline constexpr ui::ButtonName numeric_add_button = "生物实体实体选项通用数值添加按钮";

inline constexpr ui::BalloonTipName balloon_tip = "气球提示框1";

// Every name above, for the check against the window layout.
inline constexpr std::array<ui::AnyName, 16> all_names = {
    options_pages,
    display_list,
    yaml_list,
    delete_button,
    clear_button,
    guide_button,
    yes_no_combo,
    yes_no_radio_group,
    yes_radio,
    no_radio,
    despawn_combo,
    yes_no_add_button,
    numeric_combo,
    numeric_value_box,
    numeric_add_button,
    balloon_tip,
};

}  // namespace mm::mob_editor::general_option_names
