#pragma once

// The mob text: built from the mob pages' controls into the mob preview box.

#include "ui/window.h"

namespace mm::mob_editor {

// Empties the mob preview box and writes the whole mob text again.
void refresh_mob_preview(ui::Window& window);

}  // namespace mm::mob_editor
