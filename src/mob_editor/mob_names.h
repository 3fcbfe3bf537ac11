#pragma once

// Control names of the mob pages 基础, 装备, 等级调整 and AP属性, of the drop and damage lists, of the
// mob preview and of the mob's save button and read radio box, as the window layout spells them.

#include "ui/control_name.h"

#include <array>

namespace mm::mob_editor::mob_names {

inline constexpr ui::PageControlName mob_pages = "生物实体高级选择夹";
inline constexpr ui::EditBoxName preview_box = "预览配置生物实体预览编辑框";
inline constexpr ui::ButtonName preview_button = "预览配置生物实体预览配置按钮";
inline constexpr ui::ButtonName save_button = "预览配置生物实体生成配置按钮";
inline constexpr ui::RadioBoxName read_radio = "读取配置项生物实体单选框";

// Page 基础: name, kind and base values.
inline constexpr ui::EditBoxName name_box = "生物实体基础实体名编辑框";
inline constexpr ui::ComboBoxName kind_combo = "生物实体基础种类组合框";
inline constexpr ui::EditBoxName display_name_box = "生物实体基础实体显示名编辑框";
inline constexpr ui::EditBoxName health_box = "生物实体基础实体血量编辑框";
inline constexpr ui::EditBoxName damage_box = "生物实体基础实体近战伤害编辑框";
inline constexpr ui::EditBoxName armor_box = "生物实体基础护甲编辑框";
inline constexpr ui::EditBoxName faction_box = "生物实体基础阵营名编辑框";
inline constexpr ui::EditBoxName mount_box = "生物实体基础坐骑编辑框";
inline constexpr ui::CheckBoxName threat_check = "生物实体基础威胁度选择框";
inline constexpr ui::CheckBoxName immunity_check = "生物实体基础受伤间隔选择框";

// Page 基础: disguise.
inline constexpr ui::RadioBoxName disguise_player_radio = "生物实体基础伪装伪装成玩家单选框";
inline constexpr ui::RadioBoxName disguise_kind_radio = "生物实体基础伪装种类单选框";
inline constexpr ui::EditBoxName disguise_player_box = "生物实体基础伪装伪装成玩家编辑框";
inline constexpr ui::ComboBoxName disguise_kind_combo = "生物实体基础伪装种类组合框";
inline constexpr ui::CheckBoxName disguise_dynamic_name_check = "生物实体基础伪装令实体显示它的显示名选择框";
inline constexpr ui::ButtonName disguise_guide_button = "生物实体基础伪装伪装教程按钮";
inline constexpr ui::ButtonName disguise_download_button = "生物实体基础伪装免费版伪装插件下载按钮";

// Page 基础: boss bar.
inline constexpr ui::CheckBoxName boss_bar_switch = "生物实体基础BOSS血条BOSS血条功能开关选择框";
inline constexpr ui::GroupBoxName boss_bar_group = "生物实体基础BOSS血条展示分组框";
inline constexpr ui::CheckBoxName boss_bar_enabled_check = "生物实体基础BOSS血条是否开启选择框";
inline constexpr ui::CheckBoxName boss_bar_fog_check = "生物实体基础BOSS血条是否创造迷雾效果选择框";
inline constexpr ui::CheckBoxName boss_bar_darken_check = "生物实体基础BOSS血条是否改变天气为阴天选择框";
inline constexpr ui::CheckBoxName boss_bar_music_check = "生物实体基础BOSS血条是否播放音效选择框";
inline constexpr ui::EditBoxName boss_bar_title_box = "生物实体基础BOSS血条血条标题编辑框";
inline constexpr ui::EditBoxName boss_bar_range_box = "生物实体基础BOSS血条血条显示范围编辑框";
inline constexpr ui::ComboBoxName boss_bar_colour_combo = "生物实体基础BOSS血条血条颜色组合框";
inline constexpr ui::ComboBoxName boss_bar_style_combo = "生物实体基础BOSS血条血条样式组合框";

// The check boxes whose caption tells their state.
inline constexpr std::array<ui::CheckBoxName, 7> switch_boxes = {
    threat_check,
    immunity_check,
    disguise_dynamic_name_check,
    boss_bar_enabled_check,
    boss_bar_fog_check,
    boss_bar_darken_check,
    boss_bar_music_check,
};

// Page 基础: kill messages, a display list without a YAML list.
inline constexpr ui::EditBoxName kill_message_box = "生物实体基础自定义击杀玩家信息编辑框";
inline constexpr ui::ListBoxName kill_message_list = "生物实体基础自定义击杀玩家信息展示列表框";
inline constexpr ui::ButtonName kill_message_add_button = "生物实体基础自定义击杀玩家信息添加按钮";
inline constexpr ui::ButtonName kill_message_delete_button = "生物实体基础自定义击杀玩家信息删除按钮";
inline constexpr ui::ButtonName kill_message_clear_button = "生物实体基础自定义击杀玩家信息清空按钮";

// Page 装备, in the order of the Equipment section.
inline constexpr ui::EditBoxName head_box = "生物实体_装备_头部装备_编辑框";
inline constexpr ui::EditBoxName chest_box = "生物实体_装备_身体装备_编辑框";
inline constexpr ui::EditBoxName legs_box = "生物实体_装备_腿部装备_编辑框";
inline constexpr ui::EditBoxName feet_box = "生物实体_装备_脚部装备_编辑框";
inline constexpr ui::EditBoxName main_hand_box = "生物实体_装备_主手装备_编辑框";
inline constexpr ui::EditBoxName off_hand_box = "生物实体_装备_副手装备_编辑框";

// Page 等级调整, in the order of the LevelModifiers section.
inline constexpr ui::EditBoxName level_health_box = "生物实体_等级调整_实体血量_编辑框";
inline constexpr ui::EditBoxName level_damage_box = "生物实体_等级调整_实体近战伤害_编辑框";
inline constexpr ui::EditBoxName level_knockback_box = "生物实体_等级调整_实体抗击退_编辑框";
inline constexpr ui::EditBoxName level_power_box = "生物实体_等级调整_技能威力_编辑框";
inline constexpr ui::EditBoxName level_armor_box = "生物实体_等级调整_护甲_编辑框";
inline constexpr ui::EditBoxName level_speed_box = "生物实体_等级调整_移动速度_编辑框";

// Page AP属性.
inline constexpr ui::EditBoxName attribute_box = "生物实体_AP属性_编辑框";

// The lists of the pages 掉落物 and 伤害调整 (their other controls: drop_damage_names).
inline constexpr ui::ListViewName drops_display_view = "生物实体_掉落_展示_超级列表框";
inline constexpr ui::ListBoxName drops_yaml_list = "生物实体_掉落_列表框";
inline constexpr ui::ListBoxName damage_display_list = "生物实体_伤害调整_展示_列表框";
inline constexpr ui::ListBoxName damage_yaml_list = "生物实体_伤害调整_列表框";

// The hover-tip labels of the pages 伤害调整 and 装备.
inline constexpr ui::LabelName damage_tip_label = "生物实体_伤害调整_提示_标签";
inline constexpr ui::LabelName equipment_tip_label = "生物实体_装备_提示_标签";

// The entity kind list: two hidden multi-line boxes, one kind per line, in the same order.
inline constexpr ui::EditBoxName kind_keys_box = "生物实体基础种类组合框载入英文编辑框";
inline constexpr ui::EditBoxName kind_names_box = "生物实体基础种类组合框载入中文编辑框";

// Every name above, for the check against the window layout.
inline constexpr std::array<ui::AnyName, 58> all_names = {
    mob_pages,
    preview_box,
    preview_button,
    save_button,
    read_radio,
    name_box,
    kind_combo,
    display_name_box,
    health_box,
    damage_box,
    armor_box,
    faction_box,
    mount_box,
    threat_check,
    immunity_check,
    disguise_player_radio,
    disguise_kind_radio,
    disguise_player_box,
    disguise_kind_combo,
    disguise_dynamic_name_check,
    disguise_guide_button,
    disguise_download_button,
    boss_bar_switch,
    boss_bar_group,
    boss_bar_enabled_check,
    boss_bar_fog_check,
    boss_bar_darken_check,
    boss_bar_music_check,
    boss_bar_title_box,
    boss_bar_range_box,
    boss_bar_colour_combo,
    boss_bar_style_combo,
    kill_message_box,
    kill_message_list,
    kill_message_add_button,
    kill_message_delete_button,
    kill_message_clear_button,
    head_box,
    chest_box,
    legs_box,
    feet_box,
    main_hand_box,
    off_hand_box,
    level_health_box,
    level_damage_box,
    level_knockback_box,
    level_power_box,
    level_armor_box,
    level_speed_box,
    attribute_box,
    drops_display_view,
    drops_yaml_list,
    damage_display_list,
    damage_yaml_list,
    damage_tip_label,
    equipment_tip_label,
    kind_keys_box,
    kind_names_box,
};

}  // namespace mm::mob_editor::mob_names
