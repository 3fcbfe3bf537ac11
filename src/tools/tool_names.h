/*
 * Gives each control name a symbol, so that a typing error in code stops the compile instead of
 * producing a name that matches no control. Controls are reached by these strings:
 * install_tool_pages() binds the buttons by name, and the picker table uses the names to find its
 * combo boxes. The spelling, underscores and letter case included, has to change together with the
 * layout. The names don't follow one pattern throughout, so they are written out in full and not
 * assembled from parts.
 */
#pragma once

// Control names of the command pages (main page 指令) and the placeholder pages (main page 占位符),
// as the window layout spells them.

#include <string_view>

namespace mm::tools::tool_names {

// These three differ only in their first word, so a mix-up still gives the valid name of another
// control.
inline constexpr std::string_view main_pages = "整体高级选择夹";
inline constexpr std::string_view command_pages = "指令高级选择夹";
inline constexpr std::string_view placeholder_pages = "占位符高级选择夹";

// Shared by every command builder.
inline constexpr std::string_view command_preview = "预览配置指令预览编辑框";
// Has underscores between its parts where command_preview has none, so neither name can be derived
// from the other.
inline constexpr std::string_view command_copy_button = "预览配置_指令_复制_按钮";
inline constexpr std::string_view command_scratch = "指令_指令暂存_编辑框";

// The pages built from a combo box and input boxes.
inline constexpr std::string_view general_group = "指令_整体命令_分组框";
inline constexpr std::string_view general_combo = "指令_整体命令_组合框";
inline constexpr std::string_view general_button = "指令_整体命令_生成_按钮";
inline constexpr std::string_view item_group = "指令_物品命令_分组框";
inline constexpr std::string_view item_combo = "指令_物品命令_组合框";
inline constexpr std::string_view item_button = "指令_物品命令_生成_按钮";
inline constexpr std::string_view mob_group = "指令_实体命令_分组框";
inline constexpr std::string_view mob_combo = "指令_实体命令_组合框";
inline constexpr std::string_view mob_button = "指令_实体命令_生成_按钮";
// Begins like the mob names, with 实体, and goes on with 生成蛋; only the whole name tells the two sets
// apart.
inline constexpr std::string_view egg_group = "指令_实体生成蛋命令_分组框";
inline constexpr std::string_view egg_combo = "指令_实体生成蛋命令_组合框";
inline constexpr std::string_view egg_button = "指令_实体生成蛋命令_生成_按钮";
inline constexpr std::string_view debug_group = "指令_调试命令_分组框";
inline constexpr std::string_view debug_combo = "指令_调试命令_组合框";
inline constexpr std::string_view debug_button = "指令_调试命令_生成_按钮";

// Page 定点生成命令.
inline constexpr std::string_view spawner_group = "指令_定点生成命令_用到生成点名或组名_分组框";
// The repeated 定点生成命令 is intended: first the page, then the field on it. This is the one control
// that install_tool_pages() binds for a selection and not for a click.
inline constexpr std::string_view spawner_command_combo = "指令_定点生成命令_定点生成命令_组合框";
// Differs from spawner_group only by the missing 用到.
inline constexpr std::string_view spawner_name_group = "指令_定点生成命令_生成点名或组名_分组框";
inline constexpr std::string_view spawner_name_box = "指令_定点生成命令_生成点名或组名_编辑框";
// The condition fields come in three pairs of group box and edit box, told apart by 条件名, 条件值 and
// 条件活动.
inline constexpr std::string_view condition_name_group = "指令_定点生成命令_条件名_分组框";
inline constexpr std::string_view condition_name_box = "指令_定点生成命令_条件名_编辑框";
inline constexpr std::string_view condition_value_group = "指令_定点生成命令_条件值_分组框";
inline constexpr std::string_view condition_value_box = "指令_定点生成命令_条件值_编辑框";
inline constexpr std::string_view condition_action_group = "指令_定点生成命令_条件活动_分组框";
inline constexpr std::string_view condition_action_box = "指令_定点生成命令_条件活动_编辑框";
inline constexpr std::string_view mob_name_group = "指令_定点生成命令_Mythicmobs实体名_分组框";
inline constexpr std::string_view mob_name_box = "指令_定点生成命令_Mythicmobs实体名_编辑框";
inline constexpr std::string_view option_group = "指令_定点生成命令_选项_分组框";
inline constexpr std::string_view option_combo = "指令_定点生成命令_选项_组合框";
// Contains the same 生成点名或组名 as the name box, though it is the build button of the page.
inline constexpr std::string_view spawner_build_button = "指令_定点生成命令_生成点名或组名_生成_按钮";
inline constexpr std::string_view spawner_help_button = "指令_定点生成命令_打开网址_按钮";

// Page 特殊字符 of the placeholder pages: one group box, combo box and copy button per picker.
inline constexpr std::string_view special_char_group = "占位符_特殊字符_分组框";
// The first picker has just the page's prefix, while the other seven add a part of their own after
// it, such as 颜色代码.
inline constexpr std::string_view special_char_combo = "占位符_特殊字符_组合框";
inline constexpr std::string_view special_char_button = "占位符_特殊字符_复制_按钮";
inline constexpr std::string_view color_code_group = "占位符_特殊字符_颜色代码_分组框";
inline constexpr std::string_view color_code_combo = "占位符_特殊字符_颜色代码_组合框";
inline constexpr std::string_view color_code_button = "占位符_特殊字符_颜色代码_复制_按钮";
inline constexpr std::string_view caster_group = "占位符_特殊字符_施法者占位符_分组框";
inline constexpr std::string_view caster_combo = "占位符_特殊字符_施法者占位符_组合框";
inline constexpr std::string_view caster_button = "占位符_特殊字符_施法者占位符_复制_按钮";
inline constexpr std::string_view skill_group = "占位符_特殊字符_技能内部占位符_分组框";
inline constexpr std::string_view skill_combo = "占位符_特殊字符_技能内部占位符_组合框";
inline constexpr std::string_view skill_button = "占位符_特殊字符_技能内部占位符_复制_按钮";
inline constexpr std::string_view target_group = "占位符_特殊字符_技能目标占位符_分组框";
inline constexpr std::string_view target_combo = "占位符_特殊字符_技能目标占位符_组合框";
inline constexpr std::string_view target_button = "占位符_特殊字符_技能目标占位符_复制_按钮";
inline constexpr std::string_view trigger_group = "占位符_特殊字符_触发者占位符_分组框";
inline constexpr std::string_view trigger_combo = "占位符_特殊字符_触发者占位符_组合框";
inline constexpr std::string_view trigger_button = "占位符_特殊字符_触发者占位符_复制_按钮";
inline constexpr std::string_view score_random_group = "占位符_特殊字符_记分板与随机值占位符_分组框";
inline constexpr std::string_view score_random_combo = "占位符_特殊字符_记分板与随机值占位符_组合框";
inline constexpr std::string_view score_random_button = "占位符_特殊字符_记分板与随机值占位符_复制_按钮";
// Keeps PAPI in capitals and leaves out the brackets found in the heading of the matching table.
inline constexpr std::string_view papi_group = "占位符_特殊字符_PAPI占位符返还变量值_分组框";
inline constexpr std::string_view papi_combo = "占位符_特殊字符_PAPI占位符返还变量值_组合框";
inline constexpr std::string_view papi_button = "占位符_特殊字符_PAPI占位符返还变量值_复制_按钮";

}  // namespace mm::tools::tool_names
