#pragma once

// Mob options page 通用: yes/no and numeric options.

#include "shell/editor_window.h"

namespace mm::mob_editor {

void install_mob_general_options(const shell::EditorContext& context);

}  // namespace mm::mob_editor
