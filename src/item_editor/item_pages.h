#pragma once

// The item pages: 基础, 物品原版属性, 物品选项, 物品附魔, 药水瓶与药水箭状态效果 and 隐藏指定NBT.

#include "editor/editor_context.h"
#include "ui/window.h"

namespace mm::item_editor {

// Registers every handler of the item pages.
void install_item_pages(const editor::EditorContext& context);

// The clear operations of the four list pages, also run by the item reader's reset. Each empties
// the YAML lists and then the display lists of its page, then rebuilds the item preview.
void on_item_attributes_clear_clicked(ui::Window& window);
void on_item_options_clear_clicked(ui::Window& window);
void on_item_enchants_clear_clicked(ui::Window& window);
void on_item_potion_effects_clear_clicked(ui::Window& window);

}  // namespace mm::item_editor
