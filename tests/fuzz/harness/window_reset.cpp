#include "harness/window_reset.h"

#include "harness/fuzz_check.h"

#include <algorithm>

namespace mm::fuzz {

namespace {

using ui::ControlKind;

// Handlers that keep changing controls after this many rounds do not settle.
constexpr int max_rounds = 8;

// Restoring steps: what fires nothing first, then pages, then edit boxes (whose handlers rebuild
// texts from the state restored before them).
constexpr int quiet_step = 0;
constexpr int page_step = 1;
constexpr int text_step = 2;

}  // namespace

WindowReset::WindowReset(ui::Window& window)
    : m_window(window)
{
    const auto& controls = window.controls();
    for (const auto& c : controls) {
        if (c->kind() == ControlKind::BalloonTip && !m_tips)
            m_tips = static_cast<const ui::BalloonTip*>(c.get());
    }
    m_saved.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        m_index.emplace(controls[i].get(), i);
        m_saved.push_back(state_of(*controls[i]));
    }
    m_is_changed.assign(controls.size(), false);
    window.add_observer(this);
}

WindowReset::~WindowReset()
{
    m_window.remove_observer(this);
}

void WindowReset::control_changed(const ui::Control& control, ui::ChangeKind)
{
    auto it = m_index.find(&control);
    if (it == m_index.end() || m_is_changed[it->second])
        return;
    m_is_changed[it->second] = true;
    m_changed.push_back(it->second);
}

ControlState WindowReset::state_of(const ui::Control& control) const
{
    ControlState s;
    s.visible = control.visible();
    s.enabled = control.enabled();
    s.caption = control.caption();
    if (m_tips)
        s.tip = m_tips->tip_for(control.name());
    switch (control.kind()) {
    case ControlKind::EditBox: s.text = static_cast<const ui::EditBox&>(control).text(); break;
    case ControlKind::CheckBox: s.checked = static_cast<const ui::CheckBox&>(control).checked(); break;
    case ControlKind::RadioBox: s.checked = static_cast<const ui::RadioBox&>(control).checked(); break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
        const auto& list = static_cast<const ui::ItemList&>(control);
        s.items = list.items();
        s.selected = list.selected();
        break;
    }
    case ControlKind::ListView: {
        const auto& view = static_cast<const ui::ListView&>(control);
        s.rows = view.rows();
        s.selected = view.selected();
        break;
    }
    case ControlKind::PageControl: s.page = static_cast<const ui::PageControl&>(control).current(); break;
    default: break;
    }
    return s;
}

void WindowReset::restore(ui::Control& control, const ControlState& saved, int step)
{
    const ControlState now = state_of(control);
    if (now == saved)
        return;
    if (step == page_step) {
        if (control.kind() == ControlKind::PageControl)
            static_cast<ui::PageControl&>(control).set_current(saved.page);
        return;
    }
    if (step == text_step) {
        if (control.kind() == ControlKind::EditBox && now.text != saved.text)
            static_cast<ui::EditBox&>(control).set_text(saved.text);
        return;
    }
    if (now.visible != saved.visible)
        control.set_visible(saved.visible);
    if (now.enabled != saved.enabled)
        control.set_enabled(saved.enabled);
    if (now.caption != saved.caption)
        control.set_caption(saved.caption);
    if (now.tip != saved.tip && m_tips) {
        auto& tips = const_cast<ui::BalloonTip&>(*m_tips);
        if (saved.tip)
            tips.attach(control, *saved.tip);
        else
            tips.detach(control);
    }
    switch (control.kind()) {
    case ControlKind::CheckBox: static_cast<ui::CheckBox&>(control).set_checked(saved.checked); break;
    case ControlKind::RadioBox: static_cast<ui::RadioBox&>(control).set_checked(saved.checked); break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: {
        auto& list = static_cast<ui::ItemList&>(control);
        if (now.items != saved.items)
            list.set_items(saved.items);
        list.set_selected(saved.selected);
        break;
    }
    case ControlKind::ListView: {
        auto& view = static_cast<ui::ListView&>(control);
        if (now.rows != saved.rows) {
            view.clear();
            for (const auto& cells : saved.rows) {
                const int row = view.insert_row(cells.empty() ? std::string() : cells[0]);
                for (std::size_t column = 1; column < cells.size(); ++column)
                    view.set_cell(row, static_cast<int>(column), cells[column]);
            }
        }
        view.set_selected(saved.selected);
        break;
    }
    default: break;
    }
}

void WindowReset::reset()
{
    const auto& controls = m_window.controls();
    for (int round = 0; round < max_rounds; ++round) {
        std::vector<std::size_t> changed;
        changed.swap(m_changed);
        for (std::size_t i : changed)
            m_is_changed[i] = false;
        std::sort(changed.begin(), changed.end());
        bool all_equal = true;
        for (std::size_t i : changed) {
            if (state_of(*controls[i]) != m_saved[i]) {
                all_equal = false;
                break;
            }
        }
        if (all_equal)
            return;
        for (int step : {quiet_step, page_step, text_step}) {
            for (std::size_t i : changed)
                restore(*controls[i], m_saved[i], step);
        }
    }
    std::string names;
    for (std::size_t i : m_changed)
        names += controls[i]->name() + " ";
    fail("the editor window does not settle back into its start state", names);
}

}  // namespace mm::fuzz
