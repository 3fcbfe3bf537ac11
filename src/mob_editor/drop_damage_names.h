/*
 * Names the controls of the drops page and the damage page, and ties each kind of drop input to
 * the edit box that holds it. Controls that other mob code also needs are aliases of mob_names
 * constants, so both sides refer to the same control. Drops are shown in a list view and damage
 * modifiers in a list box, but each has a plain list box for its YAML lines. One array at the end
 * covers both pages.
 */
#pragma once

// Control names of the mob pages 掉落物 and 伤害调整.

#include "editor/drop_kinds.h"
#include "mob_editor/mob_names.h"
#include "ui/control_name.h"

#include <array>

namespace mm::mob_editor::drop_damage_names {

inline constexpr ui::PageControlName mob_pages = mob_names::mob_pages;
inline constexpr int drops_page = 4;
inline constexpr int damage_page = 5;
// Unlike the page controls, its layout name carries no page prefix.
inline constexpr ui::BalloonTipName balloon_tip = "气球提示框1";

// Page 掉落物.
inline constexpr ui::GroupBoxName drop_kind_group = "生物实体_掉落_掉落类型_分组框";
inline constexpr ui::ComboBoxName drop_kind_combo = "生物实体_掉落_掉落类型_组合框";
inline constexpr ui::ButtonName drop_add_button = "生物实体_掉落_添加_按钮";
inline constexpr ui::ButtonName drop_delete_button = "生物实体_掉落_删除_按钮";
inline constexpr ui::ButtonName drop_clear_button = "生物实体_掉落_清空_按钮";
inline constexpr ui::GroupBoxName amount_group = "生物实体_掉落_数量_分组框";
inline constexpr ui::EditBoxName amount_box = "生物实体_掉落_数量_编辑框";
inline constexpr ui::GroupBoxName chance_group = "生物实体_掉落_几率_分组框";
inline constexpr ui::EditBoxName chance_box = "生物实体_掉落_几率_编辑框";
inline constexpr ui::LabelName chance_label = "生物实体_掉落物_标签";
inline constexpr ui::GroupBoxName name_group = "生物实体_掉落_物品名内部名_分组框";
inline constexpr ui::EditBoxName name_box = "生物实体_掉落_物品名内部名_编辑框";
inline constexpr ui::GroupBoxName id_group = "生物实体_掉落_物品类型物品ID_分组框";
inline constexpr ui::EditBoxName id_box = "生物实体_掉落_物品类型物品ID_编辑框";
inline constexpr ui::GroupBoxName command_group = "生物实体_掉落_指令_分组框";
inline constexpr ui::EditBoxName command_box = "生物实体_掉落_指令_编辑框";
inline constexpr ui::GroupBoxName drops_group = "生物实体_掉落_展示_分组框";
// An alias, as is the YAML list below: a rename belongs in mob_names, and this header follows.
inline constexpr ui::ListViewName drops_view = mob_names::drops_display_view;
inline constexpr ui::ListBoxName drops_yaml_list = mob_names::drops_yaml_list;

// The edit box of every drop input.
struct DropInputBox {
    // Each entry carries its own input kind, so a box can be found by kind without relying on the
    // entry's position.
    editor::DropInput input;
    ui::EditBoxName box;
};

// Each of the five kinds listed has exactly one box. A further kind needs an entry here and a
// larger size. The outer braces are for the array, the second pair for its inner storage.
inline constexpr std::array<DropInputBox, 5> drop_input_boxes {{
    {editor::DropInput::Command, command_box},
    {editor::DropInput::Id, id_box},
    {editor::DropInput::Name, name_box},
    {editor::DropInput::Amount, amount_box},
    {editor::DropInput::Chance, chance_box},
}};

// Page 伤害调整.
inline constexpr ui::GroupBoxName damage_group = "生物实体_伤害调整_分组框";
// The item index is the row in damage_causes, so the two must stay in the same order. Item 10 is
// FALL; with the factor 0.5 its YAML line begins "  - FALL 0.5", followed by the comment with the
// row's label.
inline constexpr ui::ComboBoxName damage_combo = "生物实体_伤害调整_伤害调整_组合框";
inline constexpr ui::ButtonName damage_add_button = "生物实体_伤害调整_伤害调整_添加_按钮";
inline constexpr ui::ButtonName damage_delete_button = "生物实体_伤害调整_伤害调整_删除_按钮";
inline constexpr ui::ButtonName damage_clear_button = "生物实体_伤害调整_伤害调整_清空_按钮";
inline constexpr ui::LabelName damage_tip_label = mob_names::damage_tip_label;
// Takes the "[label] [数值: factor] " lines, while damage_yaml_list takes the "  - cause factor"
// form of the same modifiers.
inline constexpr ui::ListBoxName damage_display_list = mob_names::damage_display_list;
inline constexpr ui::ListBoxName damage_yaml_list = mob_names::damage_yaml_list;

// Every name above, for the check against the window layout.
inline constexpr std::array<ui::AnyName, 29> all_names = {
    mob_pages,
    balloon_tip,
    drop_kind_group,
    drop_kind_combo,
    drop_add_button,
    drop_delete_button,
    drop_clear_button,
    amount_group,
    amount_box,
    chance_group,
    chance_box,
    chance_label,
    name_group,
    name_box,
    id_group,
    id_box,
    command_group,
    command_box,
    drops_group,
    drops_view,
    drops_yaml_list,
    damage_group,
    damage_combo,
    damage_add_button,
    damage_delete_button,
    damage_clear_button,
    damage_tip_label,
    damage_display_list,
    damage_yaml_list,
};

}  // namespace mm::mob_editor::drop_damage_names
