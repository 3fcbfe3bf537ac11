#pragma once

// Puts a model window back into the state it had when the reset was made, touching only what
// changed since: the window's observer notes each control and which of its aspects changed.
// Restoring goes through the controls' own setters, so handlers run as they would for any change;
// rounds repeat until every noted control equals its saved state.

#include "ui/window.h"

#include <cstddef>
#include <cstdint>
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
};

class WindowReset final : public ui::WindowObserver {
public:
    explicit WindowReset(ui::Window& window);
    ~WindowReset() override;
    WindowReset(const WindowReset&) = delete;
    WindowReset& operator=(const WindowReset&) = delete;

    // Restores every changed control; aborts when the window does not settle.
    void reset();
    // Compares every control with its saved state, changed or not; aborts on a difference (a
    // change the observer was not told of would make inputs depend on the ones before).
    void verify_all() const;

    void control_changed(const ui::Control& control, ui::ChangeKind what) override;

private:
    using Aspects = std::uint32_t;  // bits by ui::ChangeKind
    static constexpr Aspects all_aspects = ~Aspects {0};

    ControlState state_of(const ui::Control& control) const;
    std::optional<std::string> tip_of(const ui::Control& control) const;
    // The aspects in `aspects` that differ from the saved state.
    Aspects differing(const ui::Control& control, const ControlState& saved, Aspects aspects) const;
    void restore(ui::Control& control, const ControlState& saved, Aspects aspects, int step);

    ui::Window& m_window;
    const ui::BalloonTip* m_tips = nullptr;
    std::vector<ControlState> m_saved;
    std::unordered_map<const ui::Control*, std::size_t> m_index;
    std::vector<std::size_t> m_changed;
    std::vector<Aspects> m_aspects;  // by control index; 0: not changed
};

}  // namespace mm::fuzz
