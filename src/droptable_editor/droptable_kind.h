#pragma once

// The drop-table pages as one kind of the editor window.

#include "editor/editor_kind.h"

namespace mm::droptable_editor {

extern const editor::EditorKind droptable_kind;

}  // namespace mm::droptable_editor
