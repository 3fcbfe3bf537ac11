#pragma once

// The item pages: 基础, 物品原版属性, 物品选项, 物品附魔, 药水瓶与药水箭状态效果 and 隐藏指定NBT.

#include "editor/editor_context.h"

namespace mm::item_editor {

// Fills the item pages' combos from their tables and registers every handler of the pages. Every
// add, delete and clear rebuilds the item preview, also when it changed nothing.
void install_item_pages(const editor::EditorContext& context);

}  // namespace mm::item_editor
