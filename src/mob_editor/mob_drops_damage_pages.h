#pragma once

// Mob pages 掉落物 (the Drops section, a list view with its hidden YAML list) and 伤害调整 (the
// DamageModifiers section). Every add, delete and clear ends with the mob preview rebuilt, also when
// it changed nothing; choosing a drop kind and the chance label rebuild nothing.

#include "editor/editor_context.h"
#include "editor/list_section.h"
#include "ui/desktop_services.h"
#include "ui/window.h"

namespace mm::mob_editor {

// Display list 生物实体_掉落_展示_超级列表框 (a list view), YAML list 生物实体_掉落_列表框.
editor::ListSection mob_drops_section(ui::Window& window);
// Display list 生物实体_伤害调整_展示_列表框, YAML list 生物实体_伤害调整_列表框.
editor::ListSection damage_modifiers_section(ui::Window& window);

void on_mob_drop_delete_clicked(ui::Window& window);
// Also called by the mob reader's reset.
void on_mob_drops_clear_clicked(ui::Window& window);

// Asks for the factor of the chosen cause (initial text "1"); Cancel adds nothing.
void on_damage_modifier_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_damage_modifier_delete_clicked(ui::Window& window);
// Also called by the mob reader's reset.
void on_damage_modifiers_clear_clicked(ui::Window& window);

void install_mob_drops_damage_pages(const editor::EditorContext& context);

}  // namespace mm::mob_editor
