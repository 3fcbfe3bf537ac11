#include "mob_editor/mob_reader.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/list_section.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_ai_cuts.h"
#include "mob_editor/mob_ai_pages.h"
#include "mob_editor/mob_base_pages.h"
#include "mob_editor/mob_drops_damage_pages.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_option_cuts.h"
#include "mob_editor/mob_section_cuts.h"
#include "mob_editor/mob_tables.h"
#include "mob_editor/specific_option_names.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mm::reader {

namespace {

namespace names = mob_editor::mob_names;
namespace drop_names = mob_editor::drop_damage_names;

constexpr std::string_view name_marker = ":  #[实体名]***";
constexpr std::string_view type_key = "  Type: ";
constexpr std::string_view type_start = "#[种类=";
constexpr std::string_view tag_end = "]***";
constexpr std::string_view disguise_key = "  Disguise: ";
constexpr std::string_view disguise_player = "Disguise: player ";
constexpr std::string_view disguise_player_named_tag = "  #[[伪装]伪装玩家+令实体显示它的显示名]***";
constexpr std::string_view disguise_player_tag = "  #[[伪装]伪装玩家]***";
constexpr std::string_view dynamic_name = " setDynamicName true";
constexpr std::string_view disguise_kind_start = "#[[伪装]种类=";
constexpr std::string_view disguise_kind_named_end = "+令实体显示它的显示名]***";

// Earlier spellings of keys, each with the line start and the text that the mob text writes
// around it, and their spellings today.
struct SpellingAlias {
    std::string_view earlier;
    std::string_view today;
};
constexpr std::array<SpellingAlias, 5> spelling_aliases = {{
    {"\r\n  Type: SNIFFET  #[", "\r\n  Type: SNIFFER  #["},
    {"\r\n  Disguise: SNIFFET ", "\r\n  Disguise: SNIFFER "},
    {"\r\n    HorseColor: CREAMYT  #[", "\r\n    HorseColor: CREAMY  #["},
    {"\r\n    Profession: CARTOGROPHER  #[", "\r\n    Profession: CARTOGRAPHER  #["},
    {"\r\n    IItemHead: ", "\r\n    ItemHead: "},
}};

constexpr std::string_view switch_on = "开";
constexpr std::string_view switch_off = "关";

// The reset empties these boxes, in this order.
constexpr std::array<std::string_view, 32> reset_boxes = {
    names::name_box,
    names::display_name_box,
    names::health_box,
    names::damage_box,
    names::armor_box,
    names::faction_box,
    names::mount_box,
    names::disguise_player_box,
    names::boss_bar_title_box,
    names::boss_bar_range_box,
    names::kill_message_box,
    mob_editor::general_option_names::numeric_value_box,
    mob_editor::specific_option_names::value_box,
    mob_editor::specific_option_names::group_value_box,
    drop_names::id_box,
    drop_names::name_box,
    drop_names::command_box,
    drop_names::amount_box,
    drop_names::chance_box,
    names::head_box,
    names::chest_box,
    names::legs_box,
    names::feet_box,
    names::main_hand_box,
    names::off_hand_box,
    names::level_health_box,
    names::level_damage_box,
    names::level_knockback_box,
    names::level_power_box,
    names::level_armor_box,
    names::level_speed_box,
    names::attribute_box,
};

// Check boxes whose caption tells their state.
constexpr std::array<std::string_view, 7> switch_boxes = {
    names::threat_check,
    names::immunity_check,
    names::disguise_dynamic_name_check,
    names::boss_bar_enabled_check,
    names::boss_bar_fog_check,
    names::boss_bar_darken_check,
    names::boss_bar_music_check,
};

// A module line that checks its box.
struct ModuleLine {
    std::string_view line;
    std::string_view check;
};

constexpr std::array<ModuleLine, 2> module_lines = {{
    {"    ThreatTable: true  #[威胁度]***", names::threat_check},
    {"    ImmunityTable: true  #[受伤间隔]***", names::immunity_check},
}};

// A boss-bar line "    " key ": true" or ": false", then the comment tag of `comment`.
struct BossBarSwitch {
    std::string_view key;
    std::string_view comment;
    std::string_view check;
};

constexpr std::array<BossBarSwitch, 4> boss_bar_switches = {{
    {"Enabled", "是否开启", names::boss_bar_enabled_check},
    {"CreateFog", "是否创造迷雾效果", names::boss_bar_fog_check},
    {"DarkenSky", "是否改变天气为阴天", names::boss_bar_darken_check},
    {"PlayMusic", "是否播放音", names::boss_bar_music_check},
}};

// A section of this reader's own: its key, its title and what reads it.
struct SectionReader {
    std::string_view key;
    std::string_view title;
    void (*read)(ui::Window& window, MobReaderTexts& texts);
};

// The first line that starts with `key`, or nothing.
std::optional<std::string> line_starting_with(const ui::Window& window, std::string_view key)
{
    for (std::string& line : common::split_text(parse_buffer_text(window), common::crlf)) {
        if (line.substr(0, key.size()) == key)
            return std::move(line);
    }
    return std::nullopt;
}

// Selects the kind named `name` in the Chinese kind list; a name not in the list selects nothing.
void select_kind(ui::Window& window, std::string_view combo, std::string_view name)
{
    const std::vector<std::string> kinds = common::split_text(window.edit_box(names::kind_names_box).text(), common::crlf);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == name) {
            window.combo_box(combo).set_selected(static_cast<int>(i));
            return;
        }
    }
}

// The kind comes from the Type line's comment tag; the English key is not read.
void read_type(ui::Window& window)
{
    const std::optional<std::string> name = cut_key_value(parse_buffer_text(window), type_key, type_start, tag_end);
    if (name)
        select_kind(window, names::kind_combo, *name);
}

void read_modules(ui::Window& window, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "Modules", "威胁度/受伤间隔");
    for (const ModuleLine& module : module_lines) {
        for (const std::string& line : *lines) {
            // Blanks that a hand edit left after the tag do not matter.
            if (std::string_view(line).substr(0, line.find_last_not_of(" \t") + 1) == module.line)
                window.check_box(module.check).set_checked(true);
        }
    }
}

void show_player_disguise(ui::Window& window, bool player)
{
    window.radio_box(player ? names::disguise_player_radio : names::disguise_kind_radio).set_checked(true);
    window.radio_box(player ? names::disguise_kind_radio : names::disguise_player_radio).set_checked(false);
    window.edit_box(names::disguise_player_box).set_visible(player);
    window.combo_box(names::disguise_kind_combo).set_visible(!player);
}

// The Disguise line alone is looked at, so a typed text elsewhere cannot pass for one of its forms.
// A player name is cut up to the line's fixed end, so it comes back whole in both player forms.
void read_disguise(ui::Window& window)
{
    const std::optional<std::string> found = line_starting_with(window, disguise_key);
    if (!found)
        return;
    const std::string& line = *found;
    const std::string named_player_end = common::concat({dynamic_name, disguise_player_named_tag});
    if (common::find_text(line, named_player_end) != -1) {
        show_player_disguise(window, true);
        window.check_box(names::disguise_dynamic_name_check).set_checked(true);
        window.edit_box(names::disguise_player_box)
            .set_text(common::text_between_markers(line, disguise_player, named_player_end));
    } else if (common::find_text(line, disguise_player_tag) != -1) {
        show_player_disguise(window, true);
        window.edit_box(names::disguise_player_box)
            .set_text(common::text_between_markers(line, disguise_player, disguise_player_tag));
    } else if (common::find_text(line, common::concat({dynamic_name, "  ", disguise_kind_start})) != -1) {
        show_player_disguise(window, false);
        window.check_box(names::disguise_dynamic_name_check).set_checked(true);
        select_kind(window, names::disguise_kind_combo,
                    common::text_between_markers(line, disguise_kind_start, disguise_kind_named_end));
    } else if (common::find_text(line, common::concat({"  ", disguise_kind_start})) != -1) {
        show_player_disguise(window, false);
        select_kind(window, names::disguise_kind_combo, common::text_between_markers(line, disguise_kind_start, tag_end));
    }
}

template <std::size_t N>
void select_choice(ui::Window& window, std::string_view combo, const std::array<mob_editor::BossBarChoice, N>& choices,
                   std::string_view body)
{
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view line = choices[i].line;
        if (common::find_text(body, line.substr(line.find("#["))) != -1) {
            window.combo_box(combo).set_selected(static_cast<int>(i));
            return;
        }
    }
}

// Every test looks inside the section alone, so a title or name elsewhere cannot pass for a line.
void read_boss_bar(ui::Window& window, MobReaderTexts& /*texts*/)
{
    window.check_box(names::boss_bar_switch).set_checked(true);
    window.group_box(names::boss_bar_group).set_visible(true);
    std::string body;
    for (const std::string& line : cut_common_section(window, "BossBar", "BOSS血条").value_or(std::vector<std::string>()))
        body.append(common::concat({line, common::crlf}));
    for (const BossBarSwitch& item : boss_bar_switches) {
        const std::string tag = common::comment_tag(item.comment);
        if (common::find_text(body, common::concat({"    ", item.key, ": true", tag})) != -1)
            window.check_box(item.check).set_checked(true);
        else if (common::find_text(body, common::concat({"    ", item.key, ": false", tag})) != -1)
            window.check_box(item.check).set_checked(false);
    }
    if (common::find_text(body, "#[血条标题]***") != -1)
        window.edit_box(names::boss_bar_title_box).set_text(cut_field_value(body, "    Title: '", "'  #[血条标题]***"));
    if (common::find_text(body, "#[血条显示范围]***") != -1)
        window.edit_box(names::boss_bar_range_box).set_text(common::text_between_markers(body, "    Range: ", "  #[血条显示范围]***"));
    select_choice(window, names::boss_bar_colour_combo, mob_editor::boss_bar_colours, body);
    select_choice(window, names::boss_bar_style_combo, mob_editor::boss_bar_styles, body);
}

void read_kill_messages(ui::Window& window, MobReaderTexts& /*texts*/)
{
    constexpr std::string_view title = "自定义击杀玩家信息";
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "KillMessages", title);
    ui::ListBox& list = window.list_box(names::kill_message_list);
    for (const std::string& line : *lines)
        list.add_item(cut_field_value(line, "  - '", common::concat({"'", common::comment_tag(title)})));
}

void read_options(ui::Window& window, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "Options", "设置实体选项");
    for (const std::string& line : *lines) {
        if (!is_pose_header_line(line))
            mob_editor::entity_options_section(window).add(mob_option_display_line_of(line), line);
    }
}

void read_ai_goals(ui::Window& window, MobReaderTexts& texts)
{
    read_mob_ai_goals(window, texts.goal);
}

void read_ai_targets(ui::Window& window, MobReaderTexts& texts)
{
    read_mob_ai_targets(window, texts.target);
}

template <void (*read)(ui::Window&)>
void without_texts(ui::Window& window, MobReaderTexts& /*texts*/)
{
    read(window);
}

constexpr SectionReader modules_reader {"Modules", "威胁度/受伤间隔", read_modules};

// The sections after the disguise, in the order of the mob text.
constexpr std::array<SectionReader, 10> section_readers = {{
    {"BossBar", "BOSS血条", read_boss_bar},
    {"KillMessages", "自定义击杀玩家信息", read_kill_messages},
    {"Options", "设置实体选项", read_options},
    {"AIGoalSelectors", "AI自定义实体的行动", read_ai_goals},
    {"AITargetSelectors", "AI自定义实体的目标选择", read_ai_targets},
    {"Drops", "掉落物", without_texts<read_mob_drops>},
    {"DamageModifiers", "伤害调整", without_texts<read_mob_damage_modifiers>},
    {"Equipment", "装备", without_texts<read_mob_equipment>},
    {"LevelModifiers", "等级调整", without_texts<read_mob_level_modifiers>},
    {"Attribute", "设置生物的AP属性", without_texts<read_mob_attributes>},
}};

// A section is read only when its header line occurs.
void read_section(ui::Window& window, const SectionReader& section, MobReaderTexts& texts)
{
    if (common::find_text(parse_buffer_text(window), common::section_header(section.key, section.title)) != -1)
        section.read(window, texts);
}

void sync_switch_captions(ui::Window& window)
{
    for (std::string_view box : switch_boxes) {
        ui::CheckBox& check = window.check_box(box);
        check.set_caption(std::string(check.checked() ? switch_on : switch_off));
    }
}

}  // namespace

void reset_mob_editor(ui::Window& window)
{
    for (std::string_view box : reset_boxes)
        window.edit_box(box).set_text("");
    for (std::string_view box : {names::threat_check, names::immunity_check, names::disguise_dynamic_name_check})
        window.check_box(box).set_checked(false);
    window.group_box(names::boss_bar_group).set_visible(false);
    for (std::string_view box : {names::boss_bar_switch, names::boss_bar_enabled_check, names::boss_bar_fog_check,
                                 names::boss_bar_darken_check, names::boss_bar_music_check})
        window.check_box(box).set_checked(false);
    show_player_disguise(window, true);
    mob_editor::on_kill_messages_clear_clicked(window);
    mob_editor::on_entity_options_clear_clicked(window);
    mob_editor::on_ai_goals_clear_clicked(window);
    mob_editor::on_damage_modifiers_clear_clicked(window);
    mob_editor::on_ai_targets_clear_clicked(window);
    mob_editor::on_mob_drops_clear_clicked(window);
    sync_switch_captions(window);
}

void read_mob_values(ui::Window& window, const FileLines& lines, MobReaderTexts& texts)
{
    read_name_line(window, lines, names::name_box, name_marker);
    read_type(window);
    read_key_values(window, mob_editor::base_keys);
    read_section(window, modules_reader, texts);
    read_disguise(window);
    for (const SectionReader& section : section_readers)
        read_section(window, section, texts);
    sync_switch_captions(window);
}

void read_mob_values(ui::Window& window, const FileLines& lines)
{
    MobReaderTexts texts;
    read_mob_values(window, lines, texts);
}

std::string mob_text_in_current_spellings(std::string_view text)
{
    std::string out(text);
    for (const SpellingAlias& alias : spelling_aliases)
        out = common::replace_text(out, alias.earlier, alias.today);
    return out;
}

}  // namespace mm::reader
