#pragma once

// Mob options pages 特定实体 and 特定组选项.

#include "shell/editor_window.h"

namespace mm::mob_editor {

void install_mob_specific_options(const shell::EditorContext& context);

}  // namespace mm::mob_editor
