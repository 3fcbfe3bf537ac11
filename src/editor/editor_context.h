#pragma once

// What every page's handlers share besides the window's controls.

#include "ui/desktop_services.h"
#include "ui/window.h"

namespace mm::editor {

struct EditorContext {
    ui::Window& window;
    ui::DesktopServices& desktop;
};

}  // namespace mm::editor
