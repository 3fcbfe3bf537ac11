#pragma once

// Control names of the mob pages 掉落物 and 伤害调整.

#include "editor/drop_kinds.h"
#include "mob_editor/mob_names.h"

#include <array>
#include <string_view>

namespace mm::mob_editor::drop_damage_names {

inline constexpr std::string_view mob_pages = "生物实体高级选择夹";
inline constexpr int drops_page = 4;
inline constexpr int damage_page = 5;
inline constexpr std::string_view balloon_tip = "气球提示框1";

// Page 掉落物.
inline constexpr std::string_view drop_kind_group = "生物实体_掉落_掉落类型_分组框";
inline constexpr std::string_view drop_kind_combo = "生物实体_掉落_掉落类型_组合框";
inline constexpr std::string_view drop_add_button = "生物实体_掉落_添加_按钮";
inline constexpr std::string_view drop_delete_button = "生物实体_掉落_删除_按钮";
inline constexpr std::string_view drop_clear_button = "生物实体_掉落_清空_按钮";
inline constexpr std::string_view amount_group = "生物实体_掉落_数量_分组框";
inline constexpr std::string_view amount_box = "生物实体_掉落_数量_编辑框";
inline constexpr std::string_view chance_group = "生物实体_掉落_几率_分组框";
inline constexpr std::string_view chance_box = "生物实体_掉落_几率_编辑框";
inline constexpr std::string_view chance_label = "生物实体_掉落物_标签";
inline constexpr std::string_view name_group = "生物实体_掉落_物品名内部名_分组框";
inline constexpr std::string_view name_box = "生物实体_掉落_物品名内部名_编辑框";
inline constexpr std::string_view id_group = "生物实体_掉落_物品类型物品ID_分组框";
inline constexpr std::string_view id_box = "生物实体_掉落_物品类型物品ID_编辑框";
inline constexpr std::string_view command_group = "生物实体_掉落_指令_分组框";
inline constexpr std::string_view command_box = "生物实体_掉落_指令_编辑框";
inline constexpr std::string_view drops_group = "生物实体_掉落_展示_分组框";
inline constexpr std::string_view drops_view = mob_names::drops_display_view;
inline constexpr std::string_view drops_yaml_list = mob_names::drops_yaml_list;

// The edit box of every drop input.
struct DropInputBox {
    editor::DropInput input;
    std::string_view box;
};

inline constexpr std::array<DropInputBox, 5> drop_input_boxes {{
    {editor::DropInput::Command, command_box},
    {editor::DropInput::Id, id_box},
    {editor::DropInput::Name, name_box},
    {editor::DropInput::Amount, amount_box},
    {editor::DropInput::Chance, chance_box},
}};

// Page 伤害调整.
inline constexpr std::string_view damage_group = "生物实体_伤害调整_分组框";
inline constexpr std::string_view damage_combo = "生物实体_伤害调整_伤害调整_组合框";
inline constexpr std::string_view damage_add_button = "生物实体_伤害调整_伤害调整_添加_按钮";
inline constexpr std::string_view damage_delete_button = "生物实体_伤害调整_伤害调整_删除_按钮";
inline constexpr std::string_view damage_clear_button = "生物实体_伤害调整_伤害调整_清空_按钮";
inline constexpr std::string_view damage_tip_label = mob_names::damage_tip_label;
inline constexpr std::string_view damage_display_list = mob_names::damage_display_list;
inline constexpr std::string_view damage_yaml_list = mob_names::damage_yaml_list;

}  // namespace mm::mob_editor::drop_damage_names
