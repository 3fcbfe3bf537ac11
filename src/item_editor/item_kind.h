#pragma once

// The item pages as one kind of the editor window.

#include "editor/editor_kind.h"

namespace mm::item_editor {

extern const editor::EditorKind item_kind;

}  // namespace mm::item_editor
