#include "droptable_editor/droptable_text.h"

#include "common/markers.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"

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
    for (const DroptableBaseField& field : droptable_base_fields) {
        const std::string& value = window.edit_box(field.box).text();
        if (value.empty())
            continue;
        std::string line(field.prefix);
        line.append(value);
        line.append(field.suffix);
        common::append_line(out, line);
    }
}

// The list holds the conditions as typed; their lines are formed here.
void write_condition_section(const ui::Window& window, std::string& out, const ConditionSection& section)
{
    const ui::ListBox& list = window.list_box(section.list);
    if (list.count() == 0)
        return;
    common::append_line(out, common::section_header(section.key, section.title));
    for (const std::string& condition : list.items())
        common::append_line(out, condition_line(condition, section.title));
    common::append_line(out, common::section_end(section.title));
}

void write_droptable_caster_conditions_section(const ui::Window& window, std::string& out)
{
    write_condition_section(window, out, caster_conditions_section);
}

void write_droptable_trigger_conditions_section(const ui::Window& window, std::string& out)
{
    write_condition_section(window, out, trigger_conditions_section);
}

// The hidden list alone decides: the list view is not consulted.
void write_droptable_drops_section(const ui::Window& window, std::string& out)
{
    const ui::ListBox& drops = window.list_box(droptable_names::drop_yaml_list);
    if (drops.count() == 0)
        return;
    common::append_line(out, common::section_header(drops_key, drops_title));
    for (const std::string& line : drops.items())
        common::append_line(out, line);
    common::append_line(out, common::section_end(drops_title));
}

}  // namespace

void refresh_droptable_preview(ui::Window& window)
{
    // The whole text is built first and written once: a change handler of the box (if any) then
    // sees the finished text, never a half-written one.
    std::string text;
    common::append_line(text, droptable_header_line);
    write_droptable_base_lines(window, text);
    write_droptable_caster_conditions_section(window, text);
    write_droptable_trigger_conditions_section(window, text);
    write_droptable_drops_section(window, text);
    window.edit_box(droptable_names::preview_box).set_text(std::move(text));
}

}  // namespace mm::droptable_editor
