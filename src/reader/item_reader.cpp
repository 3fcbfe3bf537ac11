/*
 * Fills the item pages from a generated item file. read_item_values takes the name from the lines
 * it is given and cuts everything else out of the parse buffer, so that buffer must hold the file
 * until it returns. Missing parts leave their controls alone and list rows are added to what is
 * there, so old values go only if reset_item_editor has run before. Each line of a list section is
 * stored twice, unchanged in a YAML list and as a readable line in a display list.
 */
#include "reader/item_reader.h"

#include "common/list_section.h"
#include "common/text.h"
#include "item_editor/item_lines.h"
#include "item_editor/item_names.h"
#include "item_editor/item_pages.h"

#include <array>
#include <cstddef>

namespace mm::reader {

namespace {

namespace names = item_editor::item_names;

constexpr std::string_view name_marker = ":  #[内部名]***";

// A base key: read only when `key` stands at the start of a line.
struct BaseKeyCut {
    // Sought after a line end or at the very start of the text, so a lore line such as "  - '  Id:
    // 7'" is not taken for the Id.
    std::string_view key;
    // Same as the key except for Display, where it takes in the opening quote; cut_field_value
    // then makes doubled quotes single, so 'It''s' is read as It's.
    std::string_view start_marker;
    // Begins with the blanks, and for Display the closing quote, that follow the value, so that
    // neither ends up in the box.
    std::string_view end_marker;
    std::string_view box;
};

constexpr std::array<BaseKeyCut, 8> base_key_cuts = {{
    {"  Id: ", "  Id: ", "  #[物品ID]***", names::id_box},
    {"  Display: ", "  Display: '", "'  #[物品显示名]***", names::display_box},
    {"  Group: ", "  Group: ", "  #[物品所处组]***", names::group_box},
    {"  Data: ", "  Data: ", "  #[物品特殊值]***", names::data_box},
    {"  Model: ", "  Model: ", "  #[设置NBT值]***", names::model_box},
    {"  MaxEnchants: ", "  MaxEnchants: ", "  #[最多附魔次数]***", names::max_enchants_box},
    {"  Amount: ", "  Amount: ", "  #[物品给予数量]***", names::amount_box},
    {"  Durability: ", "  Durability: ", "  #[物品耐久度]***", names::durability_box},
}};

constexpr std::string_view lore_header = "  Lore:  #[设置物品的描述[可多行]]***";
constexpr std::string_view lore_end = "#[物品描述内容]***";
constexpr std::string_view lore_line_prefix = "  - '";
constexpr std::string_view lore_line_suffix = "'  #[物品的描述]***";
constexpr std::string_view attributes_header = "  Attributes:  #[设置物品原版属性]***";

// A list section of the common shape and the rule that gives each of its lines a display line.
struct ListSectionCut {
    std::string_view header;
    std::string_view end_marker;
    std::string_view yaml_list;
    std::string_view display_list;
    std::string (*display_line)(std::string_view yaml_line);
};

constexpr std::array<ListSectionCut, 3> list_section_cuts = {{
    {"  Options:  #[设置物品选项[等同于原版的NBT]]***", "#[设置物品选项[等同于原版的NBT]内容]***", names::option_yaml_list, names::option_display_list, option_display_line_of},
    {"  Enchantments:  #[设置物品附魔[/物品/附魔]]***", "#[设置物品附魔[/物品/附魔]内容]***", names::enchant_yaml_list, names::enchant_display_list, enchantment_display_line_of},
    {"  PotionEffects:  #[设置药水瓶与药水箭所携带的状态效果]***", "#[设置药水瓶与药水箭所携带的状态效果内容]***", names::potion_yaml_list, names::potion_display_list, potion_effect_display_line_of},
}};

constexpr std::string_view hide_header = "  Hide:  #[隐藏指定NBT]***";
constexpr std::string_view hide_end = "#[隐藏指定NBT内容]***";

// The reset empties these boxes, in this order.
constexpr std::array<std::string_view, 15> reset_boxes = {
    names::name_box,
    names::id_box,
    names::display_box,
    names::group_box,
    names::data_box,
    names::model_box,
    names::max_enchants_box,
    names::amount_box,
    names::durability_box,
    names::lore_box,
    names::attribute_value_box,
    names::option_value_box,
    names::enchant_level_box,
    names::potion_duration_box,
    names::potion_level_box,
};

std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

// Pairs the two lists through one ListSection, so that a display row and its YAML line are added
// together. Nothing here empties the lists first.
void append_lines(ui::Window& window, std::string_view display_list, std::string_view yaml_list,
                  const std::vector<std::string>& lines, std::string (*display_line)(std::string_view))
{
    common::ListSection section(window.list_box(display_list), &window.list_box(yaml_list));
    for (const std::string& line : lines)
        section.add(display_line(line), line);
}

void read_name(ui::Window& window, const FileLines& lines)
{
    for (const std::string& line : lines) {
        // find_text counts positions from 1 and gives -1 for no hit. The empty start marker lets
        // the value begin with the line, so "Sword:  #[内部名]***" gives Sword.
        if (common::find_text(line, name_marker) != -1) {
            window.edit_box(names::name_box).set_text(common::text_between_markers(line, "", name_marker));
            return;
        }
    }
}

void read_base_keys(ui::Window& window)
{
    for (const BaseKeyCut& cut : base_key_cuts) {
        // No value means that no line begins with the key, and the box keeps its text. A key whose
        // end marker is missing yields an empty string instead, which does overwrite the box.
        std::optional<std::string> value =
            cut_key_value(parse_buffer_text(window), cut.key, cut.start_marker, cut.end_marker);
        if (value)
            window.edit_box(cut.box).set_text(std::move(*value));
    }
}

// Each lore line loses its prefix and tag; the line ends stay, so the box holds one line per piece.
void read_lore(ui::Window& window)
{
    const std::string buffer = parse_buffer_text(window);
    if (common::find_text(buffer, lore_header) == -1)
        return;
    // The line end belongs to the start marker, so the body begins with the first lore line and
    // not with an empty one.
    std::string body = common::text_between_markers(buffer, concat({lore_header, common::crlf}), lore_end);
    // Two steps turn "  - 'Sharp'  #[物品的描述]***" into Sharp.
    body = common::replace_text(body, lore_line_prefix, "");
    body = common::replace_text(body, lore_line_suffix, "");
    window.edit_box(names::lore_box).set_text(std::move(body));
}

// Slot blocks are looked for in the whole text, but only under the Attributes header.
void read_attributes(ui::Window& window)
{
    if (common::find_text(parse_buffer_text(window), attributes_header) == -1)
        return;
    for (const item_editor::AttributeSlot& slot : item_editor::attribute_slots) {
        // A slot without its block gives nothing and is skipped, while the remaining slots are
        // still read.
        const std::optional<std::vector<std::string>> lines =
            cut_section_lines(parse_buffer_text(window), item_editor::attribute_block_header(slot),
                              item_editor::attribute_block_end(slot));
        if (!lines)
            continue;
        common::ListSection section(window.list_box(slot.display_list), &window.list_box(slot.yaml_list));
        for (const std::string& line : *lines)
            section.add(attribute_display_line_of(slot, line), line);
    }
}

void read_list_sections(ui::Window& window)
{
    for (const ListSectionCut& cut : list_section_cuts) {
        const std::optional<std::vector<std::string>> lines =
            cut_section_lines(parse_buffer_text(window), cut.header, cut.end_marker);
        if (lines)
            append_lines(window, cut.display_list, cut.yaml_list, *lines, cut.display_line);
    }
}

// Only turns flags to hidden: a flag that the file does not list keeps the radio state it had,
// which is shown after a reset.
void read_hide_flags(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines =
        cut_section_lines(parse_buffer_text(window), hide_header, hide_end);
    if (!lines)
        return;
    for (const std::string& line : *lines) {
        const int row = item_editor::find_hide_flag(common::text_between_markers(line, "  - ", "  #["));
        // Unknown flags are passed over. The test must precede the cast, which would turn a
        // negative row into a huge index.
        if (row < 0)
            continue;
        const item_editor::HideFlag& flag = item_editor::hide_flags[static_cast<std::size_t>(row)];
        window.radio_box(flag.hide_radio).set_checked(true);
        window.radio_box(flag.show_radio).set_checked(false);
    }
}

}  // namespace

// Takes the label from the line's own tag instead of looking the key up: "    Damage: 5  #伤害***"
// gives the value 5 and the label 伤害.
std::string attribute_display_line_of(const item_editor::AttributeSlot& slot, std::string_view yaml_line)
{
    const std::string value = common::text_between_markers(yaml_line, ": ", "  #");
    const std::string label = common::text_between_markers(yaml_line, "  #", "***");
    const item_editor::ItemAttribute named{"", label, ""};
    return item_editor::attribute_display_line(slot, named, value);
}

// Tries the yes/no table, then the value table, and falls back to the trimmed line, so a key found
// in neither still gets a display row.
std::string option_display_line_of(std::string_view yaml_line)
{
    const std::string value = common::text_between_markers(yaml_line, ": ", "  #[");
    const std::string key = common::text_between_markers(yaml_line, "    ", ": ");
    const int yes_no = item_editor::find_yes_no_option(key);
    // The comparison is exact: a yes/no key with the value True or 1 goes on to the value table.
    if (yes_no >= 0 && (value == "true" || value == "false"))
        return item_editor::yes_no_option_display_line(item_editor::item_yes_no_options[static_cast<std::size_t>(yes_no)],
                                                       value == "true");
    const int valued = item_editor::find_value_option(key);
    if (valued >= 0)
        return item_editor::value_option_display_line(item_editor::item_value_options[static_cast<std::size_t>(valued)],
                                                      value);
    return common::trim_blanks(yaml_line);
}

// For "  - SHARP:5  #[锋利]***" the label is 锋利 and the level 5. The level starts right after the
// colon, so a blank typed there would become part of it.
std::string enchantment_display_line_of(std::string_view yaml_line)
{
    const std::string label = common::text_between_markers(yaml_line, "  #[", "]***");
    const std::string level = common::text_between_markers(yaml_line, ":", "  #");
    const item_editor::Enchantment named{"", label};
    return item_editor::enchantment_display_line(named, level);
}

std::string potion_effect_display_line_of(std::string_view yaml_line)
{
    const std::string key = common::text_between_markers(yaml_line, "  - ", " ");
    const int row = item_editor::find_potion_effect(key);
    if (row < 0)
        return common::trim_blanks(yaml_line);
    // The start marker has to include the key, since a plain blank would already match in front of
    // the dash. In "  - SPEED 200 1  #[" the lead is "  - SPEED ", the duration is 200, and the
    // level, cut after "  - SPEED 200 ", is 1.
    const std::string lead = concat({"  - ", key, " "});
    const std::string duration = common::text_between_markers(yaml_line, lead, " ");
    // The level follows the key and the duration; a duration that also ends the key cannot mislead.
    const std::string level = common::text_between_markers(yaml_line, concat({lead, duration, " "}), "  #[");
    return item_editor::potion_effect_display_line(item_editor::potion_effects[static_cast<std::size_t>(row)], duration,
                                                   level);
}

// The pipeline calls a kind's reset only after finding its header line; without one, the values
// are read over what the pages already hold.
void reset_item_editor(ui::Window& window)
{
    for (std::string_view box : reset_boxes)
        window.edit_box(box).set_text("");
    // The lists are left to the handlers of the pages' own clear buttons, so a reset and a click
    // take the same path.
    item_editor::on_item_attributes_clear_clicked(window);
    item_editor::on_item_options_clear_clicked(window);
    item_editor::on_item_enchants_clear_clicked(window);
    item_editor::on_item_potion_effects_clear_clicked(window);
    for (const item_editor::HideFlag& flag : item_editor::hide_flags) {
        window.radio_box(flag.show_radio).set_checked(true);
        window.radio_box(flag.hide_radio).set_checked(false);
    }
}

void read_item_values(ui::Window& window, const FileLines& lines)
{
    read_name(window, lines);
    read_base_keys(window);
    read_lore(window);
    read_attributes(window);
    read_list_sections(window);
    read_hide_flags(window);
}

}  // namespace mm::reader
