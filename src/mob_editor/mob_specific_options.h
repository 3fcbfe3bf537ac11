#pragma once

// Mob options pages 特定实体 and 特定组选项: choosing a kind or group fills its option combo,
// choosing an option shows the input it needs, and the add buttons append the option's row to the
// Options section.

#include "editor/editor_context.h"
#include "ui/window.h"

namespace mm::mob_editor {

// Refill the option combo with the chosen kind's (group's) options, choose option 0 and show its
// input. No kind (group) chosen: nothing.
void on_specific_entity_kind_selected(ui::Window& window);
void on_group_option_kind_selected(ui::Window& window);

// Show the chosen option's input: yes/no and choice lists refill the choice combo and choose its
// first item; a value shows the value box and hides the choice combo, which keeps its items; the
// pose shows both. The value box's text is never touched.
void on_specific_entity_option_selected(ui::Window& window);
void on_group_option_selected(ui::Window& window);

// Append the chosen option's row to the Options section when the inputs make one; the mob preview
// is rebuilt in every case.
void on_specific_entity_add_clicked(ui::Window& window);
void on_group_option_add_clicked(ui::Window& window);

// Attach the chosen option's tip to the option combo, or remove its tip when the option has none.
void on_specific_entity_option_hovered(ui::Window& window);
void on_group_option_hovered(ui::Window& window);

void install_mob_specific_options(const editor::EditorContext& context);

}  // namespace mm::mob_editor
