/*
 * Keeps one view for each open window of the manager. The constructor registers as listener and
 * then shows the windows already open; later ones arrive through window_opened and leave through
 * window_closed. A closed view moves from m_open to m_closing until Qt deletes it, and the
 * destructor deletes whatever either list still holds.
 */
#include "qt/window_renderer.h"

#include <algorithm>
#include <cstdio>

namespace mm::qt_front {

void report_fault_to_stderr(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}

WindowRenderer::WindowRenderer(ui::WindowManager& windows, FaultHandler on_fault)
    : m_windows(windows)
    , m_on_fault(std::move(on_fault))
{
    m_windows.set_listener(this);
    for (ui::Window* window : m_windows.open_windows())
        window_opened(*window);
}

WindowRenderer::~WindowRenderer()
{
    m_windows.set_listener(nullptr);
    for (WindowView* view : m_open)
        delete view;
    for (const QPointer<WindowView>& view : m_closing)
        delete view.data();
}

void WindowRenderer::window_opened(ui::Window& window)
{
    // A window that already has a view does not get a second one.
    if (view_for(window))
        return;
    auto* view = new WindowView(window, m_on_fault);
    view->set_close_request([this, &window] { m_windows.close(window); });
    m_open.push_back(view);
    view->show();
    view->raise();
    view->activateWindow();
}

void WindowRenderer::window_closed(ui::Window& window)
{
    WindowView* view = view_for(window);
    if (!view)
        return;
    // Leaves m_open at once, so view_for no longer finds it.
    std::erase(m_open, view);
    // Closing may come from a handler run by one of the view's own widgets: delete it later.
    view->close_from_model();
    view->deleteLater();
    // The QPointers turn null once their views are gone; clearing them out here keeps the list
    // from growing.
    std::erase_if(m_closing, [](const QPointer<WindowView>& closing) { return closing.isNull(); });
    m_closing.emplace_back(view);
}

WindowView* WindowRenderer::view_for(const ui::Window& window) const
{
    auto it = std::find_if(m_open.begin(), m_open.end(), [&window](WindowView* view) { return &view->model() == &window; });
    return it == m_open.end() ? nullptr : *it;
}

WindowView* WindowRenderer::view_with(std::string_view control_name) const
{
    auto it = std::find_if(m_open.begin(), m_open.end(), [control_name](WindowView* view) { return view->model().has(control_name); });
    return it == m_open.end() ? nullptr : *it;
}

}  // namespace mm::qt_front
