#pragma once

// The editor window: every page's handlers are installed here before the window is opened.

#include "editor/editor_context.h"

#include <string_view>

namespace mm::shell {

namespace editor_names {
inline constexpr std::string_view window_layout = "editor_window.json";
}  // namespace editor_names

// Registers the created handler and the handlers of every page.
void install_editor_window(const editor::EditorContext& context);

}  // namespace mm::shell
