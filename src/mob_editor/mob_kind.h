#pragma once

// The mob pages as one kind of the editor window.

#include "editor/editor_kind.h"

namespace mm::mob_editor {

extern const editor::EditorKind mob_kind;

}  // namespace mm::mob_editor
