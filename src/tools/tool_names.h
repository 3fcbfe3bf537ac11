#pragma once

// Control names of the command pages (main page 指令) and the placeholder pages (main page 占位符),
// as the window layout spells them.

#include "ui/control_name.h"

#include <array>

namespace mm::tools::tool_names {

inline constexpr ui::PageControlName main_pages {"整体高级选择夹"};
inline constexpr ui::PageControlName command_pages {"指令高级选择夹"};
inline constexpr ui::PageControlName placeholder_pages {"占位符高级选择夹"};

// Shared by every command builder.
inline constexpr ui::EditBoxName command_preview {"预览配置指令预览编辑框"};
inline constexpr ui::ButtonName command_copy_button {"预览配置_指令_复制_按钮"};
inline constexpr ui::EditBoxName command_scratch {"指令_指令暂存_编辑框"};

// The pages built from a combo box and input boxes.
inline constexpr ui::GroupBoxName general_group {"指令_整体命令_分组框"};
inline constexpr ui::ComboBoxName general_combo {"指令_整体命令_组合框"};
inline constexpr ui::ButtonName general_button {"指令_整体命令_生成_按钮"};
inline constexpr ui::GroupBoxName item_group {"指令_物品命令_分组框"};
inline constexpr ui::ComboBoxName item_combo {"指令_物品命令_组合框"};
inline constexpr ui::ButtonName item_button {"指令_物品命令_生成_按钮"};
inline constexpr ui::GroupBoxName mob_group {"指令_实体命令_分组框"};
inline constexpr ui::ComboBoxName mob_combo {"指令_实体命令_组合框"};
inline constexpr ui::ButtonName mob_button {"指令_实体命令_生成_按钮"};
inline constexpr ui::GroupBoxName egg_group {"指令_实体生成蛋命令_分组框"};
inline constexpr ui::ComboBoxName egg_combo {"指令_实体生成蛋命令_组合框"};
inline constexpr ui::ButtonName egg_button {"指令_实体生成蛋命令_生成_按钮"};
inline constexpr ui::GroupBoxName debug_group {"指令_调试命令_分组框"};
inline constexpr ui::ComboBoxName debug_combo {"指令_调试命令_组合框"};
inline constexpr ui::ButtonName debug_button {"指令_调试命令_生成_按钮"};

// Page 定点生成命令.
inline constexpr ui::GroupBoxName spawner_group {"指令_定点生成命令_用到生成点名或组名_分组框"};
inline constexpr ui::ComboBoxName spawner_command_combo {"指令_定点生成命令_定点生成命令_组合框"};
inline constexpr ui::GroupBoxName spawner_name_group {"指令_定点生成命令_生成点名或组名_分组框"};
inline constexpr ui::EditBoxName spawner_name_box {"指令_定点生成命令_生成点名或组名_编辑框"};
inline constexpr ui::GroupBoxName condition_name_group {"指令_定点生成命令_条件名_分组框"};
inline constexpr ui::EditBoxName condition_name_box {"指令_定点生成命令_条件名_编辑框"};
inline constexpr ui::GroupBoxName condition_value_group {"指令_定点生成命令_条件值_分组框"};
inline constexpr ui::EditBoxName condition_value_box {"指令_定点生成命令_条件值_编辑框"};
inline constexpr ui::GroupBoxName condition_action_group {"指令_定点生成命令_条件活动_分组框"};
inline constexpr ui::EditBoxName condition_action_box {"指令_定点生成命令_条件活动_编辑框"};
inline constexpr ui::GroupBoxName mob_name_group {"指令_定点生成命令_Mythicmobs实体名_分组框"};
inline constexpr ui::EditBoxName mob_name_box {"指令_定点生成命令_Mythicmobs实体名_编辑框"};
inline constexpr ui::GroupBoxName option_group {"指令_定点生成命令_选项_分组框"};
inline constexpr ui::ComboBoxName option_combo {"指令_定点生成命令_选项_组合框"};
inline constexpr ui::ButtonName spawner_build_button {"指令_定点生成命令_生成点名或组名_生成_按钮"};
inline constexpr ui::ButtonName spawner_help_button {"指令_定点生成命令_打开网址_按钮"};

// Page 特殊字符 of the placeholder pages: one group box, combo box and copy button per picker.
inline constexpr ui::GroupBoxName special_char_group {"占位符_特殊字符_分组框"};
inline constexpr ui::ComboBoxName special_char_combo {"占位符_特殊字符_组合框"};
inline constexpr ui::ButtonName special_char_button {"占位符_特殊字符_复制_按钮"};
inline constexpr ui::GroupBoxName color_code_group {"占位符_特殊字符_颜色代码_分组框"};
inline constexpr ui::ComboBoxName color_code_combo {"占位符_特殊字符_颜色代码_组合框"};
inline constexpr ui::ButtonName color_code_button {"占位符_特殊字符_颜色代码_复制_按钮"};
inline constexpr ui::GroupBoxName caster_group {"占位符_特殊字符_施法者占位符_分组框"};
inline constexpr ui::ComboBoxName caster_combo {"占位符_特殊字符_施法者占位符_组合框"};
inline constexpr ui::ButtonName caster_button {"占位符_特殊字符_施法者占位符_复制_按钮"};
inline constexpr ui::GroupBoxName skill_group {"占位符_特殊字符_技能内部占位符_分组框"};
inline constexpr ui::ComboBoxName skill_combo {"占位符_特殊字符_技能内部占位符_组合框"};
inline constexpr ui::ButtonName skill_button {"占位符_特殊字符_技能内部占位符_复制_按钮"};
inline constexpr ui::GroupBoxName target_group {"占位符_特殊字符_技能目标占位符_分组框"};
inline constexpr ui::ComboBoxName target_combo {"占位符_特殊字符_技能目标占位符_组合框"};
inline constexpr ui::ButtonName target_button {"占位符_特殊字符_技能目标占位符_复制_按钮"};
inline constexpr ui::GroupBoxName trigger_group {"占位符_特殊字符_触发者占位符_分组框"};
inline constexpr ui::ComboBoxName trigger_combo {"占位符_特殊字符_触发者占位符_组合框"};
inline constexpr ui::ButtonName trigger_button {"占位符_特殊字符_触发者占位符_复制_按钮"};
inline constexpr ui::GroupBoxName score_random_group {"占位符_特殊字符_记分板与随机值占位符_分组框"};
inline constexpr ui::ComboBoxName score_random_combo {"占位符_特殊字符_记分板与随机值占位符_组合框"};
inline constexpr ui::ButtonName score_random_button {"占位符_特殊字符_记分板与随机值占位符_复制_按钮"};
inline constexpr ui::GroupBoxName papi_group {"占位符_特殊字符_PAPI占位符返还变量值_分组框"};
inline constexpr ui::ComboBoxName papi_combo {"占位符_特殊字符_PAPI占位符返还变量值_组合框"};
inline constexpr ui::ButtonName papi_button {"占位符_特殊字符_PAPI占位符返还变量值_复制_按钮"};

// Every single name above, so that a test can check them against the layout.
inline constexpr std::array<ui::AnyName, 61> all_names = {
    main_pages,
    command_pages,
    placeholder_pages,
    command_preview,
    command_copy_button,
    command_scratch,
    general_group,
    general_combo,
    general_button,
    item_group,
    item_combo,
    item_button,
    mob_group,
    mob_combo,
    mob_button,
    egg_group,
    egg_combo,
    egg_button,
    debug_group,
    debug_combo,
    debug_button,
    spawner_group,
    spawner_command_combo,
    spawner_name_group,
    spawner_name_box,
    condition_name_group,
    condition_name_box,
    condition_value_group,
    condition_value_box,
    condition_action_group,
    condition_action_box,
    mob_name_group,
    mob_name_box,
    option_group,
    option_combo,
    spawner_build_button,
    spawner_help_button,
    special_char_group,
    special_char_combo,
    special_char_button,
    color_code_group,
    color_code_combo,
    color_code_button,
    caster_group,
    caster_combo,
    caster_button,
    skill_group,
    skill_combo,
    skill_button,
    target_group,
    target_combo,
    target_button,
    trigger_group,
    trigger_combo,
    trigger_button,
    score_random_group,
    score_random_combo,
    score_random_button,
    papi_group,
    papi_combo,
    papi_button,
};

}  // namespace mm::tools::tool_names
