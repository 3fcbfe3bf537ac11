#pragma once

// Owns the program's windows and knows which are open. A window is built from its layout, gets its
// handlers, runs its created handler and only then is opened (shown). Closed windows stay alive
// until the manager goes, so a handler may close its own window.

#include "ui/layout.h"
#include "ui/window.h"

#include <memory>
#include <vector>

namespace mm::ui {

class WindowManagerListener {
public:
    virtual ~WindowManagerListener() = default;
    virtual void window_opened(Window& window) = 0;
    virtual void window_closed(Window& window) = 0;
};

class WindowManager final {
public:
    explicit WindowManager(LayoutSource source = stored_layouts());
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Builds a window from its layout; it is not open yet.
    Window& create(std::string_view layout_path);
    // Runs the created handler, then shows the window.
    void open(Window& window);
    // Closes the window (the user's close box or code); closing a closed window does nothing.
    void close(Window& window);

    bool is_open(const Window& window) const;
    std::vector<Window*> open_windows() const;
    // The open window that holds a control of this name, or nullptr.
    Window* window_with(std::string_view control_name) const;

    void set_listener(WindowManagerListener* listener) { m_listener = listener; }

private:
    LayoutSource m_source;
    std::vector<std::unique_ptr<Window>> m_windows;
    std::vector<Window*> m_open;
    WindowManagerListener* m_listener = nullptr;
};

}  // namespace mm::ui
