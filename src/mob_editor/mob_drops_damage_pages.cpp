#include "mob_editor/mob_drops_damage_pages.h"

#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/mob_text.h"
#include "ui/bind.h"

#include <optional>
#include <string>
#include <string_view>

namespace mm::mob_editor {

namespace names = drop_damage_names;

namespace {

// The drop entry of page 掉落物; it offers every drop kind.
constexpr editor::DropEntryControls drop_entry = {
    .kind_combo = ui::ComboBoxName(names::drop_kind_combo),
    .command_box = ui::EditBoxName(names::command_box),
    .id_box = ui::EditBoxName(names::id_box),
    .name_box = ui::EditBoxName(names::name_box),
    .amount_box = ui::EditBoxName(names::amount_box),
    .chance_box = ui::EditBoxName(names::chance_box),
    .chance_label = ui::LabelName(names::chance_label),
    .add_button = ui::ButtonName(names::drop_add_button),
    .balloon_tip = ui::BalloonTipName(names::balloon_tip),
    .drops = {names::drops_view, names::drops_yaml_list, names::drop_delete_button, names::drop_clear_button},
    .kind_count = editor::drop_kinds.size(),
};

}  // namespace

editor::ListSection mob_drops_section(ui::Window& window)
{
    return editor::ListSection(window.list_view(names::drops_view), &window.list_box(names::drops_yaml_list));
}

editor::ListSection damage_modifiers_section(ui::Window& window)
{
    return editor::ListSection(window.list_box(names::damage_display_list), &window.list_box(names::damage_yaml_list));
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
    editor::install_drop_entry(window, drop_entry, refresh_mob_preview);
    ui::bind(window, names::drop_delete_button, ui::Event::Clicked, on_mob_drop_delete_clicked);
    ui::bind(window, names::drop_clear_button, ui::Event::Clicked, on_mob_drops_clear_clicked);

    ui::bind(window, desktop, names::damage_add_button, ui::Event::Clicked, on_damage_modifier_add_clicked);
    ui::bind(window, names::damage_delete_button, ui::Event::Clicked, on_damage_modifier_delete_clicked);
    ui::bind(window, names::damage_clear_button, ui::Event::Clicked, on_damage_modifiers_clear_clicked);
}

}  // namespace mm::mob_editor
