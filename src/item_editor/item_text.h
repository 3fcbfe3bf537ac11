#pragma once

// The item text: built from the item pages' controls into the item preview box.

#include "ui/window.h"

#include <string_view>

namespace mm::item_editor {

// The first line of every generated item file.
inline constexpr std::string_view item_header_line = "#**Mythicmobs物品配置生成**禁止删除本行**检测用**";

// Empties the item preview box and writes the whole item text again.
void refresh_item_preview(ui::Window& window);

}  // namespace mm::item_editor
