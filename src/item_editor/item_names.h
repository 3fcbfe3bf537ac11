/*
 * Compile-time strings by which the item pages reach their controls: a handler passes one to a
 * window lookup such as combo_box, edit_box or list_box, and the installer passes the same string
 * when it binds an event. Handler and binding meet only through that text, so a changed spelling
 * has to match the control's name in the window. The constants are constexpr so that the tables of
 * item_tables.h can hold them in their own initializers.
 */
#pragma once

// Control names of the item pages. The per-row names of the attribute slots and the hidden flags
// stand in their tables (item_tables.h).

#include <array>
#include <string_view>

namespace mm::item_editor::item_names {

inline constexpr std::string_view item_pages = "物品配置高级选择夹";
// One balloon serves the hover help in item_pages.cpp; it is attached anew to whichever combo is
// hovered.
inline constexpr std::string_view balloon_tip = "气球提示框1";
inline constexpr std::string_view preview_box = "预览配置物品配置预览编辑框";
inline constexpr std::string_view preview_button = "预览配置物品配置预览配置按钮";

// 基础
inline constexpr std::string_view name_box = "物品配置基础内部名编辑框";
// The boxes from name_box to durability_box form the box column of item_base_fields, which fixes
// their writing order and the text around each value. A box added here also needs a row there to
// be bound for changes.
inline constexpr std::string_view id_box = "物品配置基础物品ID编辑框";
inline constexpr std::string_view display_box = "物品配置基础物品显示名编辑框";
inline constexpr std::string_view group_box = "物品配置基础物品所处组编辑框";
inline constexpr std::string_view data_box = "物品配置基础物品特殊值编辑框";
inline constexpr std::string_view model_box = "物品配置基础设置NBT值编辑框";
inline constexpr std::string_view max_enchants_box = "物品配置基础最多附魔次数编辑框";
inline constexpr std::string_view amount_box = "物品配置基础物品给予数量编辑框";
inline constexpr std::string_view durability_box = "物品配置基础物品耐久度编辑框";
// Has no row in item_base_fields, so the installer binds it separately.
inline constexpr std::string_view lore_box = "物品配置设置物品的描述编辑框";

// 物品原版属性
inline constexpr std::string_view attribute_slot_combo = "物品配置物品原版属性槽位名组合框";
// The selected row is used both as the index into attribute_slots and as the page number of
// attribute_display_pages, so all three must keep the same order.
inline constexpr std::string_view attribute_name_combo = "物品配置物品原版属性属性名组合框";
inline constexpr std::string_view attribute_value_box = "物品配置物品原版属性数值编辑框";
inline constexpr std::string_view attribute_add_button = "物品配置物品原版属性添加按钮";
inline constexpr std::string_view attribute_delete_button = "物品配置物品原版属性删除按钮";
inline constexpr std::string_view attribute_clear_button = "物品配置物品原版属性清空按钮";
inline constexpr std::string_view attribute_display_pages = "物品配置物品原版属性列表框高级选择夹";
inline constexpr std::string_view attribute_yaml_pages = "高级选择夹2";

// 物品选项
inline constexpr std::string_view option_yes_no_combo = "物品配置物品选项是或否组合框";
// The radio, not the combo, decides between true and false; the combo only picks the option.
inline constexpr std::string_view option_yes_radio = "物品配置物品选项是或否是单选框";
inline constexpr std::string_view option_no_radio = "物品配置物品选项是或否否单选框";
inline constexpr std::string_view option_yes_no_add_button = "物品配置物品选项是或否添加按钮";
inline constexpr std::string_view option_value_combo = "物品配置物品选项数值组合框";
inline constexpr std::string_view option_value_box = "物品配置物品选项数值编辑框";
inline constexpr std::string_view option_value_add_button = "物品配置物品选项数值添加按钮";
inline constexpr std::string_view player_head_site_button = "物品配置物品选项数值头颅网站按钮";
// Its row indexes dye_colours, and the name found goes to the clipboard, not into the option
// lists.
inline constexpr std::string_view dye_colour_combo = "物品配置物品选项颜色复制组合框";
inline constexpr std::string_view dye_colour_copy_button = "物品配置物品选项颜色复制复制按钮";
// Yes-or-no options and value options share this pair of lists, so the delete and clear buttons
// act on both kinds.
inline constexpr std::string_view option_display_list = "物品配置物品选项展示列表框";
inline constexpr std::string_view option_yaml_list = "物品配置物品选项列表框";
inline constexpr std::string_view option_delete_button = "物品配置物品选项删除按钮";
inline constexpr std::string_view option_clear_button = "物品配置物品选项清空按钮";

// 物品附魔
inline constexpr std::string_view enchant_combo = "物品配置物品附魔附魔名组合框";
inline constexpr std::string_view enchant_level_box = "物品配置物品附魔附魔等级编辑框";
inline constexpr std::string_view enchant_add_button = "物品配置物品附魔附魔等级添加按钮";
inline constexpr std::string_view enchant_delete_button = "物品配置物品附魔删除按钮";
inline constexpr std::string_view enchant_clear_button = "物品配置物品附魔清空按钮";
inline constexpr std::string_view enchant_display_list = "物品配置物品附魔展示列表框";
inline constexpr std::string_view enchant_yaml_list = "物品配置物品附魔列表框";

// 药水瓶与药水箭状态效果
inline constexpr std::string_view potion_combo = "物品配置药水瓶与药水箭状态效果状态效果名组合框";
// An effect is added only when this box and the level box both hold text.
inline constexpr std::string_view potion_duration_box = "物品配置药水瓶与药水箭状态效果持续时间编辑框";
inline constexpr std::string_view potion_level_box = "物品配置药水瓶与药水箭状态效果等级编辑框";
inline constexpr std::string_view potion_add_button = "物品配置药水瓶与药水箭状态效果添加按钮";
inline constexpr std::string_view potion_delete_button = "物品配置药水瓶与药水箭状态效果删除按钮";
inline constexpr std::string_view potion_clear_button = "物品配置药水瓶与药水箭状态效果清空按钮";
inline constexpr std::string_view potion_display_list = "物品配置药水瓶与药水箭状态效果展示列表框";
inline constexpr std::string_view potion_yaml_list = "物品配置药水瓶与药水箭状态效果列表框";
inline constexpr std::string_view potion_help_box = "物品配置药水瓶与药水箭状态效果说明编辑框";

// The labels "提示" beside the fields; the editor window attaches their tips at start.
inline constexpr std::array<std::string_view, 12> tip_labels = {
    "物品配置基础内部名标签",
    "物品配置基础物品ID标签",
    "物品配置基础物品显示名标签",
    "物品配置基础物品所处组标签",
    "物品配置基础物品特殊值标签",
    "物品配置基础设置NBT值标签",
    "物品配置基础最多附魔次数标签",
    "物品配置基础物品给予数量标签",
    "物品配置基础物品耐久度标签",
    "物品配置物品原版属性数值标签",
    "物品配置物品附魔附魔名标签",
    "物品配置药水瓶与药水箭状态效果持续时间标签",
};

}  // namespace mm::item_editor::item_names
