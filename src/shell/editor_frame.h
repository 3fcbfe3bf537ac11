#pragma once

// The editor window's frame: creation, data folders, first pages, hover tips, page navigation.

#include "editor/editor_context.h"
#include "ui/window.h"

#include <string_view>

namespace mm::shell {

inline constexpr std::string_view item_id_list_file = "物品ID[1.20.1].txt";
inline constexpr std::string_view item_id_list_resource = "item_ids/物品ID[1.20.1].txt";

// The editor window's created handler; runs before the window is shown.
void on_editor_window_created(const editor::EditorContext& context);

// The preview page and the first sub-page follow the chosen main page.
void on_main_tab_changed(ui::Window& window);

// Attaches the start tips whose controls exist, in table order.
void attach_start_tips(ui::Window& window);

void install_editor_frame(const editor::EditorContext& context);

}  // namespace mm::shell
