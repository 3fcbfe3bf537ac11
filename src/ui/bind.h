#pragma once

// Registers plain handler functions for a window's control events; the window and the desktop
// services are passed by reference and must outlive the window's handlers.

#include "ui/controls.h"

#include <string_view>

namespace mm::ui {

class DesktopServices;
class Window;

void bind(Window& window, std::string_view control, Event event, void (*handler)(Window&));
void bind(Window& window, DesktopServices& desktop, std::string_view control, Event event,
          void (*handler)(Window&, DesktopServices&));
void bind(Window& window, DesktopServices& desktop, std::string_view control, Event event,
          void (*handler)(DesktopServices&));

}  // namespace mm::ui
