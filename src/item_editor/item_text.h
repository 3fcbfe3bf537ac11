#pragma once

// The item text: built from the item pages' controls into the item preview box.

#include "ui/window.h"

namespace mm::item_editor {

// Empties the item preview box and writes the whole item text again.
void refresh_item_preview(ui::Window& window);

}  // namespace mm::item_editor
