#include "droptable_editor/droptable_text.h"

#include "common/markers.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "editor/section_text.h"

#include <string>
#include <string_view>

namespace mm::droptable_editor {

namespace {

// "  - " condition "  #[" title "]***".
std::string condition_line(std::string_view condition, std::string_view title)
{
    std::string line(condition_line_prefix);
    line.append(condition);
    line.append(common::comment_tag(title));
    return line;
}

void write_droptable_base_lines(const ui::Window& window, std::string& out)
{
    editor::append_field_lines(out, window, droptable_base_fields);
}

// The list holds the conditions as typed; their lines are formed here.
void write_condition_section(const ui::Window& window, std::string& out, const ConditionSection& section)
{
    const ui::ListBox& list = window.list_box(section.lists.display);
    if (list.count() == 0)
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    for (int i = 0; i < list.count(); ++i)
        common::append_line(out, condition_line(list.item_view(i), section.title));
    common::append_line(out, common::section_end(section.title));
}

// The hidden list alone decides: the list view is not consulted.
void write_droptable_drops_section(const ui::Window& window, std::string& out)
{
    editor::append_list_section(out, window, drops_key, drops_title, drops_lists.yaml, drops_lists.yaml);
}

}  // namespace

void refresh_droptable_preview(ui::Window& window)
{
    // The whole text is built first and written once: a change handler of the box (if any) then
    // sees the finished text, never a half-written one.
    std::string text = editor::text_with_room_of(window.edit_box(droptable_names::preview_box));
    common::append_line(text, droptable_header_line);
    write_droptable_base_lines(window, text);
    for (const ConditionSection* section : condition_sections)
        write_condition_section(window, text, *section);
    write_droptable_drops_section(window, text);
    window.edit_box(droptable_names::preview_box).set_text(std::move(text));
}

}  // namespace mm::droptable_editor
