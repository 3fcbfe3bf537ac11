/*
 * Wraps plain functions in closures that take no arguments, each supplying just what its handler's
 * signature asks for.
 */
#include "ui/bind.h"

#include "ui/desktop_services.h"
#include "ui/window.h"

namespace mm::ui {

void bind(Window& window, std::string_view control, Event event, void (*handler)(Window&))
{
    window.on(control, event, [&window, handler] { handler(window); });
}

void bind(Window& window, DesktopServices& desktop, std::string_view control, Event event,
          void (*handler)(Window&, DesktopServices&))
{
    window.on(control, event, [&window, &desktop, handler] { handler(window, desktop); });
}

void bind(Window& window, DesktopServices& desktop, std::string_view control, Event event,
          void (*handler)(DesktopServices&))
{
    // The window serves only to register the handler, so the closure keeps no reference to it.
    window.on(control, event, [&desktop, handler] { handler(desktop); });
}

}  // namespace mm::ui
