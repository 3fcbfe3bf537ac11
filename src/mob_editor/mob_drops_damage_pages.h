#pragma once

// Mob pages 掉落物 and 伤害调整.

#include "shell/editor_window.h"

namespace mm::mob_editor {

void install_mob_drops_damage_pages(const shell::EditorContext& context);

}  // namespace mm::mob_editor
