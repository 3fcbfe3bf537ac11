/*
 * Gives the controls of the drop-table pages typed constants, so that handlers, reader and writer
 * reach a control by the same name. The strings are lookup keys and must match the layout
 * character for character. A new constant also belongs in all_names, whose size is written out and
 * has to grow with it; the help boxes are kept in an array of their own.
 */
#pragma once

// Control names of the drop-table pages and of their preview page.

#include "ui/control_name.h"

#include <array>

namespace mm::droptable_editor::droptable_names {

inline constexpr ui::PageControlName droptable_pages {"掉落表高级选择夹"};
// Handed to the drop entry, which uses it for the tips of both the amount and the chance box.
inline constexpr ui::BalloonTipName balloon_tip {"气球提示框1"};
// Output of refresh_droptable_preview, which replaces the whole text on each rebuild.
inline constexpr ui::EditBoxName preview_box {"预览配置掉落表预览编辑框"};
inline constexpr ui::ButtonName preview_button {"预览配置掉落表预览配置按钮"};

// 基础
inline constexpr ui::EditBoxName name_box {"掉落表基础掉落表内部名编辑框"};
// A count of 3 is written as "  TotalItems: 3  #[随机掉落物数量]***"; an empty box writes no line.
inline constexpr ui::EditBoxName total_items_box {"掉落表基础随机掉落物数量编辑框"};
inline constexpr ui::EditBoxName max_items_box {"掉落表基础掉落物的最大数量编辑框"};
inline constexpr ui::EditBoxName min_items_box {"掉落表基础掉落物的最小数量编辑框"};
inline constexpr ui::EditBoxName bonus_level_items_box {"掉落表基础每行掉落数量被乘以的掉落数量等级调整值编辑框"};
inline constexpr ui::EditBoxName bonus_luck_items_box {"掉落表基础每行掉落数量被乘以的击杀者幸运调整值编辑框"};

// 作用于施法者本身的条件
inline constexpr ui::EditBoxName caster_condition_box {"掉落表作用于施法者本身的条件编辑框"};
// Holds bare conditions. An item "day" gets its lead and tag only in the text: "  - day
// #[作用于施法者本身的条件]***".
inline constexpr ui::ListBoxName caster_condition_list {"掉落表作用于施法者本身的条件展示列表框"};
inline constexpr ui::ButtonName caster_condition_add_button {"掉落表作用于施法者本身的条件添加按钮"};
inline constexpr ui::ButtonName caster_condition_delete_button {"掉落表作用于施法者本身的条件删除按钮"};
inline constexpr ui::ButtonName caster_condition_clear_button {"掉落表作用于施法者本身的条件清空按钮"};
// Opens the conditions web page and changes no control.
inline constexpr ui::ButtonName conditions_help_button {"掉落表作用于施法者本身的条件条件网址按钮"};

// 作用于击杀实体的实体的条件
inline constexpr ui::EditBoxName trigger_condition_box {"掉落表作用于击杀实体的实体的条件编辑框"};
// Written as a section of its own, TriggerConditions, after the caster conditions.
inline constexpr ui::ListBoxName trigger_condition_list {"掉落表作用于击杀实体的实体的条件展示列表框"};
inline constexpr ui::ButtonName trigger_condition_add_button {"掉落表作用于击杀实体的实体的条件添加按钮"};
inline constexpr ui::ButtonName trigger_condition_delete_button {"掉落表作用于击杀实体的实体的条件删除按钮"};
inline constexpr ui::ButtonName trigger_condition_clear_button {"掉落表作用于击杀实体的实体的条件清空按钮"};

// 除掉落表外的掉落类型数量几率
inline constexpr ui::ComboBoxName drop_kind_combo {"掉落表除掉落表外的掉落类型数量几率掉落类型组合框"};
// Needed for every drop kind, like the chance, so an add with this box empty appends nothing.
inline constexpr ui::EditBoxName drop_amount_box {"掉落表除掉落表外的掉落类型数量几率数量编辑框"};
inline constexpr ui::EditBoxName drop_chance_box {"掉落表除掉落表外的掉落类型数量几率几率编辑框"};
// Shown only for kinds that use a name, as the id and command boxes are for theirs; hidden text
// stays in the box.
inline constexpr ui::EditBoxName drop_name_box {"掉落表除掉落表外的掉落类型数量几率物品名内部名编辑框"};
inline constexpr ui::EditBoxName drop_id_box {"掉落表除掉落表外的掉落类型数量几率物品类型物品ID编辑框"};
inline constexpr ui::EditBoxName drop_command_box {"掉落表除掉落表外的掉落类型数量几率指令编辑框"};
// Follows the chance box: 0.25 typed there shows as 25%.
inline constexpr ui::LabelName drop_chance_label {"掉落表_除掉落表外的掉落类型数量几率_标签"};
// For display only: the text writer does not read these rows.
inline constexpr ui::ListViewName drop_view {"掉落表除掉落表外的掉落类型数量几率展示超级列表框"};
// Holds the finished drop lines and is the sole source of the Drops section, so it must stay in
// step with the rows of drop_view.
inline constexpr ui::ListBoxName drop_yaml_list {"掉落表除掉落表外的掉落类型数量几率列表框"};
inline constexpr ui::ButtonName drop_add_button {"掉落表除掉落表外的掉落类型数量几率添加按钮"};
inline constexpr ui::ButtonName drop_delete_button {"掉落表除掉落表外的掉落类型数量几率删除按钮"};
inline constexpr ui::ButtonName drop_clear_button {"掉落表除掉落表外的掉落类型数量几率清空按钮"};

// Fixed help texts that no handler reads or writes.
inline constexpr std::array<ui::EditBoxName, 4> help_boxes = {
    "掉落表基础掉落表格式编辑框",
    "掉落表作用于施法者本身的条件条件格式编辑框",
    "掉落表作用于施法者本身的条件举例编辑框",
    "掉落表作用于击杀实体的实体的条件举例编辑框",
};

// Every single name above, so that a test can check them against the layout.
inline constexpr std::array<ui::AnyName, 33> all_names = {
    droptable_pages,
    balloon_tip,
    preview_box,
    preview_button,
    name_box,
    total_items_box,
    max_items_box,
    min_items_box,
    bonus_level_items_box,
    bonus_luck_items_box,
    caster_condition_box,
    caster_condition_list,
    caster_condition_add_button,
    caster_condition_delete_button,
    caster_condition_clear_button,
    conditions_help_button,
    trigger_condition_box,
    trigger_condition_list,
    trigger_condition_add_button,
    trigger_condition_delete_button,
    trigger_condition_clear_button,
    drop_kind_combo,
    drop_amount_box,
    drop_chance_box,
    drop_name_box,
    drop_id_box,
    drop_command_box,
    drop_chance_label,
    drop_view,
    drop_yaml_list,
    drop_add_button,
    drop_delete_button,
    drop_clear_button,
};

}  // namespace mm::droptable_editor::droptable_names
