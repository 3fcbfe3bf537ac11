/*
 * Builds windows from layouts and owns them until the manager goes. A second list of plain
 * pointers holds the open ones in opening order, which lookups follow. Closing drops only that
 * pointer, so a window can be opened again, and its created handler then runs again.
 */
#include "ui/window_manager.h"

#include <algorithm>

namespace mm::ui {

WindowManager::WindowManager(LayoutSource source)
    : m_source(std::move(source))
{
}

WindowManager::~WindowManager() = default;

Window& WindowManager::create(std::string_view layout_path)
{
    m_windows.push_back(load_window(layout_path, m_source));
    // Growth of m_windows moves the unique_ptrs and not the windows, so references handed out
    // earlier stay valid.
    return *m_windows.back();
}

void WindowManager::open(Window& window)
{
    if (is_open(window))
        return;
    // While the created handler runs, the window is not yet in m_open, so is_open gives false and
    // window_with passes it over.
    window.run_created();
    m_open.push_back(&window);
    if (m_listener)
        m_listener->window_opened(window);
}

void WindowManager::close(Window& window)
{
    if (!is_open(window))
        return;
    std::erase(m_open, &window);
    if (m_listener)
        m_listener->window_closed(window);
}

bool WindowManager::is_open(const Window& window) const
{
    return std::find(m_open.begin(), m_open.end(), &window) != m_open.end();
}

std::vector<Window*> WindowManager::open_windows() const
{
    return m_open;
}

Window* WindowManager::window_with(std::string_view control_name) const
{
    for (Window* w : m_open) {
        if (w->has(control_name))
            return w;
    }
    return nullptr;
}

}  // namespace mm::ui
