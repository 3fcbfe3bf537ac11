#pragma once

// Mob pages 基础, 装备, 等级调整 and AP属性.

#include "editor/editor_context.h"
#include "ui/window.h"

#include <string_view>

namespace mm::mob_editor {

// A switch box shows "开" when checked and "关" when not; then the mob preview is rebuilt.
void on_switch_box_clicked(ui::Window& window, std::string_view box);
// Shows the boss-bar fields while the boss-bar switch is checked.
void on_boss_bar_switch_clicked(ui::Window& window);
void on_disguise_player_chosen(ui::Window& window);
void on_disguise_kind_chosen(ui::Window& window);

// Appends the typed kill message; an empty box does nothing at all, not even a rebuild.
void on_kill_message_add_clicked(ui::Window& window);
// Deletes the selected kill message (none selected: nothing), then rebuilds.
void on_kill_message_delete_clicked(ui::Window& window);
// Empties the kill-message list, then rebuilds; the mob reader's reset calls it too.
void on_kill_messages_clear_clicked(ui::Window& window);

void install_mob_base_pages(const editor::EditorContext& context);

}  // namespace mm::mob_editor
