#include "mob_editor/mob_reader.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/list_section.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_base_pages.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/specific_option_names.h"
#include "reader/reading_pipeline.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mm::mob_editor {

namespace {

namespace names = mob_names;
namespace drop_names = drop_damage_names;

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

// The reset empties these boxes, in this order, then the equipment and level rows and the
// attribute box.
constexpr std::array<ui::EditBoxName, 19> reset_boxes = {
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
    general_option_names::numeric_value_box,
    specific_option_names::value_box,
    specific_option_names::group_value_box,
    drop_names::id_box,
    drop_names::name_box,
    drop_names::command_box,
    drop_names::amount_box,
    drop_names::chance_box,
};

// The first line that starts with `key`, or nothing.
std::optional<std::string> line_starting_with(const ui::Window& window, std::string_view key)
{
    for (const std::string_view line : editor::FileLines(reader::parse_buffer_text(window))) {
        if (line.substr(0, key.size()) == key)
            return std::string(line);
    }
    return std::nullopt;
}

// The comment tag of `description` without its close: what a tag that goes on after it starts with.
std::string tag_opening(std::string_view description)
{
    std::string tag = common::comment_tag(description);
    tag.resize(tag.size() - tag_close.size());
    return tag;
}

// The comment tag's text from `tag_open` on, as found in a line whatever stands before it.
std::string_view tag_of(std::string_view line_end)
{
    return line_end.substr(line_end.find(tag_open));
}

// Selects the kind named `name` in the Chinese kind list; a name not in the list selects nothing.
void select_kind(ui::Window& window, ui::ComboBoxName combo, std::string_view name)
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
    const std::optional<std::string> name = reader::cut_key_value(reader::parse_buffer_text(window), type_key,
                                                                  common::concat({tag_open, type_tag}), tag_close);
    if (name)
        select_kind(window, names::kind_combo, *name);
}

void show_player_disguise(ui::Window& window, bool player)
{
    window.radio_box(player ? names::disguise_player_radio : names::disguise_kind_radio).set_checked(true);
    window.radio_box(player ? names::disguise_kind_radio : names::disguise_player_radio).set_checked(false);
    window.edit_box(names::disguise_player_box).set_visible(player);
    window.combo_box(names::disguise_kind_combo).set_visible(!player);
}

template <std::size_t N>
void select_choice(ui::Window& window, ui::ComboBoxName combo, const std::array<BossBarChoice, N>& choices,
                   std::string_view body)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (common::find_text(body, tag_of(choices[i].line)) != -1) {
            window.combo_box(combo).set_selected(static_cast<int>(i));
            return;
        }
    }
}

}  // namespace

void read_modules(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    for (const ModuleLine& module : module_lines) {
        for (const std::string& line : *lines) {
            // Blanks that a hand edit left after the tag do not matter.
            if (std::string_view(line).substr(0, line.find_last_not_of(" \t") + 1) == module.line)
                window.check_box(module.check).set_checked(true);
        }
    }
}

// The Disguise line alone is looked at, so a typed text elsewhere cannot pass for one of its forms.
// A player name is cut up to the line's fixed end, so it comes back whole in both player forms.
void read_disguise(ui::Window& window, const MobSection& /*section*/, MobReaderTexts& /*texts*/)
{
    const std::optional<std::string> found = line_starting_with(window, disguise_key);
    if (!found)
        return;
    const std::string& line = *found;
    // The player's name follows the key's word and disguise_player, wherever they stand in the line.
    const std::string player_start = common::concat({disguise_key.substr(disguise_key.find_first_not_of(' ')), disguise_player});
    const std::string named_player_end = common::concat({dynamic_name, common::comment_tag(common::concat({disguise_player_tag, dynamic_name_tag}))});
    const std::string player_end = common::comment_tag(disguise_player_tag);
    const std::string kind_opening = tag_opening(disguise_kind_tag);
    const std::string kind_start = common::concat({tag_open, disguise_kind_tag});
    if (common::find_text(line, named_player_end) != -1) {
        show_player_disguise(window, true);
        window.check_box(names::disguise_dynamic_name_check).set_checked(true);
        window.edit_box(names::disguise_player_box).set_text(common::text_between_markers(line, player_start, named_player_end));
    } else if (common::find_text(line, player_end) != -1) {
        show_player_disguise(window, true);
        window.edit_box(names::disguise_player_box).set_text(common::text_between_markers(line, player_start, player_end));
    } else if (common::find_text(line, common::concat({dynamic_name, kind_opening})) != -1) {
        show_player_disguise(window, false);
        window.check_box(names::disguise_dynamic_name_check).set_checked(true);
        select_kind(window, names::disguise_kind_combo,
                    common::text_between_markers(line, kind_start, common::concat({dynamic_name_tag, tag_close})));
    } else if (common::find_text(line, kind_opening) != -1) {
        show_player_disguise(window, false);
        select_kind(window, names::disguise_kind_combo, common::text_between_markers(line, kind_start, tag_close));
    }
}

// Every test looks inside the section alone, so a title or name elsewhere cannot pass for a line.
// A field is cut from the first line that holds its tag, so a title that holds "    Range: " is no
// Range line.
void read_boss_bar(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    window.check_box(names::boss_bar_switch).set_checked(true);
    window.group_box(names::boss_bar_group).set_visible(true);
    const std::vector<std::string> lines = reader::cut_common_section(window, section.key, section.title).value_or(std::vector<std::string>());
    std::string body;
    for (const std::string& line : lines)
        body.append(common::concat({line, common::crlf}));
    for (const BossBarSwitch& item : boss_bar_switches) {
        if (common::find_text(body, boss_bar_switch_line(item, true)) != -1)
            window.check_box(item.check).set_checked(true);
        else if (common::find_text(body, boss_bar_switch_line(item, false)) != -1)
            window.check_box(item.check).set_checked(false);
    }
    for (const editor::FieldLine& field : boss_bar_fields) {
        const auto tagged = std::find_if(lines.begin(), lines.end(),
                                         [&](const std::string& line) { return common::find_text(line, tag_of(field.suffix)) != -1; });
        if (tagged != lines.end())
            window.edit_box(field.box).set_text(reader::cut_field_value(*tagged, field.prefix, field.suffix));
    }
    select_choice(window, names::boss_bar_colour_combo, boss_bar_colours, body);
    select_choice(window, names::boss_bar_style_combo, boss_bar_styles, body);
}

void read_kill_messages(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    ui::ListBox& list = window.list_box(section.list->display);
    const std::string message_end = common::concat({kill_message_quote, common::comment_tag(section.title)});
    for (const std::string& line : *lines)
        list.add_item(reader::cut_field_value(line, kill_message_prefix, message_end));
}

void reset_mob_editor(ui::Window& window)
{
    for (ui::EditBoxName box : reset_boxes)
        window.edit_box(box).set_text("");
    for (const auto* rows : {&equipment_slots, &level_modifiers}) {
        for (const editor::FieldLine& row : *rows)
            window.edit_box(row.box).set_text("");
    }
    window.edit_box(names::attribute_box).set_text("");
    for (ui::CheckBoxName box : {names::threat_check, names::immunity_check, names::disguise_dynamic_name_check})
        window.check_box(box).set_checked(false);
    window.group_box(names::boss_bar_group).set_visible(false);
    for (ui::CheckBoxName box : {names::boss_bar_switch, names::boss_bar_enabled_check, names::boss_bar_fog_check,
                                 names::boss_bar_darken_check, names::boss_bar_music_check})
        window.check_box(box).set_checked(false);
    show_player_disguise(window, true);
    for (const editor::ListSectionControls* list : mob_list_sections)
        editor::section_of(window, *list).clear();
    show_switch_captions(window);
}

void read_mob_values(ui::Window& window, const editor::FileLines& lines, MobReaderTexts& texts)
{
    reader::read_name_line(window, lines, names::name_box.text(), name_line_end);
    read_type(window);
    reader::read_key_values(window, base_keys);
    for (const MobSection& section : mob_sections) {
        // A section is read only when its header line occurs.
        if (section.key.empty() || common::find_text(reader::parse_buffer_text(window), common::section_header(section.key, section.title)) != -1)
            section.read(window, section, texts);
    }
    show_switch_captions(window);
}

void read_mob_values(ui::Window& window, const editor::FileLines& lines)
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

}  // namespace mm::mob_editor
