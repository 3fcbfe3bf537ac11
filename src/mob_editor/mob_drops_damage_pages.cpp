#include "mob_editor/mob_drops_damage_pages.h"

#include "mob_editor/damage_causes.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/drop_kinds.h"
#include "mob_editor/mob_text.h"
#include "ui/bind.h"

#include <optional>
#include <string>
#include <string_view>

namespace mm::mob_editor {

namespace names = drop_damage_names;

namespace {

constexpr std::string_view amount_tip = "[掉落物数量,支持范围值,格式为: 1-3 ]\r\n[- 掉落类型 数量 几率]\r\n[举例：- 掉落类型 1-3 几率]\r\n[数量可以是小数(在 MM 4.14.2 以下取整)]\r\n[填写数量后才可以填写几率]\r\n[除命令外, 所有掉落类型都支持数量]\r\n[默认值为1]\r\n[在 MM 4.14.2, 小数将表示有多少概率额外掉落一个物品]\r\n[    5.4, 表示必定掉落5个物品, 40%几率额外掉落1个物品]\r\n[    9.85, 表示必定掉落9个物品, 85%几率额外掉落1个物品]";
constexpr std::string_view chance_tip = "[值必须在0到1之间]\r\n[必须位于数量后方[也就是必须填写数量]]\r\n[所有掉落类型都支持几率]\r\n[默认值为1]\r\n[1 = 100%]";

DropInputs typed_drop_inputs(const ui::Window& window)
{
    return {
        .command = window.edit_box(names::command_box).text(),
        .id = window.edit_box(names::id_box).text(),
        .name = window.edit_box(names::name_box).text(),
        .amount = window.edit_box(names::amount_box).text(),
        .chance = window.edit_box(names::chance_box).text(),
    };
}

void attach_tip(ui::Window& window, std::string_view box, std::string_view tip)
{
    window.balloon_tip(names::balloon_tip).attach(window.control(box), std::string(tip), -1);
}

}  // namespace

editor::ListSection mob_drops_section(ui::Window& window)
{
    return editor::ListSection(window.list_view(names::drops_view), &window.list_box(names::drops_yaml_list));
}

editor::ListSection damage_modifiers_section(ui::Window& window)
{
    return editor::ListSection(window.list_box(names::damage_display_list), &window.list_box(names::damage_yaml_list));
}

void on_mob_drop_kind_selected(ui::Window& window)
{
    const DropKind* kind = drop_kind_at(window.combo_box(names::drop_kind_combo).selected());
    if (!kind)
        return;
    for (const auto& [input, box] : names::drop_input_boxes)
        window.control(box).set_visible(drop_kind_needs(*kind, input));
}

void on_mob_drop_add_clicked(ui::Window& window)
{
    const DropKind* kind = drop_kind_at(window.combo_box(names::drop_kind_combo).selected());
    DropInputs inputs = typed_drop_inputs(window);
    if (kind && drop_inputs_filled(*kind, inputs))
        mob_drops_section(window).add_row(drop_row_cells(*kind, inputs), drop_line(*kind, inputs));
    refresh_mob_preview(window);
}

void on_mob_drop_delete_clicked(ui::Window& window)
{
    mob_drops_section(window).remove_selected();
    refresh_mob_preview(window);
}

void on_mob_drops_clear_clicked(ui::Window& window)
{
    mob_drops_section(window).clear();
    refresh_mob_preview(window);
}

void on_mob_drop_chance_changed(ui::Window& window)
{
    window.control(names::chance_label).set_caption(chance_label_text(window.edit_box(names::chance_box).text()));
}

void on_mob_drop_amount_hovered(ui::Window& window)
{
    attach_tip(window, names::amount_box, amount_tip);
}

void on_mob_drop_chance_hovered(ui::Window& window)
{
    attach_tip(window, names::chance_box, chance_tip);
}

void on_damage_modifier_add_clicked(ui::Window& window, ui::DesktopServices& desktop)
{
    const ui::ComboBox& combo = window.combo_box(names::damage_combo);
    int row = combo.selected();
    if (row >= 0 && static_cast<std::size_t>(row) < damage_causes.size()) {
        // The combo's own item names the cause in the prompt and in both lines.
        std::string label = combo.item(row);
        std::optional<std::string> factor = desktop.ask_text(damage_factor_prompt(label), "1");
        if (factor) {
            damage_modifiers_section(window).add(damage_display_line(label, *factor),
                                                 damage_yaml_line(damage_causes[static_cast<std::size_t>(row)].cause,
                                                                  label, *factor));
        }
    }
    refresh_mob_preview(window);
}

void on_damage_modifier_delete_clicked(ui::Window& window)
{
    damage_modifiers_section(window).remove_selected();
    refresh_mob_preview(window);
}

void on_damage_modifiers_clear_clicked(ui::Window& window)
{
    damage_modifiers_section(window).clear();
    refresh_mob_preview(window);
}

void install_mob_drops_damage_pages(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;
    ui::bind(window, names::drop_kind_combo, ui::Event::Selected, on_mob_drop_kind_selected);
    ui::bind(window, names::drop_add_button, ui::Event::Clicked, on_mob_drop_add_clicked);
    ui::bind(window, names::drop_delete_button, ui::Event::Clicked, on_mob_drop_delete_clicked);
    ui::bind(window, names::drop_clear_button, ui::Event::Clicked, on_mob_drops_clear_clicked);
    ui::bind(window, names::chance_box, ui::Event::Changed, on_mob_drop_chance_changed);
    ui::bind(window, names::amount_box, ui::Event::Hovered, on_mob_drop_amount_hovered);
    ui::bind(window, names::chance_box, ui::Event::Hovered, on_mob_drop_chance_hovered);

    ui::bind(window, desktop, names::damage_add_button, ui::Event::Clicked, on_damage_modifier_add_clicked);
    ui::bind(window, names::damage_delete_button, ui::Event::Clicked, on_damage_modifier_delete_clicked);
    ui::bind(window, names::damage_clear_button, ui::Event::Clicked, on_damage_modifiers_clear_clicked);
}

}  // namespace mm::mob_editor
