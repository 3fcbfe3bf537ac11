#include "droptable_editor/droptable_pages.h"

#include "common/settings.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_text.h"
#include "editor/list_section.h"
#include "mob_editor/drop_kinds.h"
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

// The five drop input boxes with the input each holds.
constexpr std::array<std::pair<mob_editor::DropInput, std::string_view>, 5> drop_input_boxes = {{
    {mob_editor::DropInput::Command, names::drop_command_box},
    {mob_editor::DropInput::Id, names::drop_id_box},
    {mob_editor::DropInput::Name, names::drop_name_box},
    {mob_editor::DropInput::Amount, names::drop_amount_box},
    {mob_editor::DropInput::Chance, names::drop_chance_box},
}};

// The help of the amount and chance boxes, as on the mob drops page.
constexpr std::string_view drop_amount_tip = "[掉落物数量,支持范围值,格式为: 1-3 ]\r\n[- 掉落类型 数量 几率]\r\n[举例：- 掉落类型 1-3 几率]\r\n[数量可以是小数(在 MM 4.14.2 以下取整)]\r\n[填写数量后才可以填写几率]\r\n[除命令外, 所有掉落类型都支持数量]\r\n[默认值为1]\r\n[在 MM 4.14.2, 小数将表示有多少概率额外掉落一个物品]\r\n[    5.4, 表示必定掉落5个物品, 40%几率额外掉落1个物品]\r\n[    9.85, 表示必定掉落9个物品, 85%几率额外掉落1个物品]";
constexpr std::string_view drop_chance_tip = "[值必须在0到1之间]\r\n[必须位于数量后方[也就是必须填写数量]]\r\n[所有掉落类型都支持几率]\r\n[默认值为1]\r\n[1 = 100%]";

editor::ListSection condition_list(Window& window, std::string_view list)
{
    return editor::ListSection(window.list_box(list), nullptr);
}

editor::ListSection drops_section(Window& window)
{
    return editor::ListSection(window.list_view(names::drop_view), &window.list_box(names::drop_yaml_list));
}

// The drop kind selected in the drop-type combo, or nullptr outside rows 0 to 11.
const mob_editor::DropKind* selected_drop_kind(const Window& window)
{
    return mob_editor::drop_kind_at(window.combo_box(names::drop_kind_combo).selected(),
                                    mob_editor::droptable_drop_kind_count);
}

mob_editor::DropInputs typed_drop_inputs(const Window& window)
{
    mob_editor::DropInputs inputs;
    inputs.command = window.edit_box(names::drop_command_box).text();
    inputs.id = window.edit_box(names::drop_id_box).text();
    inputs.name = window.edit_box(names::drop_name_box).text();
    inputs.amount = window.edit_box(names::drop_amount_box).text();
    inputs.chance = window.edit_box(names::drop_chance_box).text();
    return inputs;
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

// Shows exactly the selected row's input boxes; any other index changes nothing. Hidden boxes
// keep their text, and the group boxes stay shown.
void show_droptable_drop_inputs(Window& window)
{
    const mob_editor::DropKind* kind = selected_drop_kind(window);
    if (!kind)
        return;
    for (const auto& [input, box] : drop_input_boxes)
        window.edit_box(box).set_visible(mob_editor::drop_kind_needs(*kind, input));
}

void on_droptable_drop_kind_selected(Window& window)
{
    show_droptable_drop_inputs(window);
}

// Adds a drop only when every input of the selected row is filled; rebuilds in every case.
void on_droptable_drop_add_clicked(Window& window)
{
    if (const mob_editor::DropKind* kind = selected_drop_kind(window)) {
        const mob_editor::DropInputs inputs = typed_drop_inputs(window);
        if (mob_editor::drop_inputs_filled(*kind, inputs))
            drops_section(window).add_row(mob_editor::drop_row_cells(*kind, inputs),
                                          mob_editor::drop_line(*kind, inputs));
    }
    refresh_droptable_preview(window);
}

void on_droptable_drop_delete_clicked(Window& window)
{
    drops_section(window).remove_selected();
    refresh_droptable_preview(window);
}

// The label shows the chance as a percentage; the drop line keeps the chance as typed.
void on_droptable_drop_chance_changed(Window& window)
{
    window.label(names::drop_chance_label)
        .set_caption(mob_editor::chance_label_text(window.edit_box(names::drop_chance_box).text()));
}

void pop_up_tip(Window& window, std::string_view box, std::string_view text)
{
    window.balloon_tip(names::balloon_tip).attach(window.control(box), std::string(text), -1);
}

void on_droptable_drop_amount_hovered(Window& window)
{
    pop_up_tip(window, names::drop_amount_box, drop_amount_tip);
}

void on_droptable_drop_chance_hovered(Window& window)
{
    pop_up_tip(window, names::drop_chance_box, drop_chance_tip);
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

    ui::bind(window, names::drop_kind_combo, Event::Selected, on_droptable_drop_kind_selected);
    ui::bind(window, names::drop_add_button, Event::Clicked, on_droptable_drop_add_clicked);
    ui::bind(window, names::drop_delete_button, Event::Clicked, on_droptable_drop_delete_clicked);
    ui::bind(window, names::drop_clear_button, Event::Clicked, on_droptable_drops_clear_clicked);
    ui::bind(window, names::drop_chance_box, Event::Changed, on_droptable_drop_chance_changed);
    ui::bind(window, names::drop_amount_box, Event::Hovered, on_droptable_drop_amount_hovered);
    ui::bind(window, names::drop_chance_box, Event::Hovered, on_droptable_drop_chance_hovered);
}

}  // namespace mm::droptable_editor
