/*
 * Ties the code to the controls of the two AI pages by their exact names. The strings are lookup
 * keys, so renaming a control in the layout means changing its string here, while the C++ names
 * can change freely. ai_selector_tables.h gathers the group box, combo box and add button of each
 * availability tag into AiGroup rows, and both pages follow the same pattern of groups, buttons
 * and a pair of lists. The parameter cache exists on the goal page only.
 */
#pragma once

// Control names of the mob pages AI自定义实体的行动 (goals) and AI自定义实体的目标选择 (targets), as
// the window layout spells them.

#include <string_view>

namespace mm::mob_editor::ai_names {

// The tab control that holds both pages; goal_page and target_page are positions in it.
inline constexpr std::string_view mob_pages = "生物实体高级选择夹";
// These numbers depend on the order of the tabs, so inserting or moving a tab before them shifts
// both.
inline constexpr int goal_page = 2;
inline constexpr int target_page = 3;

// Goal page: one group box, combo box and add button per availability tag.
inline constexpr std::string_view goal_all_entities_group = "生物实体_AI自定义实体的行动_所有实体可用_分组框";
// The items of this combo box must stand in the order of ai_goals_all_entities, because the
// selected index is used as the row index. The other combo boxes depend on their own tables in the
// same way.
inline constexpr std::string_view goal_all_entities_combo = "生物实体_AI自定义实体的行动_所有实体可用_组合框";
inline constexpr std::string_view goal_all_entities_add = "生物实体_AI自定义实体的行动_所有实体可用_添加_按钮";
inline constexpr std::string_view goal_creatures_group = "生物实体_AI自定义实体的行动_仅限生物可用_分组框";
inline constexpr std::string_view goal_creatures_combo = "生物实体_AI自定义实体的行动_仅限生物可用_组合框";
inline constexpr std::string_view goal_creatures_add = "生物实体_AI自定义实体的行动_仅限生物可用_添加_按钮";
inline constexpr std::string_view goal_animals_group = "生物实体_AI自定义实体的行动_仅限动物可用_分组框";
// The animal and creeper groups have no goal with several parameters, so their rows in
// ai_goal_groups leave the cache alone.
inline constexpr std::string_view goal_animals_combo = "生物实体_AI自定义实体的行动_仅限动物可用_组合框";
inline constexpr std::string_view goal_animals_add = "生物实体_AI自定义实体的行动_仅限动物可用_添加_按钮";
inline constexpr std::string_view goal_creepers_group = "生物实体_AI自定义实体的行动_仅限苦力怕可用_分组框";
inline constexpr std::string_view goal_creepers_combo = "生物实体_AI自定义实体的行动_仅限苦力怕可用_组合框";
inline constexpr std::string_view goal_creepers_add = "生物实体_AI自定义实体的行动_仅限苦力怕可用_添加_按钮";
// Like the all-entities, creature and piglin groups, this one has goals with several parameters,
// so its row in ai_goal_groups asks for the cache to be emptied first.
inline constexpr std::string_view goal_ranged_group = "生物实体_AI自定义实体的行动_仅限远程攻击方式可用_分组框";
inline constexpr std::string_view goal_ranged_combo = "生物实体_AI自定义实体的行动_仅限远程攻击方式可用_组合框";
inline constexpr std::string_view goal_ranged_add = "生物实体_AI自定义实体的行动_仅限远程攻击方式可用_添加_按钮";
inline constexpr std::string_view goal_piglins_group = "生物实体_AI自定义实体的行动_仅限猪灵与掠夺者可用_分组框";
inline constexpr std::string_view goal_piglins_combo = "生物实体_AI自定义实体的行动_仅限猪灵与掠夺者可用_组合框";
inline constexpr std::string_view goal_piglins_add = "生物实体_AI自定义实体的行动_仅限猪灵与掠夺者可用_添加_按钮";

// The buttons from here on serve the page as a whole, not a single availability tag.
inline constexpr std::string_view goal_delete_button = "生物实体_AI自定义实体的行动_删除_按钮";
inline constexpr std::string_view goal_clear_button = "生物实体_AI自定义实体的行动_清空_按钮";
inline constexpr std::string_view goal_help_button = "生物实体_AI自定义实体的行动_教程网址_按钮";
inline constexpr std::string_view goal_display_group = "生物实体_AI自定义实体的行动_展示_分组框";
inline constexpr std::string_view goal_display_list = "生物实体_AI自定义实体的行动_展示_列表框";
// Differs from the display list's name only by the missing 展示 part, so the two are easy to mix up
// when editing.
inline constexpr std::string_view goal_yaml_list = "生物实体_AI自定义实体的行动_列表框";

// The parameter cache: hidden, without handlers. The goal adders collect the answers of a goal
// with several parameters here; the mob reader uses the same two boxes as scratch space.
inline constexpr std::string_view cache_keys_box = "生物实体_AI自定义实体的行动_缓存_编辑框";
// Since adders and reader share both cache boxes, no text left in them can be relied on after
// either has run.
inline constexpr std::string_view cache_display_box = "生物实体_AI自定义实体的行动_展示缓存_编辑框";

// Target page.
inline constexpr std::string_view target_all_entities_group = "生物实体_AI自定义实体的目标选择_所有实体可用_分组框";
// The target page has the same first tag, 所有实体可用, as the goal page, but separate controls and a
// separate table of rows.
inline constexpr std::string_view target_all_entities_combo = "生物实体_AI自定义实体的目标选择_所有实体可用_组合框";
inline constexpr std::string_view target_all_entities_add = "生物实体_AI自定义实体的目标选择_所有实体可用_添加_按钮";
inline constexpr std::string_view target_faction_group = "生物实体_AI自定义实体的目标选择_拥有阵营的实体可用_分组框";
// The only target group with rows that ask for a parameter, the faction name under key "f".
inline constexpr std::string_view target_faction_combo = "生物实体_AI自定义实体的目标选择_拥有阵营的实体可用_组合框";
inline constexpr std::string_view target_faction_add = "生物实体_AI自定义实体的目标选择_拥有阵营的实体可用_添加_按钮";
inline constexpr std::string_view target_tamed_group = "生物实体_AI自定义实体的目标选择_已驯服实体可用_分组框";
inline constexpr std::string_view target_tamed_combo = "生物实体_AI自定义实体的目标选择_已驯服实体可用_组合框";
inline constexpr std::string_view target_tamed_add = "生物实体_AI自定义实体的目标选择_已驯服实体可用_添加_按钮";

inline constexpr std::string_view target_delete_button = "生物实体_AI自定义实体的目标选择_删除_按钮";
inline constexpr std::string_view target_clear_button = "生物实体_AI自定义实体的目标选择_清空_按钮";
inline constexpr std::string_view target_help_button = "生物实体_AI自定义实体的目标选择_教程网址_按钮";
inline constexpr std::string_view target_display_group = "生物实体_AI自定义实体的目标选择_展示_分组框";
inline constexpr std::string_view target_display_list = "生物实体_AI自定义实体的目标选择_展示_列表框";
// Built like the goal page's YAML list name, with 目标选择 in place of 行动.
inline constexpr std::string_view target_yaml_list = "生物实体_AI自定义实体的目标选择_列表框";

}  // namespace mm::mob_editor::ai_names
