#pragma once

// The drop-table text: built from the drop-table pages' controls into the drop-table preview box.

#include "ui/window.h"

namespace mm::droptable_editor {

// Empties the drop-table preview box and writes the whole drop-table text again.
void refresh_droptable_preview(ui::Window& window);

}  // namespace mm::droptable_editor
