#include "droptable_editor/droptable_reader.h"

#include "common/markers.h"
#include "common/text.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_text.h"
#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "editor/list_section.h"
#include "reader/reading_pipeline.h"

#include <array>
#include <optional>

namespace mm::droptable_editor {

namespace {

namespace names = droptable_names;
using reader::cut_common_section;

// The internal name's line ends with the name field's suffix.
constexpr std::string_view name_marker = droptable_base_fields[0].suffix;

constexpr bool every_count_prefix_has_a_key()
{
    for (std::size_t i = 1; i < droptable_base_fields.size(); ++i) {
        if (droptable_base_fields[i].prefix.find(": ") == std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(every_count_prefix_has_a_key());

// A condition is the line's text after "  - ", up to its comment tag or, when the tag was lost, to
// the end of the line. A line that is no list entry, or an empty condition, adds nothing: the add
// never makes one, and written back it would be a broken list entry.
std::optional<std::string> condition_of(std::string_view line, std::string_view title)
{
    const std::string_view prefix = condition_line_prefix;
    if (line.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view rest = line.substr(prefix.size());
    const int tag = common::find_text(rest, common::comment_tag(title));
    std::string condition(tag == -1 ? rest : rest.substr(0, static_cast<std::size_t>(tag - 1)));
    if (condition.empty())
        return std::nullopt;
    return condition;
}

void read_conditions(ui::Window& window)
{
    for (const ConditionSection* section : condition_sections) {
        const std::optional<std::vector<std::string>> lines = cut_common_section(window, section->key, section->title);
        if (!lines)
            continue;
        ui::ListBox& list = window.list_box(section->lists.display);
        for (const std::string& line : *lines) {
            if (std::optional<std::string> condition = condition_of(line, section->title))
                list.add_item(std::move(*condition));
        }
    }
}

void read_drops(ui::Window& window)
{
    ui::ListBox& yaml_list = window.list_box(names::drop_yaml_list);
    ui::ListView& view = window.list_view(names::drop_view);
    reader::each_common_section_line(window, drops_key, drops_title, [&](std::string_view line) {
        editor::read_drop_line(line, yaml_list, view, editor::droptable_drop_kind_count);
    });
}

}  // namespace

void reset_droptable_editor(ui::Window& window)
{
    for (const ui::EditBoxName box : droptable_reset_boxes)
        window.edit_box(box).set_text("");
    for (const editor::ListSectionControls& lists : droptable_list_sections)
        editor::section_of(window, lists).clear();
    refresh_droptable_preview(window);
}

void read_droptable_values(ui::Window& window, const editor::FileLines& lines)
{
    reader::read_name_line(window, lines, names::name_box.text(), name_marker);
    reader::read_key_values(window, droptable_base_fields);
    read_conditions(window);
    read_drops(window);
}

}  // namespace mm::droptable_editor
