#pragma once

// The grammar of the mob text, shared by the mob text writer and the mob reader so that what is
// written and what is cut back out stay the same text: its fixed lines and line pieces, its field
// rows, its list sections, and one table of its sections with the writer and the reader of each.
// Section headers and end markers are common::section_header(key, title) and
// common::section_end(title); a comment tag is common::comment_tag(description), that is "  ",
// tag_open, the description and tag_close.

#include "common/markers.h"
#include "common/text.h"
#include "editor/list_section.h"
#include "editor/section_text.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_reader_texts.h"
#include "ui/window.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace mm::mob_editor {

inline constexpr std::string_view mob_header_line = "#**Mythicmobs生物实体生成**禁止删除本行**检测用**";

inline constexpr std::string_view tag_open = "#[";
inline constexpr std::string_view tag_close = "]***";

// The name line: the internal name, then this.
inline constexpr std::string_view name_line_end = ":  #[实体名]***";

// The Type line: the key, the kind's English key, then the comment tag of type_tag and the kind's
// Chinese name. The reader takes the kind from the tag.
inline constexpr std::string_view type_key = "  Type: ";
inline constexpr std::string_view type_tag = "种类=";

// After the Type line, in this order.
inline constexpr std::array<editor::FieldLine, 6> base_keys = {{
    {mob_names::display_name_box, "  Display: '", "'  #[实体显示名]***"},
    {mob_names::health_box, "  Health: ", "  #[实体血量]***"},
    {mob_names::damage_box, "  Damage: ", "  #[实体近战伤害]***"},
    {mob_names::armor_box, "  Armor: ", "  #[护甲]***"},
    {mob_names::faction_box, "  Faction: ", "  #[阵营名]***"},
    {mob_names::mount_box, "  Mount: ", "  #[坐骑]***"},
}};

// A Modules line, written and read back while its box is checked.
struct ModuleLine {
    std::string_view line;
    ui::CheckBoxName check;
};

inline constexpr std::array<ModuleLine, 2> module_lines = {{
    {"    ThreatTable: true  #[威胁度]***", mob_names::threat_check},
    {"    ImmunityTable: true  #[受伤间隔]***", mob_names::immunity_check},
}};

// The Disguise line: the key, then disguise_player and the player's name or the kind's English
// key, then dynamic_name while the dynamic-name box is checked; its comment tag is
// disguise_player_tag, or disguise_kind_tag and the kind's Chinese name, followed by
// dynamic_name_tag while that box is checked.
inline constexpr std::string_view disguise_key = "  Disguise: ";
inline constexpr std::string_view disguise_player = "player ";
inline constexpr std::string_view dynamic_name = " setDynamicName true";
inline constexpr std::string_view disguise_player_tag = "[伪装]伪装玩家";
inline constexpr std::string_view disguise_kind_tag = "[伪装]种类=";
inline constexpr std::string_view dynamic_name_tag = "+令实体显示它的显示名";

// A boss-bar switch line: "    " key ": " "true" or "false", then the comment tag of `comment`.
struct BossBarSwitch {
    std::string_view key;
    std::string_view comment;
    ui::CheckBoxName check;
};

// Enabled is written before the title; the others after the style. The PlayMusic comment is one
// character shorter than its box's caption.
inline constexpr std::array<BossBarSwitch, 4> boss_bar_switches = {{
    {"Enabled", "是否开启", mob_names::boss_bar_enabled_check},
    {"CreateFog", "是否创造迷雾效果", mob_names::boss_bar_fog_check},
    {"DarkenSky", "是否改变天气为阴天", mob_names::boss_bar_darken_check},
    {"PlayMusic", "是否播放音", mob_names::boss_bar_music_check},
}};

inline std::string boss_bar_switch_line(const BossBarSwitch& row, bool on)
{
    return common::concat({"    ", row.key, ": ", on ? "true" : "false", common::comment_tag(row.comment)});
}

// The title and the range, after the Enabled line.
inline constexpr std::array<editor::FieldLine, 2> boss_bar_fields = {{
    {mob_names::boss_bar_title_box, "    Title: '", "'  #[血条标题]***"},
    {mob_names::boss_bar_range_box, "    Range: ", "  #[血条显示范围]***"},
}};

// A combo item and the line its index writes.
struct BossBarChoice {
    std::string_view item;
    std::string_view line;
};

inline constexpr auto boss_bar_colours = std::to_array<BossBarChoice>({
    {"粉色", "    Color: PINK  #[血条颜色=粉色]***"},
    {"蓝色", "    Color: BLUE  #[血条颜色=蓝色]***"},
    {"红色", "    Color: RED  #[血条颜色=红色]***"},
    {"绿色", "    Color: GREEN  #[血条颜色=绿色]***"},
    {"黄色", "    Color: YELLOW  #[血条颜色=黄色]***"},
    {"紫色", "    Color: PURPLE  #[血条颜色=紫色]***"},
    {"白色", "    Color: WHITE  #[血条颜色=白色]***"},
});

inline constexpr auto boss_bar_styles = std::to_array<BossBarChoice>({
    {"平滑", "    Style: SOLID  #[血条样式=平滑]***"},
    {"分6段", "    Style: SEGMENTED_6  #[血条样式=分6段]***"},
    {"分10段", "    Style: SEGMENTED_10  #[血条样式=分10段]***"},
    {"分12段", "    Style: SEGMENTED_12  #[血条样式=分12段]***"},
    {"分20段", "    Style: SEGMENTED_20  #[血条样式=分20段]***"},
});

// A kill message line: the prefix, the message, the quote, then the comment tag of the section's
// title.
inline constexpr std::string_view kill_message_prefix = "  - '";
inline constexpr std::string_view kill_message_quote = "'";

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

// Head, chest, legs, feet, main hand, off hand.
inline constexpr std::array<editor::FieldLine, 6> equipment_slots = {{
    {mob_names::head_box, "  - ", " HEAD  #[[装备]头部装备]***"},
    {mob_names::chest_box, "  - ", " CHEST  #[[装备]身体装备]***"},
    {mob_names::legs_box, "  - ", " LEGS  #[[装备]腿部装备]***"},
    {mob_names::feet_box, "  - ", " FEET  #[[装备]脚部装备]***"},
    {mob_names::main_hand_box, "  - ", " HAND  #[[装备]主手装备]***"},
    {mob_names::off_hand_box, "  - ", " OFFHAND  #[[装备]副手装备]***"},
}};

inline constexpr std::array<editor::FieldLine, 6> level_modifiers = {{
    {mob_names::level_health_box, "    Health: ", "  #[[等级调整]实体血量]***"},
    {mob_names::level_damage_box, "    Damage: ", "  #[[等级调整]实体近战伤害]***"},
    {mob_names::level_knockback_box, "    KnockbackResistance: ", "  #[[等级调整]实体抗击退]***"},
    {mob_names::level_power_box, "    Power: ", "  #[[等级调整]技能威力]***"},
    {mob_names::level_armor_box, "    Armor: ", "  #[[等级调整]护甲]***"},
    {mob_names::level_speed_box, "    MovementSpeed: ", "  #[[等级调整]移动速度]***"},
}};

// An Attribute line: the prefix, one line of the attribute box, the suffix.
inline constexpr std::string_view attribute_prefix = "  - \"";
inline constexpr std::string_view attribute_suffix = "\"  #[AP属性]***";

// The list sections of the mob pages, in the order of the mob text. The kill messages have no
// YAML list: the writer quotes each message.
inline constexpr editor::ListSectionControls kill_messages_list = editor::list_section_controls(mob_names::kill_message_list, "", mob_names::kill_message_delete_button, mob_names::kill_message_clear_button);
inline constexpr editor::ListSectionControls options_list = editor::list_section_controls(general_option_names::display_list, general_option_names::yaml_list, general_option_names::delete_button, general_option_names::clear_button);
inline constexpr editor::ListSectionControls ai_goals_list = editor::list_section_controls(ai_names::goal_display_list, ai_names::goal_yaml_list, ai_names::goal_delete_button, ai_names::goal_clear_button);
inline constexpr editor::ListSectionControls ai_targets_list = editor::list_section_controls(ai_names::target_display_list, ai_names::target_yaml_list, ai_names::target_delete_button, ai_names::target_clear_button);
inline constexpr editor::ListSectionControls drops_list = editor::list_section_controls(drop_damage_names::drops_view, drop_damage_names::drops_yaml_list, drop_damage_names::drop_delete_button, drop_damage_names::drop_clear_button);
inline constexpr editor::ListSectionControls damage_modifiers_list = editor::list_section_controls(drop_damage_names::damage_display_list, drop_damage_names::damage_yaml_list, drop_damage_names::damage_delete_button, drop_damage_names::damage_clear_button);

inline constexpr std::array<const editor::ListSectionControls*, 6> mob_list_sections = {
    &kill_messages_list,
    &options_list,
    &ai_goals_list,
    &ai_targets_list,
    &drops_list,
    &damage_modifiers_list,
};

// One part of the mob text after the base keys: a section, or (without a key) the Disguise line.
// The writer decides itself whether the part is written; the reader runs only when the section's
// header line occurs (a part without a key is always read).
struct MobSection;
using SectionWriter = void (*)(std::string& out, const ui::Window& window, const MobSection& section);
using SectionReader = void (*)(ui::Window& window, const MobSection& section, MobReaderTexts& texts);

struct MobSection {
    std::string_view key;
    std::string_view title;
    SectionWriter write;
    SectionReader read;
    const editor::ListSectionControls* list = nullptr;  // the lists its lines are copied from and read into
    std::span<const editor::FieldLine> fields = {};  // its field lines
};

// The writers, in mob_text.cpp.
void write_modules(std::string& out, const ui::Window& window, const MobSection& section);
void write_disguise(std::string& out, const ui::Window& window, const MobSection& section);
void write_boss_bar(std::string& out, const ui::Window& window, const MobSection& section);
void write_kill_messages(std::string& out, const ui::Window& window, const MobSection& section);
// The YAML lines, with the Pose header before the first pose line; written when the display list
// has an item.
void write_options(std::string& out, const ui::Window& window, const MobSection& section);
// The YAML lines; written when the display list has an item.
void write_list_lines(std::string& out, const ui::Window& window, const MobSection& section);
// The YAML lines; written when the YAML list has an item (the display is a list view).
void write_drops(std::string& out, const ui::Window& window, const MobSection& section);
// The field lines; written when one of the boxes is not empty.
void write_fields(std::string& out, const ui::Window& window, const MobSection& section);
void write_attributes(std::string& out, const ui::Window& window, const MobSection& section);

// The readers, in mob_reader.cpp and the mob_*_cuts.cpp files.
void read_modules(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_disguise(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_boss_bar(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_kill_messages(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_options(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_ai_goals(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_ai_targets(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_drops(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_damage_modifiers(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_equipment(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_level_modifiers(ui::Window& window, const MobSection& section, MobReaderTexts& texts);
void read_attributes(ui::Window& window, const MobSection& section, MobReaderTexts& texts);

// In the order written and read.
inline constexpr std::array<MobSection, 12> mob_sections = {{
    {"Modules", "威胁度/受伤间隔", write_modules, read_modules},
    {"", "", write_disguise, read_disguise},
    {"BossBar", "BOSS血条", write_boss_bar, read_boss_bar},
    {"KillMessages", "自定义击杀玩家信息", write_kill_messages, read_kill_messages, &kill_messages_list},
    {"Options", "设置实体选项", write_options, read_options, &options_list},
    {"AIGoalSelectors", "AI自定义实体的行动", write_list_lines, read_ai_goals, &ai_goals_list},
    {"AITargetSelectors", "AI自定义实体的目标选择", write_list_lines, read_ai_targets, &ai_targets_list},
    {"Drops", "掉落物", write_drops, read_drops, &drops_list},
    {"DamageModifiers", "伤害调整", write_list_lines, read_damage_modifiers, &damage_modifiers_list},
    {"Equipment", "装备", write_fields, read_equipment, nullptr, equipment_slots},
    {"LevelModifiers", "等级调整", write_fields, read_level_modifiers, nullptr, level_modifiers},
    {"Attribute", "设置生物的AP属性", write_attributes, read_attributes},
}};

}  // namespace mm::mob_editor
