#pragma once

// The item pages.

#include "shell/editor_window.h"

namespace mm::item_editor {

void install_item_pages(const shell::EditorContext& context);

}  // namespace mm::item_editor
