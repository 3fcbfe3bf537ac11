#pragma once

// Saving generated files, opening data folders and receiving dropped files.

#include "shell/editor_window.h"

namespace mm::shell {

void install_save_and_drop(const shell::EditorContext& context);

}  // namespace mm::shell
