#pragma once

// Control names of the mob pages 基础, 装备, 等级调整 and AP属性, of the list sections the mob text
// copies, and of the mob preview, as the window layout spells them.

#include <array>
#include <string_view>

namespace mm::mob_editor::mob_names {

inline constexpr std::string_view mob_pages = "生物实体高级选择夹";
inline constexpr std::string_view preview_box = "预览配置生物实体预览编辑框";
inline constexpr std::string_view preview_button = "预览配置生物实体预览配置按钮";

// Page 基础: name, kind and base values.
inline constexpr std::string_view name_box = "生物实体基础实体名编辑框";
inline constexpr std::string_view kind_combo = "生物实体基础种类组合框";
inline constexpr std::string_view display_name_box = "生物实体基础实体显示名编辑框";
inline constexpr std::string_view health_box = "生物实体基础实体血量编辑框";
inline constexpr std::string_view damage_box = "生物实体基础实体近战伤害编辑框";
inline constexpr std::string_view armor_box = "生物实体基础护甲编辑框";
inline constexpr std::string_view faction_box = "生物实体基础阵营名编辑框";
inline constexpr std::string_view mount_box = "生物实体基础坐骑编辑框";
inline constexpr std::string_view threat_check = "生物实体基础威胁度选择框";
inline constexpr std::string_view immunity_check = "生物实体基础受伤间隔选择框";

// Page 基础: disguise.
inline constexpr std::string_view disguise_player_radio = "生物实体基础伪装伪装成玩家单选框";
inline constexpr std::string_view disguise_kind_radio = "生物实体基础伪装种类单选框";
inline constexpr std::string_view disguise_player_box = "生物实体基础伪装伪装成玩家编辑框";
inline constexpr std::string_view disguise_kind_combo = "生物实体基础伪装种类组合框";
inline constexpr std::string_view disguise_dynamic_name_check = "生物实体基础伪装令实体显示它的显示名选择框";
inline constexpr std::string_view disguise_guide_button = "生物实体基础伪装伪装教程按钮";
inline constexpr std::string_view disguise_download_button = "生物实体基础伪装免费版伪装插件下载按钮";

// Page 基础: boss bar.
inline constexpr std::string_view boss_bar_switch = "生物实体基础BOSS血条BOSS血条功能开关选择框";
inline constexpr std::string_view boss_bar_group = "生物实体基础BOSS血条展示分组框";
inline constexpr std::string_view boss_bar_enabled_check = "生物实体基础BOSS血条是否开启选择框";
inline constexpr std::string_view boss_bar_fog_check = "生物实体基础BOSS血条是否创造迷雾效果选择框";
inline constexpr std::string_view boss_bar_darken_check = "生物实体基础BOSS血条是否改变天气为阴天选择框";
inline constexpr std::string_view boss_bar_music_check = "生物实体基础BOSS血条是否播放音效选择框";
inline constexpr std::string_view boss_bar_title_box = "生物实体基础BOSS血条血条标题编辑框";
inline constexpr std::string_view boss_bar_range_box = "生物实体基础BOSS血条血条显示范围编辑框";
inline constexpr std::string_view boss_bar_colour_combo = "生物实体基础BOSS血条血条颜色组合框";
inline constexpr std::string_view boss_bar_style_combo = "生物实体基础BOSS血条血条样式组合框";

// The check boxes whose caption tells their state.
inline constexpr std::array<std::string_view, 7> switch_boxes = {
    threat_check,
    immunity_check,
    disguise_dynamic_name_check,
    boss_bar_enabled_check,
    boss_bar_fog_check,
    boss_bar_darken_check,
    boss_bar_music_check,
};

// Page 基础: kill messages, a display list without a YAML list.
inline constexpr std::string_view kill_message_box = "生物实体基础自定义击杀玩家信息编辑框";
inline constexpr std::string_view kill_message_list = "生物实体基础自定义击杀玩家信息展示列表框";
inline constexpr std::string_view kill_message_add_button = "生物实体基础自定义击杀玩家信息添加按钮";
inline constexpr std::string_view kill_message_delete_button = "生物实体基础自定义击杀玩家信息删除按钮";
inline constexpr std::string_view kill_message_clear_button = "生物实体基础自定义击杀玩家信息清空按钮";

// Page 装备, in the order of the Equipment section.
inline constexpr std::string_view head_box = "生物实体_装备_头部装备_编辑框";
inline constexpr std::string_view chest_box = "生物实体_装备_身体装备_编辑框";
inline constexpr std::string_view legs_box = "生物实体_装备_腿部装备_编辑框";
inline constexpr std::string_view feet_box = "生物实体_装备_脚部装备_编辑框";
inline constexpr std::string_view main_hand_box = "生物实体_装备_主手装备_编辑框";
inline constexpr std::string_view off_hand_box = "生物实体_装备_副手装备_编辑框";

// Page 等级调整, in the order of the LevelModifiers section.
inline constexpr std::string_view level_health_box = "生物实体_等级调整_实体血量_编辑框";
inline constexpr std::string_view level_damage_box = "生物实体_等级调整_实体近战伤害_编辑框";
inline constexpr std::string_view level_knockback_box = "生物实体_等级调整_实体抗击退_编辑框";
inline constexpr std::string_view level_power_box = "生物实体_等级调整_技能威力_编辑框";
inline constexpr std::string_view level_armor_box = "生物实体_等级调整_护甲_编辑框";
inline constexpr std::string_view level_speed_box = "生物实体_等级调整_移动速度_编辑框";

// Page AP属性.
inline constexpr std::string_view attribute_box = "生物实体_AP属性_编辑框";

// The list sections: the display list decides whether a section is written (Drops: its YAML list).
inline constexpr std::string_view options_display_list = "生物实体实体选项展示列表框";
inline constexpr std::string_view options_yaml_list = "生物实体实体选项列表框";
inline constexpr std::string_view ai_goal_display_list = "生物实体_AI自定义实体的行动_展示_列表框";
inline constexpr std::string_view ai_goal_yaml_list = "生物实体_AI自定义实体的行动_列表框";
inline constexpr std::string_view ai_target_display_list = "生物实体_AI自定义实体的目标选择_展示_列表框";
inline constexpr std::string_view ai_target_yaml_list = "生物实体_AI自定义实体的目标选择_列表框";
inline constexpr std::string_view drops_display_view = "生物实体_掉落_展示_超级列表框";
inline constexpr std::string_view drops_yaml_list = "生物实体_掉落_列表框";
inline constexpr std::string_view damage_display_list = "生物实体_伤害调整_展示_列表框";
inline constexpr std::string_view damage_yaml_list = "生物实体_伤害调整_列表框";

// The hover-tip labels of the pages 伤害调整 and 装备.
inline constexpr std::string_view damage_tip_label = "生物实体_伤害调整_提示_标签";
inline constexpr std::string_view equipment_tip_label = "生物实体_装备_提示_标签";

// The entity kind list: two hidden multi-line boxes, one kind per line, in the same order.
inline constexpr std::string_view kind_keys_box = "生物实体基础种类组合框载入英文编辑框";
inline constexpr std::string_view kind_names_box = "生物实体基础种类组合框载入中文编辑框";

}  // namespace mm::mob_editor::mob_names
