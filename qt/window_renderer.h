#pragma once

// Shows every window the manager opens and closes its view when the manager closes it. The user's
// close box closes the model window through the manager.

#include "qt/window_view.h"
#include "ui/window_manager.h"

#include <QPointer>

#include <vector>

namespace mm::qt_front {

// Writes the message to stderr.
void report_fault_to_stderr(const std::string& message);

class WindowRenderer final : public ui::WindowManagerListener {
public:
    // Becomes the manager's listener and shows the windows already open.
    explicit WindowRenderer(ui::WindowManager& windows, FaultHandler on_fault = report_fault_to_stderr);
    // Deletes every view it made; it must go before the manager and its windows.
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    void window_opened(ui::Window& window) override;
    void window_closed(ui::Window& window) override;

    // The view of an open window, or nullptr.
    WindowView* view_for(const ui::Window& window) const;
    // The view of the open window holding the named control, or nullptr.
    WindowView* view_with(std::string_view control_name) const;

private:
    ui::WindowManager& m_windows;
    FaultHandler m_on_fault;
    std::vector<WindowView*> m_open;
    // Closed views waiting for their deferred delete.
    std::vector<QPointer<WindowView>> m_closing;
};

}  // namespace mm::qt_front
