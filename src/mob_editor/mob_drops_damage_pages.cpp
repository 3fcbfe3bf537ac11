#include "mob_editor/mob_drops_damage_pages.h"

#include "editor/drop_entry.h"
#include "editor/drop_kinds.h"
#include "editor/list_section.h"
#include "editor/table_combo.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/mob_format.h"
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
    .kind_combo = names::drop_kind_combo,
    .command_box = names::command_box,
    .id_box = names::id_box,
    .name_box = names::name_box,
    .amount_box = names::amount_box,
    .chance_box = names::chance_box,
    .chance_label = names::chance_label,
    .add_button = names::drop_add_button,
    .balloon_tip = names::balloon_tip,
    .drops = drops_list,
    .kind_count = editor::drop_kinds.size(),
};

}  // namespace

void on_damage_modifier_add_clicked(ui::Window& window, ui::DesktopServices& desktop)
{
    const ui::ComboBox& combo = window.combo_box(names::damage_combo);
    int row = combo.selected();
    if (row >= 0 && static_cast<std::size_t>(row) < damage_causes.size()) {
        // The combo's own item names the cause in the prompt and in both lines.
        std::string label = combo.item(row);
        std::optional<std::string> factor = desktop.ask_text(damage_factor_prompt(label), "1");
        if (factor) {
            editor::section_of(window, damage_modifiers_list)
                .add(damage_display_line(label, *factor),
                     damage_yaml_line(damage_causes[static_cast<std::size_t>(row)].cause, label, *factor));
        }
    }
    refresh_mob_preview(window);
}

void install_mob_drops_damage_pages(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;
    editor::install_drop_entry(window, drop_entry, refresh_mob_preview);
    editor::fill_combo(window, names::damage_combo, damage_causes, &DamageCause::label);
    ui::bind(window, desktop, names::damage_add_button, ui::Event::Clicked, on_damage_modifier_add_clicked);
}

}  // namespace mm::mob_editor
