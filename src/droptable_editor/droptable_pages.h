#pragma once

// The drop-table pages: 基础, 作用于施法者本身的条件, 作用于击杀实体的实体的条件 and
// 除掉落表外的掉落类型数量几率.

#include "editor/editor_context.h"

namespace mm::droptable_editor {

// Registers every handler of the drop-table pages. Every
// delete and clear, and every drop add, rebuilds the drop-table preview, also when it changed
// nothing.
void install_droptable_pages(const editor::EditorContext& context);

}  // namespace mm::droptable_editor
