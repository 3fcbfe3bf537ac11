#pragma once

// Registers plain handler functions for a window's control events; the window and the desktop
// services are passed by reference and must outlive the window's handlers.

#include "ui/control_name.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <string_view>

namespace mm::ui {

class DesktopServices;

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

// Registers `handler` for one row of a table, which it is given with the window (and the desktop
// services), so that the rows of a table bind in a loop with no function per row. The row is
// copied into the handler.
template <class Row>
void bind_row(Window& window, AnyName control, Event event, const Row& row, void (*handler)(Window&, const Row&))
{
    window.on(control, event, [&window, row, handler] { handler(window, row); });
}
template <class Row>
void bind_row(Window& window, DesktopServices& desktop, AnyName control, Event event, const Row& row,
              void (*handler)(Window&, DesktopServices&, const Row&))
{
    window.on(control, event, [&window, &desktop, row, handler] { handler(window, desktop, row); });
}

}  // namespace mm::ui
