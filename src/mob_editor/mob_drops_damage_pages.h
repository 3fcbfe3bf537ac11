#pragma once

// Mob pages 掉落物 (the Drops section, a list view with its hidden YAML list) and 伤害调整 (the
// DamageModifiers section). Every add ends with the mob preview rebuilt, also when it changed
// nothing; choosing a drop kind and the chance label rebuild nothing. Deleting and clearing are the
// kind's list sections.

#include "editor/editor_context.h"
#include "ui/desktop_services.h"
#include "ui/window.h"

namespace mm::mob_editor {

// Asks for the factor of the chosen cause (initial text "1"); Cancel adds nothing.
void on_damage_modifier_add_clicked(ui::Window& window, ui::DesktopServices& desktop);

void install_mob_drops_damage_pages(const editor::EditorContext& context);

}  // namespace mm::mob_editor
