#pragma once

// Mob pages 基础, 装备, 等级调整 and AP属性.

#include "editor/editor_context.h"
#include "ui/control_name.h"
#include "ui/window.h"

namespace mm::mob_editor {

// A switch box shows "开" when checked and "关" when not: every one of them, as they are now.
void show_switch_captions(ui::Window& window);
// The clicked switch box's caption, then the mob preview rebuilt.
void on_switch_box_clicked(ui::Window& window, const ui::CheckBoxName& box);
// Shows the boss-bar fields while the boss-bar switch is checked.
void on_boss_bar_switch_clicked(ui::Window& window);
void on_disguise_player_chosen(ui::Window& window);
void on_disguise_kind_chosen(ui::Window& window);

// Appends the typed kill message; an empty box does nothing at all, not even a rebuild. Deleting
// and clearing are the kind's list section.
void on_kill_message_add_clicked(ui::Window& window);

void install_mob_base_pages(const editor::EditorContext& context);

}  // namespace mm::mob_editor
