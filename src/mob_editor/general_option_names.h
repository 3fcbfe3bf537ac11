#pragma once

// Control names of the Options section and of its page 通用, as the window layout spells them.

#include <string_view>

namespace mm::mob_editor::general_option_names {

// The Options section, shared by all three option pages.
inline constexpr std::string_view options_pages = "生物实体实体选项高级选择夹";
inline constexpr std::string_view display_list = "生物实体实体选项展示列表框";
inline constexpr std::string_view yaml_list = "生物实体实体选项列表框";
inline constexpr std::string_view delete_button = "生物实体实体选项删除按钮";
inline constexpr std::string_view clear_button = "生物实体实体选项清空按钮";
inline constexpr std::string_view guide_button = "生物实体实体选项实体选项教程网址按钮";

// Page 通用.
inline constexpr std::string_view yes_no_combo = "生物实体实体选项通用是或否组合框";
inline constexpr std::string_view yes_no_radio_group = "生物实体实体选项通用是或否分组框";
inline constexpr std::string_view yes_radio = "生物实体实体选项通用是或否是单选框";
inline constexpr std::string_view no_radio = "生物实体实体选项通用是或否否单选框";
inline constexpr std::string_view despawn_combo = "生物实体实体选项通用是或否实体是否会随区块卸载而消失组合框";
inline constexpr std::string_view yes_no_add_button = "生物实体实体选项通用是或否添加按钮";
inline constexpr std::string_view numeric_combo = "生物实体实体选项通用数值组合框";
inline constexpr std::string_view numeric_value_box = "生物实体实体选项通用数值编辑框";
inline constexpr std::string_view numeric_add_button = "生物实体实体选项通用数值添加按钮";

inline constexpr std::string_view balloon_tip = "气球提示框1";

}  // namespace mm::mob_editor::general_option_names
