#pragma once

// Registers plain handler functions for a window's control events; the window and the desktop
// services are passed by reference and must outlive the window's handlers.

#include "ui/control_name.h"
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

// The same for typed names.
inline void bind(Window& window, AnyName control, Event event, void (*handler)(Window&))
{
    bind(window, control.text, event, handler);
}
inline void bind(Window& window, DesktopServices& desktop, AnyName control, Event event,
                 void (*handler)(Window&, DesktopServices&))
{
    bind(window, desktop, control.text, event, handler);
}
inline void bind(Window& window, DesktopServices& desktop, AnyName control, Event event,
                 void (*handler)(DesktopServices&))
{
    bind(window, desktop, control.text, event, handler);
}

}  // namespace mm::ui
