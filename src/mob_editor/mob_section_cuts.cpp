// The Drops, DamageModifiers, Equipment, LevelModifiers and Attribute sections of a mob file read
// back into the mob pages.

#include "common/markers.h"
#include "common/text.h"
#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/mob_format.h"
#include "reader/reading_pipeline.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mm::mob_editor {

namespace {

// The comment tag of a value line, from its "#[" on: it names the line's box.
std::string_view tag_of(const editor::FieldLine& row)
{
    return row.suffix.substr(row.suffix.find(tag_open));
}

const editor::FieldLine* row_tagged_in(std::span<const editor::FieldLine> rows, std::string_view line)
{
    for (const editor::FieldLine& row : rows) {
        if (common::find_text(line, tag_of(row)) != -1)
            return &row;
    }
    return nullptr;
}

// The display line the damage page shows for a modifier line; a cause of no row shows the line
// itself, trimmed.
std::string damage_display_line_of(std::string_view yaml_line)
{
    const std::string cause = common::text_between_markers(yaml_line, "  - ", " ");
    const std::string factor = common::text_between_markers(yaml_line, common::concat({cause, " "}), "  #[");
    for (const DamageCause& row : damage_causes) {
        if (row.cause == cause)
            return damage_display_line(row.label, factor);
    }
    return common::trim_blanks(yaml_line);
}

}  // namespace

void read_drops(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    ui::ListBox& yaml_list = window.list_box(section.list->yaml);
    ui::ListView& view = window.list_view(section.list->display);
    reader::each_common_section_line(window, section.key, section.title, [&](std::string_view line) {
        editor::read_drop_line(line, yaml_list, view, editor::drop_kinds.size());
    });
}

void read_damage_modifiers(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    if (!lines)
        return;
    reader::add_cut_lines(editor::section_of(window, *section.list), *lines, damage_display_line_of);
}

// The item runs up to its slot's key, so an item typed with blanks comes back whole; a line whose
// slot key was edited away gives the item up to its first blank.
void read_equipment(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    if (!lines)
        return;
    for (const std::string& line : *lines) {
        const editor::FieldLine* row = row_tagged_in(section.fields, line);
        if (!row)
            continue;
        std::string item = common::text_between_markers(line, row->prefix, row->suffix);
        if (common::find_text(line, row->suffix) == -1)
            item = common::text_between_markers(line, row->prefix, " ");
        window.edit_box(row->box).set_text(std::move(item));
    }
}

// The value stands between its row's key and tag, taken off the line's two ends, so a value that
// holds "  #[" comes back whole; a line whose key or tag was edited gives the text between ": " and
// the first "  #[".
void read_level_modifiers(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    if (!lines)
        return;
    for (const std::string& line : *lines) {
        const editor::FieldLine* row = row_tagged_in(section.fields, line);
        if (!row)
            continue;
        const reader::LineValue value = reader::line_value_at_ends(line, row->prefix, row->suffix);
        window.edit_box(row->box).set_text(value.has_prefix && value.has_suffix ? std::string(value.value)
                                                                                : common::text_between_markers(line, ": ", "  #["));
    }
}

// Each line gives its piece: the opening quote taken off its start and the closing quote and tag
// off its end, so a piece that holds either text comes back whole; a line with neither keeps its
// text, trimmed. The box holds one piece per line, each ending in CR LF.
void read_attributes(ui::Window& window, const MobSection& section, MobReaderTexts& /*texts*/)
{
    const std::optional<std::vector<std::string>> lines = reader::cut_common_section(window, section.key, section.title);
    if (!lines)
        return;
    std::string text;
    for (const std::string& line : *lines) {
        const reader::LineValue piece = reader::line_value_at_ends(line, attribute_prefix, attribute_suffix);
        if (piece.has_prefix || piece.has_suffix)
            text.append(piece.value);
        else
            text.append(common::trim_blanks(line));
        text.append(common::crlf);
    }
    window.edit_box(mob_names::attribute_box).set_text(std::move(text));
}

}  // namespace mm::mob_editor
