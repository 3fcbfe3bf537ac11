/*
 * Gives the controls of the two AI pages compile-time names, typed by control kind, so that code
 * for these pages need not repeat the layout's strings. The group tables in ai_selector_tables.h
 * join each tag's group box, combo box and add button with the rows the combo offers. Results go
 * to a display list and a YAML list per page. The arrays at the end gather each page's names and
 * must grow with the constants.
 */
#pragma once

// Control names of the mob pages AI自定义实体的行动 (goals) and AI自定义实体的目标选择 (targets), as
// the window layout spells them.

#include "mob_editor/mob_names.h"
#include "ui/control_name.h"

#include <array>

namespace mm::mob_editor::ai_names {

// An alias of the shared page control, so its layout name is spelled in one place. It is in
// neither of the arrays below.
inline constexpr ui::PageControlName mob_pages = mob_names::mob_pages;
// Pages of mob_pages; drop_damage_names.h continues the numbering with 4 and 5, so moving a page
// in the layout affects both headers.
inline constexpr int goal_page = 2;
inline constexpr int target_page = 3;

// Goal page: one group box, combo box and add button per availability tag.
inline constexpr ui::GroupBoxName goal_all_entities_group = "生物实体_AI自定义实体的行动_所有实体可用_分组框";
// The item index selects the row in ai_goals_all_entities, so items and rows must keep the same
// order. Item 4 is lookatplayers, which asks for r; the answer 5 gives the entry
// "lookatplayers{r=5}".
inline constexpr ui::ComboBoxName goal_all_entities_combo = "生物实体_AI自定义实体的行动_所有实体可用_组合框";
inline constexpr ui::ButtonName goal_all_entities_add = "生物实体_AI自定义实体的行动_所有实体可用_添加_按钮";
inline constexpr ui::GroupBoxName goal_creatures_group = "生物实体_AI自定义实体的行动_仅限生物可用_分组框";
// Rows 21 and 22, patrol and gotolocation, are the only goals of shape AfterBlank: their value
// follows the key after a blank, without braces or a parameter key.
inline constexpr ui::ComboBoxName goal_creatures_combo = "生物实体_AI自定义实体的行动_仅限生物可用_组合框";
inline constexpr ui::ButtonName goal_creatures_add = "生物实体_AI自定义实体的行动_仅限生物可用_添加_按钮";
inline constexpr ui::GroupBoxName goal_animals_group = "生物实体_AI自定义实体的行动_仅限动物可用_分组框";
inline constexpr ui::ComboBoxName goal_animals_combo = "生物实体_AI自定义实体的行动_仅限动物可用_组合框";
inline constexpr ui::ButtonName goal_animals_add = "生物实体_AI自定义实体的行动_仅限动物可用_添加_按钮";
inline constexpr ui::GroupBoxName goal_creepers_group = "生物实体_AI自定义实体的行动_仅限苦力怕可用_分组框";
inline constexpr ui::ComboBoxName goal_creepers_combo = "生物实体_AI自定义实体的行动_仅限苦力怕可用_组合框";
inline constexpr ui::ButtonName goal_creepers_add = "生物实体_AI自定义实体的行动_仅限苦力怕可用_添加_按钮";
inline constexpr ui::GroupBoxName goal_ranged_group = "生物实体_AI自定义实体的行动_仅限远程攻击方式可用_分组框";
// The two rows differ in what they ask: rangedattack takes four parameters, bowattack the same
// ones without attackspeedmax.
inline constexpr ui::ComboBoxName goal_ranged_combo = "生物实体_AI自定义实体的行动_仅限远程攻击方式可用_组合框";
inline constexpr ui::ButtonName goal_ranged_add = "生物实体_AI自定义实体的行动_仅限远程攻击方式可用_添加_按钮";
inline constexpr ui::GroupBoxName goal_piglins_group = "生物实体_AI自定义实体的行动_仅限猪灵与掠夺者可用_分组框";
inline constexpr ui::ComboBoxName goal_piglins_combo = "生物实体_AI自定义实体的行动_仅限猪灵与掠夺者可用_组合框";
inline constexpr ui::ButtonName goal_piglins_add = "生物实体_AI自定义实体的行动_仅限猪灵与掠夺者可用_添加_按钮";

inline constexpr ui::ButtonName goal_delete_button = "生物实体_AI自定义实体的行动_删除_按钮";
inline constexpr ui::ButtonName goal_clear_button = "生物实体_AI自定义实体的行动_清空_按钮";
inline constexpr ui::ButtonName goal_help_button = "生物实体_AI自定义实体的行动_教程网址_按钮";
inline constexpr ui::GroupBoxName goal_display_group = "生物实体_AI自定义实体的行动_展示_分组框";
// Holds the readable form of the goals, "[label] ... [tag]"; goal_yaml_list is for the matching "
// - key" lines that make up the section.
inline constexpr ui::ListBoxName goal_display_list = "生物实体_AI自定义实体的行动_展示_列表框";
inline constexpr ui::ListBoxName goal_yaml_list = "生物实体_AI自定义实体的行动_列表框";

// The parameter cache: hidden, without handlers. The goal adders collect the answers of a goal
// with several parameters here; the mob reader uses the same two boxes as scratch space.
inline constexpr ui::EditBoxName cache_keys_box = "生物实体_AI自定义实体的行动_缓存_编辑框";
// Both cache boxes are shared by all goal groups, so old answers could leak into a new entry. The
// four groups with a SeveralParameters row therefore set empties_cache; the animal and creeper
// groups have no such row and leave it false.
inline constexpr ui::EditBoxName cache_display_box = "生物实体_AI自定义实体的行动_展示缓存_编辑框";

// Target page.
inline constexpr ui::GroupBoxName target_all_entities_group = "生物实体_AI自定义实体的目标选择_所有实体可用_分组框";
inline constexpr ui::ComboBoxName target_all_entities_combo = "生物实体_AI自定义实体的目标选择_所有实体可用_组合框";
inline constexpr ui::ButtonName target_all_entities_add = "生物实体_AI自定义实体的目标选择_所有实体可用_添加_按钮";
inline constexpr ui::GroupBoxName target_faction_group = "生物实体_AI自定义实体的目标选择_拥有阵营的实体可用_分组框";
// Rows 3 and 4, SpecificFaction and SpecificFactionMonsters, are the only target selectors that
// ask for a parameter, the faction f. No target group uses the cache boxes.
inline constexpr ui::ComboBoxName target_faction_combo = "生物实体_AI自定义实体的目标选择_拥有阵营的实体可用_组合框";
inline constexpr ui::ButtonName target_faction_add = "生物实体_AI自定义实体的目标选择_拥有阵营的实体可用_添加_按钮";
inline constexpr ui::GroupBoxName target_tamed_group = "生物实体_AI自定义实体的目标选择_已驯服实体可用_分组框";
inline constexpr ui::ComboBoxName target_tamed_combo = "生物实体_AI自定义实体的目标选择_已驯服实体可用_组合框";
inline constexpr ui::ButtonName target_tamed_add = "生物实体_AI自定义实体的目标选择_已驯服实体可用_添加_按钮";

inline constexpr ui::ButtonName target_delete_button = "生物实体_AI自定义实体的目标选择_删除_按钮";
inline constexpr ui::ButtonName target_clear_button = "生物实体_AI自定义实体的目标选择_清空_按钮";
inline constexpr ui::ButtonName target_help_button = "生物实体_AI自定义实体的目标选择_教程网址_按钮";
inline constexpr ui::GroupBoxName target_display_group = "生物实体_AI自定义实体的目标选择_展示_分组框";
inline constexpr ui::ListBoxName target_display_list = "生物实体_AI自定义实体的目标选择_展示_列表框";
inline constexpr ui::ListBoxName target_yaml_list = "生物实体_AI自定义实体的目标选择_列表框";

// The names of each page, for the check against the window layout.
inline constexpr std::array<ui::AnyName, 26> goal_page_names = {
    goal_all_entities_group,
    goal_all_entities_combo,
    goal_all_entities_add,
    goal_creatures_group,
    goal_creatures_combo,
    goal_creatures_add,
    goal_animals_group,
    goal_animals_combo,
    goal_animals_add,
    goal_creepers_group,
    goal_creepers_combo,
    goal_creepers_add,
    goal_ranged_group,
    goal_ranged_combo,
    goal_ranged_add,
    goal_piglins_group,
    goal_piglins_combo,
    goal_piglins_add,
    goal_delete_button,
    goal_clear_button,
    goal_help_button,
    goal_display_group,
    goal_display_list,
    goal_yaml_list,
    cache_keys_box,
    cache_display_box,
};
// The size is written out, so a new target control needs its entry here and a higher count: three
// groups of three, three buttons, then the display group and its two lists make 15.
inline constexpr std::array<ui::AnyName, 15> target_page_names = {
    target_all_entities_group,
    target_all_entities_combo,
    target_all_entities_add,
    target_faction_group,
    target_faction_combo,
    target_faction_add,
    target_tamed_group,
    target_tamed_combo,
    target_tamed_add,
    target_delete_button,
    target_clear_button,
    target_help_button,
    target_display_group,
    target_display_list,
    target_yaml_list,
};

}  // namespace mm::mob_editor::ai_names
