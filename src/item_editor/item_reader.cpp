/*
 * Takes a generated item text apart and puts the pieces back into the controls of the item pages.
 * read_item_values works through the parse buffer: name line, base fields, lore, slot blocks, list
 * sections, hidden flags. Section lines go into the YAML lists as they are, and the
 * display_line_of functions rebuild the readable partner of each. Reading adds to the lists and
 * only ever sets flags to hidden, so reset_item_editor has to run first if nothing of the previous
 * item is to remain.
 */
#include "item_editor/item_reader.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/list_section.h"
#include "editor/section_text.h"
#include "item_editor/item_format.h"
#include "item_editor/item_lines.h"
#include "item_editor/item_names.h"
#include "item_editor/item_text.h"
#include "reader/reading_pipeline.h"

#include <array>
#include <cstddef>

namespace mm::item_editor {

using common::concat;
using reader::add_cut_lines;
using reader::cut_common_section;
using reader::cut_section_lines;
using reader::list_line_value;
using reader::parse_buffer_text;

namespace {

namespace names = item_names;

// The internal name's line ends with the name field's suffix.
constexpr std::string_view name_marker = item_base_fields[0].suffix;

// Checked while compiling: "  Id: " passes, while "  Id:" without the blank would stop the build.
// The name row has an empty prefix and is exempt, as its line is recognised by name_marker.
constexpr bool every_prefix_has_a_key()
{
    for (const editor::FieldLine& field : item_base_fields) {
        if (!field.prefix.empty() && field.prefix.find(": ") == std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(every_prefix_has_a_key());

// A list section of the common shape and the rule that gives each of its lines a display line.
struct ListSectionCut {
    const ItemListSection& section;
    // Receives nothing but the line, so a rule must work out the row from the line's own text.
    std::string (*display_line)(std::string_view yaml_line);
};

// Attributes are absent because their display line also needs the slot, and hidden flags because
// they end in radio boxes, not lists.
constexpr std::array<ListSectionCut, 3> list_section_cuts = {{
    {options_section, option_display_line_of},
    {enchantments_section, enchantment_display_line_of},
    {potion_effects_section, potion_effect_display_line_of},
}};

// The reset empties these boxes, in this order.
constexpr std::array<ui::EditBoxName, 15> reset_boxes = {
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

// Each lore line loses its prefix at its start and its tag at its end, so a piece that holds
// either text comes back whole; the box holds one line per piece, each ending in CR LF.
void read_lore(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_section_lines(parse_buffer_text(window), lore_header, lore_end);
    // A missing section leaves the box as it was.
    if (!lines)
        return;
    // Pieces a and b are joined to a CR LF b CR LF, and unquoted_value is then applied once to the
    // whole text, not line by line.
    std::string text;
    for (const std::string& line : *lines) {
        text.append(list_line_value(line, lore_line_prefix, lore_line_suffix));
        text.append(common::crlf);
    }
    window.edit_box(names::lore_box).set_text(editor::unquoted_value(text));
}

// Slot blocks are looked for in the whole text, but only under the Attributes header.
void read_attributes(ui::Window& window)
{
    const std::string header = common::section_header(attributes_key, attributes_title);
    if (common::find_text(parse_buffer_text(window), header) == -1)
        return;
    for (const AttributeSlot& slot : attribute_slots) {
        // The header and end marker come from the same functions that define the block's form, so
        // a change there reaches the reader as well.
        const std::optional<std::vector<std::string>> lines = cut_section_lines(parse_buffer_text(window), attribute_block_header(slot),
                                                                                attribute_block_end(slot));
        if (!lines)
            continue;
        editor::ListSection section(window.list_box(slot.display_list), &window.list_box(slot.yaml_list));
        // The line itself is stored unchanged in the YAML list; only its display partner is
        // computed.
        for (const std::string& line : *lines)
            section.add(attribute_display_line_of(slot, line), line);
    }
}

void read_list_sections(ui::Window& window)
{
    for (const ListSectionCut& cut : list_section_cuts) {
        const ItemListSection& section = cut.section;
        const std::optional<std::vector<std::string>> lines = cut_common_section(window, section.key, section.title);
        if (lines)
            add_cut_lines(editor::section_of(window, section.lists), *lines, cut.display_line);
    }
}

void read_hide_flags(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, hide_key, hide_title);
    if (!lines)
        return;
    for (const std::string& line : *lines) {
        // The flag stands between the dash and the comment: "  - DYE  #[" yields DYE, which is row
        // 3.
        const int row = find_hide_flag(common::text_between_markers(line, "  - ", "  #["));
        // An unknown flag is dropped, since there is no radio pair to show it.
        if (row < 0)
            continue;
        const HideFlag& flag = hide_flags[static_cast<std::size_t>(row)];
        // Both radios are set explicitly. Flags the text does not list are not touched and keep
        // the state they had.
        window.radio_box(flag.hide_radio).set_checked(true);
        window.radio_box(flag.show_radio).set_checked(false);
    }
}

}  // namespace

// For "      Armor: 5  #" followed by a label and "***", the value is 5 and the label is the text
// between the last two markers. This comment has no outer brackets, so brackets that belong to the
// label are kept.
std::string attribute_display_line_of(const AttributeSlot& slot, std::string_view yaml_line)
{
    const std::string value = common::text_between_markers(yaml_line, ": ", "  #");
    const std::string label = common::text_between_markers(yaml_line, "  #", "***");
    // ItemAttribute only views its texts, so the label must stay a local string that outlives the
    // call below.
    const ItemAttribute named {"", label, ""};
    return attribute_display_line(slot, named, value);
}

std::string option_display_line_of(std::string_view yaml_line)
{
    const std::string value = common::text_between_markers(yaml_line, ": ", "  #[");
    const std::string key = common::text_between_markers(yaml_line, "    ", ": ");
    const int yes_no = find_yes_no_option(key);
    // A yes-or-no key counts only with exactly true or false. "    Placeable: maybe" falls
    // through, matches no value option either and is shown trimmed.
    if (yes_no >= 0 && (value == "true" || value == "false"))
        return yes_no_option_display_line(item_yes_no_options[static_cast<std::size_t>(yes_no)],
                                          value == "true");
    const int valued = find_value_option(key);
    if (valued >= 0)
        return value_option_display_line(item_value_options[static_cast<std::size_t>(valued)],
                                         value);
    return common::trim_blanks(yaml_line);
}

std::string enchantment_display_line_of(std::string_view yaml_line)
{
    // Labels may hold brackets themselves; only a bracket directly followed by "***" ends the
    // label. Taking it from the comment means no table row is needed for the key.
    const std::string label = common::text_between_markers(yaml_line, "  #[", "]***");
    const std::string level = common::text_between_markers(yaml_line, ":", "  #");
    const Enchantment named {"", label};
    return enchantment_display_line(named, level);
}

// "  - SPEED 200 1  #[" gives key SPEED, duration 200 and level 1; the name shown comes from the
// table row of SPEED.
std::string potion_effect_display_line_of(std::string_view yaml_line)
{
    const std::string key = common::text_between_markers(yaml_line, "  - ", " ");
    const int row = find_potion_effect(key);
    if (row < 0)
        return common::trim_blanks(yaml_line);
    const std::string lead = concat({"  - ", key, " "});
    // The search starts from the whole lead, because a blank alone would already match the
    // indentation.
    const std::string duration = common::text_between_markers(yaml_line, lead, " ");
    // The level follows the key and the duration; a duration that also ends the key cannot mislead.
    const std::string level = common::text_between_markers(yaml_line, concat({lead, duration, " "}), "  #[");
    return potion_effect_display_line(potion_effects[static_cast<std::size_t>(row)], duration,
                                      level);
}

void reset_item_editor(ui::Window& window)
{
    for (const ui::EditBoxName box : reset_boxes)
        window.edit_box(box).set_text("");
    // Clearing goes through the section so that the display and YAML lists are emptied together.
    for (const editor::ListSectionControls& lists : item_list_sections)
        editor::section_of(window, lists).clear();
    refresh_item_preview(window);
    for (const HideFlag& flag : hide_flags) {
        window.radio_box(flag.show_radio).set_checked(true);
        window.radio_box(flag.hide_radio).set_checked(false);
    }
}

void read_item_values(ui::Window& window, const editor::FileLines& lines)
{
    // The name line has no key in front, so it is found by its comment marker in the file's lines,
    // unlike the values below, which come from the parse buffer.
    reader::read_name_line(window, lines, names::name_box.text(), name_marker);
    reader::read_key_values(window, item_base_fields);
    read_lore(window);
    read_attributes(window);
    read_list_sections(window);
    read_hide_flags(window);
}

}  // namespace mm::item_editor
