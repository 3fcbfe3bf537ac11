#pragma once

// The editor window's frame: creation, data folders, first pages, hover tips, page navigation.

#include "shell/editor_window.h"

namespace mm::shell {

void install_editor_frame(const shell::EditorContext& context);

}  // namespace mm::shell
