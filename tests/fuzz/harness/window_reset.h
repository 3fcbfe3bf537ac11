#pragma once

// Puts a model window back into the state it had when the reset was made, touching only the
// controls that changed since. Restoring goes through the controls' own setters, so handlers run
// as they would for any change; rounds repeat until every control equals its saved state.

#include "ui/window.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mm::fuzz {

struct ControlState {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    std::string text;
    std::vector<std::string> items;
    std::vector<std::vector<std::string>> rows;
    int selected = -1;
    bool checked = false;
    int page = 0;
    std::optional<std::string> tip;  // the hover tip attached to the control

    bool operator==(const ControlState&) const = default;
};

class WindowReset final : public ui::WindowObserver {
public:
    explicit WindowReset(ui::Window& window);
    ~WindowReset() override;
    WindowReset(const WindowReset&) = delete;
    WindowReset& operator=(const WindowReset&) = delete;

    // Restores every changed control; aborts when the window does not settle.
    void reset();
    // Whether any control changed since the last reset.
    bool touched() const { return !m_changed.empty(); }

    ControlState state_of(const ui::Control& control) const;

    void control_changed(const ui::Control& control, ui::ChangeKind what) override;

private:
    void restore(ui::Control& control, const ControlState& saved, int step);

    ui::Window& m_window;
    const ui::BalloonTip* m_tips = nullptr;
    std::vector<ControlState> m_saved;
    std::unordered_map<const ui::Control*, std::size_t> m_index;
    std::vector<std::size_t> m_changed;
    std::vector<bool> m_is_changed;
};

}  // namespace mm::fuzz
