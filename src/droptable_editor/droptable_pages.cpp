#include "droptable_editor/droptable_pages.h"

#include "common/settings.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_text.h"
#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "editor/list_section.h"
#include "ui/bind.h"

#include <string>

namespace mm::droptable_editor {

namespace {

using ui::Event;
using ui::Window;
namespace names = droptable_names;

// The drop entry of page 除掉落表外的掉落类型数量几率; it offers the drop kinds a drop table can hold.
constexpr editor::DropEntryControls drop_entry = {
    .kind_combo = names::drop_kind_combo,
    .command_box = names::drop_command_box,
    .id_box = names::drop_id_box,
    .name_box = names::drop_name_box,
    .amount_box = names::drop_amount_box,
    .chance_box = names::drop_chance_box,
    .chance_label = names::drop_chance_label,
    .add_button = names::drop_add_button,
    .balloon_tip = names::balloon_tip,
    .drops = drops_lists,
    .kind_count = editor::droptable_drop_kind_count,
};

// An empty input adds nothing and does not rebuild the preview; the input keeps its text.
void add_condition(Window& window, const ConditionSection& section)
{
    const std::string& condition = window.edit_box(section.input_box).text();
    if (condition.empty())
        return;
    editor::section_of(window, section.lists).add(condition, {});
    refresh_droptable_preview(window);
}

void on_droptable_conditions_help_clicked(ui::DesktopServices& desktop)
{
    desktop.open_url(settings::conditions_url);
}

}  // namespace

void install_droptable_pages(const editor::EditorContext& context)
{
    Window& window = context.window;
    for (const editor::FieldLine& field : droptable_base_fields)
        ui::bind(window, field.box, Event::Changed, refresh_droptable_preview);

    for (const ConditionSection* section : condition_sections)
        ui::bind_row(window, section->add_button, Event::Clicked, *section, add_condition);
    ui::bind(window, context.desktop, names::conditions_help_button, Event::Clicked, on_droptable_conditions_help_clicked);

    editor::install_drop_entry(window, drop_entry, refresh_droptable_preview);
    // The delete and clear buttons of both condition lists and of the drops.
    editor::install_list_sections(window, droptable_list_sections, refresh_droptable_preview);
}

}  // namespace mm::droptable_editor
