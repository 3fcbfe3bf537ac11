/*
 * Lookup keys for the controls of the drop-table pages, held as compile-time views of string
 * literals. The handlers pass them to the window to fetch a control or bind an event, and
 * droptable_format.h ties some of them to the text written for that control. A name has to equal
 * the control's name in the window, so a change here needs the same change there.
 */
#pragma once

// Control names of the drop-table pages and of their preview page.

#include <array>
#include <string_view>

namespace mm::droptable_editor::droptable_names {

inline constexpr std::string_view droptable_pages = "掉落表高级选择夹";
// One balloon serves both tips: pop_up_tip attaches it to the box being hovered.
inline constexpr std::string_view balloon_tip = "气球提示框1";
inline constexpr std::string_view preview_box = "预览配置掉落表预览编辑框";
inline constexpr std::string_view preview_button = "预览配置掉落表预览配置按钮";

// 基础
inline constexpr std::string_view name_box = "掉落表基础掉落表内部名编辑框";
// This box and the four below are listed in droptable_base_fields, which supplies their keys; an
// empty one writes no line.
inline constexpr std::string_view total_items_box = "掉落表基础随机掉落物数量编辑框";
inline constexpr std::string_view max_items_box = "掉落表基础掉落物的最大数量编辑框";
inline constexpr std::string_view min_items_box = "掉落表基础掉落物的最小数量编辑框";
inline constexpr std::string_view bonus_level_items_box = "掉落表基础每行掉落数量被乘以的掉落数量等级调整值编辑框";
inline constexpr std::string_view bonus_luck_items_box = "掉落表基础每行掉落数量被乘以的击杀者幸运调整值编辑框";

// 作用于施法者本身的条件
inline constexpr std::string_view caster_condition_box = "掉落表作用于施法者本身的条件编辑框";
// Holds the conditions as typed; the line prefix and the title tag are added when the preview is
// built.
inline constexpr std::string_view caster_condition_list = "掉落表作用于施法者本身的条件展示列表框";
inline constexpr std::string_view caster_condition_add_button = "掉落表作用于施法者本身的条件添加按钮";
inline constexpr std::string_view caster_condition_delete_button = "掉落表作用于施法者本身的条件删除按钮";
inline constexpr std::string_view caster_condition_clear_button = "掉落表作用于施法者本身的条件清空按钮";
inline constexpr std::string_view conditions_help_button = "掉落表作用于施法者本身的条件条件网址按钮";

// 作用于击杀实体的实体的条件
inline constexpr std::string_view trigger_condition_box = "掉落表作用于击杀实体的实体的条件编辑框";
inline constexpr std::string_view trigger_condition_list = "掉落表作用于击杀实体的实体的条件展示列表框";
inline constexpr std::string_view trigger_condition_add_button = "掉落表作用于击杀实体的实体的条件添加按钮";
inline constexpr std::string_view trigger_condition_delete_button = "掉落表作用于击杀实体的实体的条件删除按钮";
inline constexpr std::string_view trigger_condition_clear_button = "掉落表作用于击杀实体的实体的条件清空按钮";

// 除掉落表外的掉落类型数量几率
inline constexpr std::string_view drop_kind_combo = "掉落表除掉落表外的掉落类型数量几率掉落类型组合框";
inline constexpr std::string_view drop_amount_box = "掉落表除掉落表外的掉落类型数量几率数量编辑框";
inline constexpr std::string_view drop_chance_box = "掉落表除掉落表外的掉落类型数量几率几率编辑框";
inline constexpr std::string_view drop_name_box = "掉落表除掉落表外的掉落类型数量几率物品名内部名编辑框";
inline constexpr std::string_view drop_id_box = "掉落表除掉落表外的掉落类型数量几率物品类型物品ID编辑框";
inline constexpr std::string_view drop_command_box = "掉落表除掉落表外的掉落类型数量几率指令编辑框";
inline constexpr std::string_view drop_chance_label = "掉落表_除掉落表外的掉落类型数量几率_标签";
inline constexpr std::string_view drop_view = "掉落表除掉落表外的掉落类型数量几率展示超级列表框";
// Holds the finished drop lines for the rows shown in drop_view. The preview reads this list
// alone, so a row present just in drop_view would not reach the text.
inline constexpr std::string_view drop_yaml_list = "掉落表除掉落表外的掉落类型数量几率列表框";
inline constexpr std::string_view drop_add_button = "掉落表除掉落表外的掉落类型数量几率添加按钮";
inline constexpr std::string_view drop_delete_button = "掉落表除掉落表外的掉落类型数量几率删除按钮";
inline constexpr std::string_view drop_clear_button = "掉落表除掉落表外的掉落类型数量几率清空按钮";

// Fixed help texts that no handler reads or writes.
inline constexpr std::array<std::string_view, 4> help_boxes = {
    "掉落表基础掉落表格式编辑框",
    "掉落表作用于施法者本身的条件条件格式编辑框",
    "掉落表作用于施法者本身的条件举例编辑框",
    "掉落表作用于击杀实体的实体的条件举例编辑框",
};

}  // namespace mm::droptable_editor::droptable_names
