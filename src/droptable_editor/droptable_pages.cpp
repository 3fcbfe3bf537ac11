#include "droptable_editor/droptable_pages.h"

#include "common/settings.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_text.h"
#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "editor/list_section.h"
#include "ui/bind.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace mm::droptable_editor {

namespace {

using ui::Event;
using ui::Window;
namespace names = droptable_names;

// The drop entry of page 除掉落表外的掉落类型数量几率; it offers the drop kinds a drop table can hold.
constexpr editor::DropEntryControls drop_entry = {
    .kind_combo = ui::ComboBoxName(names::drop_kind_combo),
    .command_box = ui::EditBoxName(names::drop_command_box),
    .id_box = ui::EditBoxName(names::drop_id_box),
    .name_box = ui::EditBoxName(names::drop_name_box),
    .amount_box = ui::EditBoxName(names::drop_amount_box),
    .chance_box = ui::EditBoxName(names::drop_chance_box),
    .chance_label = ui::LabelName(names::drop_chance_label),
    .add_button = ui::ButtonName(names::drop_add_button),
    .balloon_tip = ui::BalloonTipName(names::balloon_tip),
    .drops = drops_lists,
    .kind_count = editor::droptable_drop_kind_count,
};

editor::ListSection condition_list(Window& window, std::string_view list)
{
    return editor::ListSection(window.list_box(list), nullptr);
}

editor::ListSection drops_section(Window& window)
{
    return editor::ListSection(window.list_view(names::drop_view), &window.list_box(names::drop_yaml_list));
}

// 作用于施法者本身的条件 / 作用于击杀实体的实体的条件

// An empty input adds nothing and does not rebuild the preview; the input keeps its text.
void add_condition(Window& window, std::string_view input_box, std::string_view list)
{
    const std::string& condition = window.edit_box(input_box).text();
    if (condition.empty())
        return;
    condition_list(window, list).add(condition, {});
    refresh_droptable_preview(window);
}

void delete_condition(Window& window, std::string_view list)
{
    condition_list(window, list).remove_selected();
    refresh_droptable_preview(window);
}

void on_droptable_caster_condition_add_clicked(Window& window)
{
    add_condition(window, names::caster_condition_box, names::caster_condition_list);
}

void on_droptable_caster_condition_delete_clicked(Window& window)
{
    delete_condition(window, names::caster_condition_list);
}

void on_droptable_trigger_condition_add_clicked(Window& window)
{
    add_condition(window, names::trigger_condition_box, names::trigger_condition_list);
}

void on_droptable_trigger_condition_delete_clicked(Window& window)
{
    delete_condition(window, names::trigger_condition_list);
}

void on_droptable_conditions_help_clicked(const editor::EditorContext& context)
{
    context.desktop.open_url(settings::conditions_url);
}

// 除掉落表外的掉落类型数量几率

void on_droptable_drop_delete_clicked(Window& window)
{
    drops_section(window).remove_selected();
    refresh_droptable_preview(window);
}

}  // namespace

void on_droptable_caster_conditions_clear_clicked(Window& window)
{
    condition_list(window, names::caster_condition_list).clear();
    refresh_droptable_preview(window);
}

void on_droptable_trigger_conditions_clear_clicked(Window& window)
{
    condition_list(window, names::trigger_condition_list).clear();
    refresh_droptable_preview(window);
}

void on_droptable_drops_clear_clicked(Window& window)
{
    drops_section(window).clear();
    refresh_droptable_preview(window);
}

void install_droptable_pages(const editor::EditorContext& context)
{
    Window& window = context.window;
    for (const DroptableBaseField& field : droptable_base_fields)
        ui::bind(window, field.box, Event::Changed, refresh_droptable_preview);

    ui::bind(window, names::caster_condition_add_button, Event::Clicked, on_droptable_caster_condition_add_clicked);
    ui::bind(window, names::caster_condition_delete_button, Event::Clicked, on_droptable_caster_condition_delete_clicked);
    ui::bind(window, names::caster_condition_clear_button, Event::Clicked, on_droptable_caster_conditions_clear_clicked);
    // The context is copied: it holds references only, and the installer's argument may not outlive
    // the window.
    window.on(names::conditions_help_button, Event::Clicked,
              [shared = context] { on_droptable_conditions_help_clicked(shared); });

    ui::bind(window, names::trigger_condition_add_button, Event::Clicked, on_droptable_trigger_condition_add_clicked);
    ui::bind(window, names::trigger_condition_delete_button, Event::Clicked, on_droptable_trigger_condition_delete_clicked);
    ui::bind(window, names::trigger_condition_clear_button, Event::Clicked, on_droptable_trigger_conditions_clear_clicked);

    editor::install_drop_entry(window, drop_entry, refresh_droptable_preview);
    ui::bind(window, names::drop_delete_button, Event::Clicked, on_droptable_drop_delete_clicked);
    ui::bind(window, names::drop_clear_button, Event::Clicked, on_droptable_drops_clear_clicked);
}

}  // namespace mm::droptable_editor
