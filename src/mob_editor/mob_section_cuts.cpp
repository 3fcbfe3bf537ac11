#include "mob_editor/mob_section_cuts.h"

#include "common/markers.h"
#include "common/text.h"
#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/mob_drops_damage_pages.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_tables.h"
#include "reader/reading_pipeline.h"

#include <array>
#include <optional>
#include <vector>

namespace mm::reader {

namespace {

namespace names = mob_editor::mob_names;
using mob_editor::ValueLine;

constexpr std::string_view attribute_prefix = "  - \"";
constexpr std::string_view attribute_suffix = "\"  #[AP属性]***";

// The comment tag of a value line, from its "#[" on: it names the line's box.
std::string_view tag_of(const ValueLine& row)
{
    return row.suffix.substr(row.suffix.find("#["));
}

template <std::size_t N>
const ValueLine* row_tagged_in(const std::array<ValueLine, N>& rows, std::string_view line)
{
    for (const ValueLine& row : rows) {
        if (common::find_text(line, tag_of(row)) != -1)
            return &row;
    }
    return nullptr;
}

}  // namespace

std::string damage_display_line_of(std::string_view yaml_line)
{
    const std::string cause = common::text_between_markers(yaml_line, "  - ", " ");
    const std::string factor = common::text_between_markers(yaml_line, common::concat({cause, " "}), "  #[");
    for (const mob_editor::DamageCause& row : mob_editor::damage_causes) {
        if (row.cause == cause)
            return mob_editor::damage_display_line(row.label, factor);
    }
    return common::trim_blanks(yaml_line);
}

void read_mob_drops(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "Drops", "掉落物");
    if (!lines)
        return;
    for (const std::string& line : *lines)
        editor::read_drop_line(line, window.list_box(names::drops_yaml_list), window.list_view(names::drops_display_view),
                               editor::drop_kinds.size());
}

void read_mob_damage_modifiers(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "DamageModifiers", "伤害调整");
    if (!lines)
        return;
    add_cut_lines(mob_editor::damage_modifiers_section(window), *lines, damage_display_line_of);
}

// The item runs up to its slot's key, so an item typed with blanks comes back whole; a line whose
// slot key was edited away gives the item up to its first blank.
void read_mob_equipment(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "Equipment", "装备");
    if (!lines)
        return;
    for (const std::string& line : *lines) {
        const ValueLine* row = row_tagged_in(mob_editor::equipment_slots, line);
        if (!row)
            continue;
        std::string item = common::text_between_markers(line, row->prefix, row->suffix);
        if (common::find_text(line, row->suffix) == -1)
            item = common::text_between_markers(line, row->prefix, " ");
        window.edit_box(row->box).set_text(std::move(item));
    }
}

void read_mob_level_modifiers(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "LevelModifiers", "等级调整");
    if (!lines)
        return;
    for (const std::string& line : *lines) {
        if (const ValueLine* row = row_tagged_in(mob_editor::level_modifiers, line))
            window.edit_box(row->box).set_text(common::text_between_markers(line, ": ", "  #["));
    }
}

// Each line gives its piece: the quotes and tag deleted wherever they stand and the blanks after
// the tag dropped; a line with neither keeps its text, trimmed. The box holds one piece per line,
// each ending in CR LF.
void read_mob_attributes(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, "Attribute", "设置生物的AP属性");
    if (!lines)
        return;
    std::string text;
    for (const std::string& line : *lines) {
        const std::string piece = list_line_value(line, attribute_prefix, attribute_suffix);
        text.append(piece == line ? common::trim_blanks(line) : piece);
        text.append(common::crlf);
    }
    window.edit_box(names::attribute_box).set_text(std::move(text));
}

}  // namespace mm::reader
