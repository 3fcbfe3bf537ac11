#pragma once

// Shared pieces of the text builders: field lines from edit boxes and sections copied from a
// hidden YAML list.

#include "ui/control_name.h"
#include "ui/window.h"

#include <string>
#include <string_view>

namespace mm::editor {

// A field written as one line from an edit box: prefix, the value as typed (its quotes doubled
// when the prefix opens a single-quoted value), suffix; nothing when the box is empty.
struct FieldLine {
    ui::EditBoxName box;
    std::string_view prefix;
    std::string_view suffix;
};

// A value as it stands between single quotes in YAML: every ' doubled. unquoted_value gives the
// value back (every '' one '; a lone ', as files written before the doubling hold, stays).
std::string quoted_value(std::string_view value);
std::string unquoted_value(std::string_view quoted);

// Whether a line that begins with `prefix` opens a single-quoted value.
constexpr bool opens_quoted_value(std::string_view prefix)
{
    return prefix.ends_with('\'');
}

// prefix + value + suffix; the value quoted (quoted_value) when the prefix opens a quoted value.
std::string field_line(std::string_view prefix, std::string_view value, std::string_view suffix);

// field_line and CR LF; nothing for an empty value.
void append_field_line(std::string& out, std::string_view prefix, std::string_view value, std::string_view suffix);

// One field line per row (FieldLine, or any row with box, prefix and suffix), in table order.
template <class Rows>
void append_field_lines(std::string& out, const ui::Window& window, const Rows& rows)
{
    for (const auto& row : rows)
        append_field_line(out, row.prefix, window.edit_box(row.box).text(), row.suffix);
}

// An empty text with room for a little more than `box` holds now. A rebuilt preview is mostly the
// size of the one it replaces, so it is then written without moving to ever larger blocks.
std::string text_with_room_of(const ui::EditBox& box);

// Every item of the list, one line each.
void append_list_lines(std::string& out, const ui::ListBox& list);

// Written only when `display_list` has items: the section header, the lines of `yaml_list`, the
// end marker. Both names may be the same list.
void append_list_section(std::string& out, const ui::Window& window, std::string_view key, std::string_view title,
                         std::string_view display_list, std::string_view yaml_list);

}  // namespace mm::editor
