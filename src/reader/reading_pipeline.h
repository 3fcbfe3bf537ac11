#pragma once

// The common reading of a generated file back into its kind's pages: load the dropped file into
// the parse buffer, test for the kind's generator header line, reset and show the kind's pages on a
// match (or warn and read on), cut the values out, and rebuild the kind's preview last.

#include "editor/editor_context.h"
#include "editor/editor_kind.h"
#include "editor/list_section.h"
#include "ui/window.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm::reader {

namespace reader_names {
inline constexpr ui::EditBoxName parse_buffer {"预览配置检测编辑框"};
inline constexpr ui::PageControlName preview_pages {"预览配置高级选择夹"};
inline constexpr ui::PageControlName main_pages {"整体高级选择夹"};
}  // namespace reader_names

using editor::FileLines;

// Reads the first path of `paths` as a file of `kind`: loads it into the parse buffer, tests for
// the kind's header line (resetting the kind and showing its pages on a match, warning otherwise),
// cuts the values out with the kind's reader and rebuilds its preview.
void read_config_file(const editor::EditorContext& context, const editor::EditorKind& kind, std::string_view paths);

// The first path of a dropped text: one path, or several each followed by CR LF.
std::string first_dropped_path(std::string_view dropped);

// A leading UTF-8 byte-order mark removed and every LF without a CR before it made CR LF.
std::string with_crlf_line_ends(std::string_view text);

// The parse buffer's current content, read in place: what is kept of it is copied out before
// anything is written.
const std::string& parse_buffer_text(const ui::Window& window);

// A single key's value: nothing when `key` does not stand at the start of a line (after CR LF or
// at the very start of the text); otherwise the text between `start_marker` and `end_marker`,
// searched from the first such line that holds the end marker, or from the first such line when
// none does (empty when the end marker does not follow), as cut_field_value gives it.
std::optional<std::string> cut_key_value(std::string_view text, std::string_view key, std::string_view start_marker,
                                         std::string_view end_marker);

// A section's lines without their line ends: nothing when `header` does not occur; otherwise the
// lines between `header` CR LF and `end_marker` (none when the end marker does not follow). Blanks
// that a hand edit left between the header and its line end are allowed.
std::optional<std::vector<std::string>> cut_section_lines(std::string_view text, std::string_view header,
                                                          std::string_view end_marker);

// The parse buffer's lines of the section between section_header(key, title) and
// section_end(title); nothing when the header does not occur.
std::optional<std::vector<std::string>> cut_common_section(const ui::Window& window, std::string_view key,
                                                           std::string_view title);

// Calls `each` with the lines that cut_common_section gives, in order, each a view into the parse
// buffer, so that a large section is never copied whole; false when the header does not occur.
// `each` may write any control; a write of the parse buffer ends the walk.
bool each_common_section_line(const ui::Window& window, std::string_view key, std::string_view title,
                              const std::function<void(std::string_view line)>& each);

// Sets `name_box` to the text before `name_marker` on the first line holding it; no such line
// leaves the box as it is.
void read_name_line(ui::Window& window, const FileLines& lines, std::string_view name_box, std::string_view name_marker);

// A field's YAML key and its ": ", the part of its prefix that must open a line.
constexpr std::string_view line_key_of(std::string_view prefix)
{
    return prefix.substr(0, prefix.find(": ") + 2);
}

// The text between `prefix` and `suffix` (text_between_markers) as it was typed: a value that the
// prefix opens in single quotes has its doubled quotes made single again.
std::string cut_field_value(std::string_view text, std::string_view prefix, std::string_view suffix);

// Sets `box` to the parse buffer's value between `prefix` and `suffix` (cut_field_value); a key that
// opens no line leaves the box as it is.
void read_key_value(ui::Window& window, std::string_view box, std::string_view prefix, std::string_view suffix);
inline void read_key_value(ui::Window& window, ui::EditBoxName box, std::string_view prefix, std::string_view suffix)
{
    read_key_value(window, box.text(), prefix, suffix);
}

// read_key_value for each row (box, prefix, suffix) of a table; a row without a prefix (the
// internal name, which read_name_line cuts) is skipped.
template <class Rows>
void read_key_values(ui::Window& window, const Rows& rows)
{
    for (const auto& row : rows) {
        if (!row.prefix.empty())
            read_key_value(window, row.box, row.prefix, row.suffix);
    }
}

// A line that a builder writes as its fixed `prefix`, a value and its fixed `suffix`, taken apart
// at its two ends only: the prefix where it opens the line, the suffix where it ends it (ASCII
// letters compared without regard to case), so that the same texts inside the value stay in it.
// Blanks that a hand edit left before the prefix or after the suffix do not matter; what is not
// found at its end stays in the value.
struct LineValue {
    std::string_view value;  // a view into the line
    bool has_prefix = false;
    bool has_suffix = false;
};
LineValue line_value_at_ends(std::string_view line, std::string_view prefix, std::string_view suffix);

// line_value_at_ends' value, copied: a list line's value as it was typed.
std::string list_line_value(std::string_view line, std::string_view prefix, std::string_view suffix);

// Adds each cut line to the section with the display line made from it.
void add_cut_lines(editor::ListSection section, const std::vector<std::string>& lines,
                   std::string (*display_line)(std::string_view yaml_line));

}  // namespace mm::reader
