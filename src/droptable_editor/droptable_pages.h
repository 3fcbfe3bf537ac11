#pragma once

// The drop-table pages.

#include "shell/editor_window.h"

namespace mm::droptable_editor {

void install_droptable_pages(const shell::EditorContext& context);

}  // namespace mm::droptable_editor
