#pragma once

// The drop-table pages: 基础, 作用于施法者本身的条件, 作用于击杀实体的实体的条件 and
// 除掉落表外的掉落类型数量几率.

#include "editor/editor_context.h"
#include "ui/window.h"

namespace mm::droptable_editor {

// Registers every handler of the drop-table pages and the drop-table "预览配置" button.
void install_droptable_pages(const editor::EditorContext& context);

// The clear operations of the three list pages, also run by the drop-table reader's reset. Each
// empties its lists (for the drops the hidden list first, then the list view) and then rebuilds
// the drop-table preview.
void on_droptable_caster_conditions_clear_clicked(ui::Window& window);
void on_droptable_trigger_conditions_clear_clicked(ui::Window& window);
void on_droptable_drops_clear_clicked(ui::Window& window);

}  // namespace mm::droptable_editor
