#pragma once

// The mob text: built from the mob pages' controls into the mob preview box.

#include "ui/window.h"

#include <string>

namespace mm::mob_editor {

// The whole mob text from the controls of the mob pages and the entity kind list; every line ends
// with CR LF.
std::string build_mob_text(const ui::Window& window);

// Empties the mob preview box and writes the whole mob text again.
void refresh_mob_preview(ui::Window& window);

}  // namespace mm::mob_editor
