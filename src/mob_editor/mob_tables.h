#pragma once

// The fixed tables of the mob text: boss-bar colours and styles by combo index, the equipment
// slots, the level modifiers, the copied list sections and the markers of pose lines.

#include "editor/list_section.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_names.h"

#include <array>
#include <string_view>

namespace mm::mob_editor {

inline constexpr std::string_view mob_header_line = "#**Mythicmobs生物实体生成**禁止删除本行**检测用**";

// A combo item and the line its index writes.
struct BossBarChoice {
    std::string_view item;
    std::string_view line;
};

inline constexpr std::array<BossBarChoice, 7> boss_bar_colours = {{
    {"粉色", "    Color: PINK  #[血条颜色=粉色]***"},
    {"蓝色", "    Color: BLUE  #[血条颜色=蓝色]***"},
    {"红色", "    Color: RED  #[血条颜色=红色]***"},
    {"绿色", "    Color: GREEN  #[血条颜色=绿色]***"},
    {"黄色", "    Color: YELLOW  #[血条颜色=黄色]***"},
    {"紫色", "    Color: PURPLE  #[血条颜色=紫色]***"},
    {"白色", "    Color: WHITE  #[血条颜色=白色]***"},
}};

inline constexpr std::array<BossBarChoice, 5> boss_bar_styles = {{
    {"平滑", "    Style: SOLID  #[血条样式=平滑]***"},
    {"分6段", "    Style: SEGMENTED_6  #[血条样式=分6段]***"},
    {"分10段", "    Style: SEGMENTED_10  #[血条样式=分10段]***"},
    {"分12段", "    Style: SEGMENTED_12  #[血条样式=分12段]***"},
    {"分20段", "    Style: SEGMENTED_20  #[血条样式=分20段]***"},
}};

// A line written when its box is not empty: prefix, the box's text, suffix.
struct ValueLine {
    std::string_view box;
    std::string_view prefix;
    std::string_view suffix;
};

// Step 4, in this order.
inline constexpr std::array<ValueLine, 6> base_keys = {{
    {mob_names::display_name_box, "  Display: '", "'  #[实体显示名]***"},
    {mob_names::health_box, "  Health: ", "  #[实体血量]***"},
    {mob_names::damage_box, "  Damage: ", "  #[实体近战伤害]***"},
    {mob_names::armor_box, "  Armor: ", "  #[护甲]***"},
    {mob_names::faction_box, "  Faction: ", "  #[阵营名]***"},
    {mob_names::mount_box, "  Mount: ", "  #[坐骑]***"},
}};

// Head, chest, legs, feet, main hand, off hand.
inline constexpr std::array<ValueLine, 6> equipment_slots = {{
    {mob_names::head_box, "  - ", " HEAD  #[[装备]头部装备]***"},
    {mob_names::chest_box, "  - ", " CHEST  #[[装备]身体装备]***"},
    {mob_names::legs_box, "  - ", " LEGS  #[[装备]腿部装备]***"},
    {mob_names::feet_box, "  - ", " FEET  #[[装备]脚部装备]***"},
    {mob_names::main_hand_box, "  - ", " HAND  #[[装备]主手装备]***"},
    {mob_names::off_hand_box, "  - ", " OFFHAND  #[[装备]副手装备]***"},
}};

inline constexpr std::array<ValueLine, 6> level_modifiers = {{
    {mob_names::level_health_box, "    Health: ", "  #[[等级调整]实体血量]***"},
    {mob_names::level_damage_box, "    Damage: ", "  #[[等级调整]实体近战伤害]***"},
    {mob_names::level_knockback_box, "    KnockbackResistance: ", "  #[[等级调整]实体抗击退]***"},
    {mob_names::level_power_box, "    Power: ", "  #[[等级调整]技能威力]***"},
    {mob_names::level_armor_box, "    Armor: ", "  #[[等级调整]护甲]***"},
    {mob_names::level_speed_box, "    MovementSpeed: ", "  #[[等级调整]移动速度]***"},
}};

// A section whose lines are copied from a YAML list. `display` empty: the YAML list decides.
struct CopiedSection {
    std::string_view key;
    std::string_view title;
    std::string_view display;
    std::string_view yaml;
    bool pose_rule = false;  // the Options lines: the Pose header before the first pose line
};

inline constexpr std::array<CopiedSection, 5> copied_sections = {{
    {"Options", "设置实体选项", mob_names::options_display_list, mob_names::options_yaml_list, true},
    {"AIGoalSelectors", "AI自定义实体的行动", mob_names::ai_goal_display_list, mob_names::ai_goal_yaml_list},
    {"AITargetSelectors", "AI自定义实体的目标选择", mob_names::ai_target_display_list, mob_names::ai_target_yaml_list},
    {"Drops", "掉落物", "", mob_names::drops_yaml_list},
    {"DamageModifiers", "伤害调整", mob_names::damage_display_list, mob_names::damage_yaml_list},
}};

// The list sections of the mob pages, in the order of the mob text.
inline constexpr editor::ListSectionControls kill_messages_list {mob_names::kill_message_list, "", mob_names::kill_message_delete_button, mob_names::kill_message_clear_button};
inline constexpr editor::ListSectionControls options_list {general_option_names::display_list, general_option_names::yaml_list, general_option_names::delete_button, general_option_names::clear_button};
inline constexpr editor::ListSectionControls ai_goals_list {ai_names::goal_display_list, ai_names::goal_yaml_list, ai_names::goal_delete_button, ai_names::goal_clear_button};
inline constexpr editor::ListSectionControls ai_targets_list {ai_names::target_display_list, ai_names::target_yaml_list, ai_names::target_delete_button, ai_names::target_clear_button};
inline constexpr editor::ListSectionControls drops_list {drop_damage_names::drops_view, drop_damage_names::drops_yaml_list, drop_damage_names::drop_delete_button, drop_damage_names::drop_clear_button};
inline constexpr editor::ListSectionControls damage_modifiers_list {drop_damage_names::damage_display_list, drop_damage_names::damage_yaml_list, drop_damage_names::damage_delete_button, drop_damage_names::damage_clear_button};

inline constexpr std::array<const editor::ListSectionControls*, 6> mob_list_sections = {
    &kill_messages_list,
    &options_list,
    &ai_goals_list,
    &ai_targets_list,
    &drops_list,
    &damage_modifiers_list,
};

// An Options line holding any of these is a pose line; the first one is preceded by the Pose header.
inline constexpr std::array<std::string_view, 6> pose_markers = {
    "#[[特定实体]盔甲架姿势[头部]]***",
    "#[[特定实体]盔甲架姿势[身体]]***",
    "LeftArm:",
    "RightArm:",
    "LeftLeg:",
    "RightLeg:",
};
inline constexpr std::string_view pose_header_line = "  Pose:  #[盔甲架姿势]***";

}  // namespace mm::mob_editor
