/*
 * Gives each single control of the item pages one typed constant, so that the tables, the event
 * handlers and the reader reach the same control through the same text. item_tables.h builds its
 * base field rows from the edit box names, item_pages.cpp binds events to the controls, and
 * item_reader.cpp empties and refills the same boxes. The texts are lookup keys and must match the
 * layout character for character. A new constant also needs an entry in all_names and a larger
 * array size there, or the check against the layout passes it by.
 */
#pragma once

// Control names of the item pages. The per-row names of the attribute slots and the hidden flags
// stand in their tables (item_tables.h).

#include "ui/control_name.h"

#include <array>

namespace mm::item_editor::item_names {

inline constexpr ui::PageControlName item_pages {"物品配置高级选择夹"};
// One balloon control serves all the hover tips of item_pages.cpp; attach_tip hands it the hovered
// control and the text each time.
inline constexpr ui::BalloonTipName balloon_tip {"气球提示框1"};
inline constexpr ui::EditBoxName preview_box {"预览配置物品配置预览编辑框"};
inline constexpr ui::ButtonName preview_button {"预览配置物品配置预览配置按钮"};

// 基础
inline constexpr ui::EditBoxName name_box {"物品配置基础内部名编辑框"};
inline constexpr ui::EditBoxName id_box {"物品配置基础物品ID编辑框"};
// The typed text ends up between single quotes: Sword is written as "  Display: 'Sword'" before
// the comment tag.
inline constexpr ui::EditBoxName display_box {"物品配置基础物品显示名编辑框"};
inline constexpr ui::EditBoxName group_box {"物品配置基础物品所处组编辑框"};
inline constexpr ui::EditBoxName data_box {"物品配置基础物品特殊值编辑框"};
inline constexpr ui::EditBoxName model_box {"物品配置基础设置NBT值编辑框"};
inline constexpr ui::EditBoxName max_enchants_box {"物品配置基础最多附魔次数编辑框"};
inline constexpr ui::EditBoxName amount_box {"物品配置基础物品给予数量编辑框"};
inline constexpr ui::EditBoxName durability_box {"物品配置基础物品耐久度编辑框"};
// Holds one lore line per text line. It has no row in item_base_fields, so binding, resetting and
// reading each name it separately.
inline constexpr ui::EditBoxName lore_box {"物品配置设置物品的描述编辑框"};

// 物品原版属性
inline constexpr ui::ComboBoxName attribute_slot_combo {"物品配置物品原版属性槽位名组合框"};
inline constexpr ui::ComboBoxName attribute_name_combo {"物品配置物品原版属性属性名组合框"};
// One box serves every slot; the slot combo decides which slot's lists receive the value.
inline constexpr ui::EditBoxName attribute_value_box {"物品配置物品原版属性数值编辑框"};
inline constexpr ui::ButtonName attribute_add_button {"物品配置物品原版属性添加按钮"};
inline constexpr ui::ButtonName attribute_delete_button {"物品配置物品原版属性删除按钮"};
inline constexpr ui::ButtonName attribute_clear_button {"物品配置物品原版属性清空按钮"};
// Its page index is the row index of attribute_slots, so the order of the pages must follow that
// table.
inline constexpr ui::PageControlName attribute_display_pages {"物品配置物品原版属性列表框高级选择夹"};
inline constexpr ui::PageControlName attribute_yaml_pages {"高级选择夹2"};

// 物品选项
inline constexpr ui::ComboBoxName option_yes_no_combo {"物品配置物品选项是或否组合框"};
// The two radios are read one by one by the add handler; with neither checked, no option line is
// added.
inline constexpr ui::RadioBoxName option_yes_radio {"物品配置物品选项是或否是单选框"};
inline constexpr ui::RadioBoxName option_no_radio {"物品配置物品选项是或否否单选框"};
inline constexpr ui::ButtonName option_yes_no_add_button {"物品配置物品选项是或否添加按钮"};
inline constexpr ui::ComboBoxName option_value_combo {"物品配置物品选项数值组合框"};
inline constexpr ui::EditBoxName option_value_box {"物品配置物品选项数值编辑框"};
inline constexpr ui::ButtonName option_value_add_button {"物品配置物品选项数值添加按钮"};
inline constexpr ui::ButtonName player_head_site_button {"物品配置物品选项数值头颅网站按钮"};
// Offers the colours by label, while the copy button puts the name of the same row on the
// clipboard.
inline constexpr ui::ComboBoxName dye_colour_combo {"物品配置物品选项颜色复制组合框"};
inline constexpr ui::ButtonName dye_colour_copy_button {"物品配置物品选项颜色复制复制按钮"};
inline constexpr ui::ListBoxName option_display_list {"物品配置物品选项展示列表框"};
// Partner of option_display_list: an added option puts its YAML line here and its readable line
// there. Yes-or-no options and value options share this pair.
inline constexpr ui::ListBoxName option_yaml_list {"物品配置物品选项列表框"};
inline constexpr ui::ButtonName option_delete_button {"物品配置物品选项删除按钮"};
inline constexpr ui::ButtonName option_clear_button {"物品配置物品选项清空按钮"};

// 物品附魔
inline constexpr ui::ComboBoxName enchant_combo {"物品配置物品附魔附魔名组合框"};
inline constexpr ui::EditBoxName enchant_level_box {"物品配置物品附魔附魔等级编辑框"};
inline constexpr ui::ButtonName enchant_add_button {"物品配置物品附魔附魔等级添加按钮"};
inline constexpr ui::ButtonName enchant_delete_button {"物品配置物品附魔删除按钮"};
inline constexpr ui::ButtonName enchant_clear_button {"物品配置物品附魔清空按钮"};
inline constexpr ui::ListBoxName enchant_display_list {"物品配置物品附魔展示列表框"};
inline constexpr ui::ListBoxName enchant_yaml_list {"物品配置物品附魔列表框"};

// 药水瓶与药水箭状态效果
inline constexpr ui::ComboBoxName potion_combo {"物品配置药水瓶与药水箭状态效果状态效果名组合框"};
inline constexpr ui::EditBoxName potion_duration_box {"物品配置药水瓶与药水箭状态效果持续时间编辑框"};
// Needed together with the duration: if either box is empty, no effect is added.
inline constexpr ui::EditBoxName potion_level_box {"物品配置药水瓶与药水箭状态效果等级编辑框"};
inline constexpr ui::ButtonName potion_add_button {"物品配置药水瓶与药水箭状态效果添加按钮"};
inline constexpr ui::ButtonName potion_delete_button {"物品配置药水瓶与药水箭状态效果删除按钮"};
inline constexpr ui::ButtonName potion_clear_button {"物品配置药水瓶与药水箭状态效果清空按钮"};
inline constexpr ui::ListBoxName potion_display_list {"物品配置药水瓶与药水箭状态效果展示列表框"};
inline constexpr ui::ListBoxName potion_yaml_list {"物品配置药水瓶与药水箭状态效果列表框"};
inline constexpr ui::EditBoxName potion_help_box {"物品配置药水瓶与药水箭状态效果说明编辑框"};

// The labels "提示" beside the fields; the editor window attaches their tips at start.
inline constexpr std::array<ui::LabelName, 12> tip_labels = {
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

// Every single name above, so that a test can check them against the layout.
inline constexpr std::array<ui::AnyName, 52> all_names = {
    item_pages,
    balloon_tip,
    preview_box,
    preview_button,
    name_box,
    id_box,
    display_box,
    group_box,
    data_box,
    model_box,
    max_enchants_box,
    amount_box,
    durability_box,
    lore_box,
    attribute_slot_combo,
    attribute_name_combo,
    attribute_value_box,
    attribute_add_button,
    attribute_delete_button,
    attribute_clear_button,
    attribute_display_pages,
    attribute_yaml_pages,
    option_yes_no_combo,
    option_yes_radio,
    option_no_radio,
    option_yes_no_add_button,
    option_value_combo,
    option_value_box,
    option_value_add_button,
    player_head_site_button,
    dye_colour_combo,
    dye_colour_copy_button,
    option_display_list,
    option_yaml_list,
    option_delete_button,
    option_clear_button,
    enchant_combo,
    enchant_level_box,
    enchant_add_button,
    enchant_delete_button,
    enchant_clear_button,
    enchant_display_list,
    enchant_yaml_list,
    potion_combo,
    potion_duration_box,
    potion_level_box,
    potion_add_button,
    potion_delete_button,
    potion_clear_button,
    potion_display_list,
    potion_yaml_list,
    potion_help_box,
};

}  // namespace mm::item_editor::item_names
