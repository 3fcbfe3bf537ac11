#include "editor/section_text.h"

#include "common/markers.h"
#include "common/text.h"

namespace mm::editor {

using common::append_line;
using common::section_end;
using common::section_header;

std::string quoted_value(std::string_view value)
{
    return common::replace_text(value, "'", "''");
}

std::string unquoted_value(std::string_view quoted)
{
    return common::replace_text(quoted, "''", "'");
}

std::string field_line(std::string_view prefix, std::string_view value, std::string_view suffix)
{
    std::string line(prefix);
    line.append(opens_quoted_value(prefix) ? quoted_value(value) : std::string(value));
    line.append(suffix);
    return line;
}

void append_field_line(std::string& out, std::string_view prefix, std::string_view value, std::string_view suffix)
{
    if (value.empty())
        return;
    append_line(out, field_line(prefix, value, suffix));
}

std::string text_with_room_of(const ui::EditBox& box)
{
    const std::size_t now = box.text().size();
    std::string text;
    text.reserve(now + now / 8 + 256);
    return text;
}

void append_list_lines(std::string& out, const ui::ListBox& list)
{
    for (int i = 0; i < list.count(); ++i)
        append_line(out, list.item_view(i));
}

void append_list_section(std::string& out, const ui::Window& window, std::string_view key, std::string_view title,
                         std::string_view display_list, std::string_view yaml_list)
{
    if (window.list_box(display_list).count() == 0)
        return;
    const std::string header = section_header(key, title);
    const std::string end = section_end(title);
    const ui::ListBox& lines = window.list_box(yaml_list);
    // Room for the whole section at once: a text of a million lines is not copied as it grows.
    std::size_t size = out.size() + header.size() + end.size() + common::crlf.size() * (2 + static_cast<std::size_t>(lines.count()));
    for (int i = 0; i < lines.count(); ++i)
        size += lines.item_view(i).size();
    out.reserve(size);
    append_line(out, header);
    append_list_lines(out, lines);
    append_line(out, end);
}

}  // namespace mm::editor
