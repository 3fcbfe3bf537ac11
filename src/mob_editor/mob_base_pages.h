#pragma once

// Mob pages 基础, 装备, 等级调整 and AP属性.

#include "shell/editor_window.h"

namespace mm::mob_editor {

void install_mob_base_pages(const shell::EditorContext& context);

}  // namespace mm::mob_editor
