#pragma once

// Mob pages AI自定义实体的行动 and AI自定义实体的目标选择.

#include "shell/editor_window.h"

namespace mm::mob_editor {

void install_mob_ai_pages(const shell::EditorContext& context);

}  // namespace mm::mob_editor
