/*
 * Records the state of a window's controls at construction and later writes back only what
 * differs. As the window's observer, control_changed() notes which aspects of which control were
 * touched; reset() compares just those with the snapshot and restores them in rounds, because
 * restoring can run handlers that change more. m_saved, m_aspects and the numbers in m_changed all
 * use a control's position in the window's list, so that list must keep its order and length while
 * this object lives. verify_all() compares everything, to catch changes that were never reported.
 */
#include "harness/window_reset.h"

#include "harness/fuzz_check.h"

#include <algorithm>

namespace mm::fuzz {

namespace {

using ui::ChangeKind;
using ui::ControlKind;

// Turns an enumerator into a mask bit, so 3 gives 8; the values must stay below 32.
constexpr std::uint32_t bit(ChangeKind what)
{
    return std::uint32_t {1} << static_cast<int>(what);
}

// Handlers that keep changing controls after this many rounds do not settle.
constexpr int max_rounds = 8;

// Restoring steps: what fires nothing first, then pages, then edit boxes (whose handlers rebuild
// texts from the state restored before them).
constexpr int quiet_step = 0;
constexpr int page_step = 1;
constexpr int text_step = 2;

// The cast is unchecked: callers pass only combo boxes and list boxes.
std::vector<std::string> items_of(const ui::Control& control)
{
    const auto& list = static_cast<const ui::ItemList&>(control);
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(list.item(i));
    return items;
}

std::vector<std::vector<std::string>> rows_of(const ui::Control& control)
{
    const auto& view = static_cast<const ui::ListView&>(control);
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < view.row_count(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (int column = 0; column < view.cell_count(row); ++column)
            cells.push_back(view.cell(row, column));
    }
    return rows;
}

int selected_of(const ui::Control& control)
{
    if (control.kind() == ControlKind::ListView)
        return static_cast<const ui::ListView&>(control).selected();
    if (control.kind() == ControlKind::ComboBox || control.kind() == ControlKind::ListBox)
        return static_cast<const ui::ItemList&>(control).selected();
    // Kinds without a selection give -1 in the snapshot and later, so they never count as
    // differing.
    return -1;
}

bool checked_of(const ui::Control& control)
{
    if (control.kind() == ControlKind::CheckBox)
        return static_cast<const ui::CheckBox&>(control).checked();
    if (control.kind() == ControlKind::RadioBox)
        return static_cast<const ui::RadioBox&>(control).checked();
    return false;
}

}  // namespace

WindowReset::WindowReset(ui::Window& window)
    : m_window(window)
{
    // The balloon tip must be found before the loop that takes the snapshot, because state_of()
    // reads tips through m_tips.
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
    m_aspects.assign(controls.size(), 0);
    // Registered last, when the index, snapshot and aspects that control_changed() uses are
    // complete.
    window.add_observer(this);
}

WindowReset::~WindowReset()
{
    m_window.remove_observer(this);
}

void WindowReset::control_changed(const ui::Control& control, ChangeKind what)
{
    auto it = m_index.find(&control);
    if (it == m_index.end())
        return;
    // Only the first noted aspect adds the control, so m_changed holds each index once. This
    // relies on reset() zeroing the aspects whenever it takes the list.
    if (m_aspects[it->second] == 0)
        m_changed.push_back(it->second);
    m_aspects[it->second] |= bit(what);
    // Changing a list's items or rows moves or clears its selection without a word of its own.
    if (what == ChangeKind::Items || what == ChangeKind::Rows)
        m_aspects[it->second] |= bit(ChangeKind::Selection);
}

std::optional<std::string> WindowReset::tip_of(const ui::Control& control) const
{
    return m_tips ? m_tips->tip_for(control.name()) : std::nullopt;
}

ControlState WindowReset::state_of(const ui::Control& control) const
{
    ControlState s;
    s.visible = control.visible();
    s.enabled = control.enabled();
    s.caption = control.caption();
    s.tip = tip_of(control);
    s.selected = selected_of(control);
    s.checked = checked_of(control);
    switch (control.kind()) {
    case ControlKind::EditBox: s.text = static_cast<const ui::EditBox&>(control).text(); break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: s.items = items_of(control); break;
    case ControlKind::ListView: s.rows = rows_of(control); break;
    case ControlKind::PageControl: s.page = static_cast<const ui::PageControl&>(control).current(); break;
    default: break;
    }
    return s;
}

// Returns the subset of the asked aspects that really differ. If a list was refilled with its old
// items but its selection moved, Items and Selection are asked and only Selection comes back.
WindowReset::Aspects WindowReset::differing(const ui::Control& control, const ControlState& saved, Aspects aspects) const
{
    Aspects out = 0;
    auto note = [&](ChangeKind what, bool differs) {
        if ((aspects & bit(what)) && differs)
            out |= bit(what);
    };
    note(ChangeKind::Visible, control.visible() != saved.visible);
    note(ChangeKind::Enabled, control.enabled() != saved.enabled);
    note(ChangeKind::Caption, control.caption() != saved.caption);
    note(ChangeKind::Selection, selected_of(control) != saved.selected);
    note(ChangeKind::Checked, checked_of(control) != saved.checked);
    // note() gets its argument already evaluated, so this test spares the tip lookup when tips
    // were not asked for.
    if (aspects & bit(ChangeKind::Tip))
        note(ChangeKind::Tip, tip_of(control) != saved.tip);
    switch (control.kind()) {
    case ControlKind::EditBox: note(ChangeKind::Text, static_cast<const ui::EditBox&>(control).text() != saved.text); break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox: note(ChangeKind::Items, items_of(control) != saved.items); break;
    case ControlKind::ListView: note(ChangeKind::Rows, rows_of(control) != saved.rows); break;
    case ControlKind::PageControl: note(ChangeKind::Page, static_cast<const ui::PageControl&>(control).current() != saved.page); break;
    default: break;
    }
    return out;
}

void WindowReset::restore(ui::Control& control, const ControlState& saved, Aspects aspects, int step)
{
    // Compared afresh in each step, since handlers run by earlier restoring may have changed this
    // control again or already put it right.
    const Aspects wrong = differing(control, saved, aspects);
    if (wrong == 0)
        return;
    if (step == page_step) {
        if (wrong & bit(ChangeKind::Page))
            static_cast<ui::PageControl&>(control).set_current(saved.page);
        return;
    }
    if (step == text_step) {
        if (wrong & bit(ChangeKind::Text))
            static_cast<ui::EditBox&>(control).set_text(saved.text);
        return;
    }
    if (wrong & bit(ChangeKind::Visible))
        control.set_visible(saved.visible);
    if (wrong & bit(ChangeKind::Enabled))
        control.set_enabled(saved.enabled);
    if (wrong & bit(ChangeKind::Caption))
        control.set_caption(saved.caption);
    if ((wrong & bit(ChangeKind::Tip)) && m_tips) {
        auto& tips = const_cast<ui::BalloonTip&>(*m_tips);
        // No saved tip means the control had none at the start, so one attached since is detached.
        if (saved.tip)
            tips.attach(control, *saved.tip);
        else
            tips.detach(control);
    }
    // checked_of() is false for every other kind, so a control that differs here and is no check
    // box is a radio box.
    if (wrong & bit(ChangeKind::Checked)) {
        if (control.kind() == ControlKind::CheckBox)
            static_cast<ui::CheckBox&>(control).set_checked(saved.checked);
        else
            static_cast<ui::RadioBox&>(control).set_checked(saved.checked);
    }
    if (control.kind() == ControlKind::ComboBox || control.kind() == ControlKind::ListBox) {
        auto& list = static_cast<ui::ItemList&>(control);
        if (wrong & bit(ChangeKind::Items))
            list.set_items(saved.items);
        // Read again instead of testing the Selection bit in "wrong": set_items() may just have
        // moved a selection that was right when "wrong" was computed.
        if (list.selected() != saved.selected)
            list.set_selected(saved.selected);
    } else if (control.kind() == ControlKind::ListView) {
        auto& view = static_cast<ui::ListView&>(control);
        if (wrong & bit(ChangeKind::Rows)) {
            view.clear();
            for (const auto& cells : saved.rows) {
                // The first cell comes with the new row and the rest are set by column: {"a", "b",
                // "c"} becomes insert_row("a"), then cells 1 and 2. A row without cells is
                // inserted with empty text.
                const int row = view.insert_row(cells.empty() ? std::string() : cells[0]);
                for (std::size_t column = 1; column < cells.size(); ++column)
                    view.set_cell(row, static_cast<int>(column), cells[column]);
            }
        }
        if (view.selected() != saved.selected)
            view.set_selected(saved.selected);
    }
}

void WindowReset::reset()
{
    const auto& controls = m_window.controls();
    for (int round = 0; round < max_rounds; ++round) {
        std::vector<std::size_t> changed;
        // Takes the list and leaves m_changed empty, so that changes made while restoring are
        // collected for the next round.
        changed.swap(m_changed);
        // Index order makes the restoring order independent of the order in which the input
        // touched the controls.
        std::sort(changed.begin(), changed.end());
        std::vector<Aspects> aspects;
        aspects.reserve(changed.size());
        for (std::size_t i : changed) {
            aspects.push_back(m_aspects[i]);
            m_aspects[i] = 0;
        }
        // Stays true when nothing was noted, so an untouched window returns in round 0. After a
        // restore, at least one more round must find no difference before the function returns.
        bool all_equal = true;
        for (std::size_t k = 0; k < changed.size() && all_equal; ++k)
            all_equal = differing(*controls[changed[k]], m_saved[changed[k]], aspects[k]) == 0;
        if (all_equal)
            return;
        // Each step covers all changed controls before the next begins, so edit box handlers see
        // every list, check and page already restored.
        for (int step : {quiet_step, page_step, text_step}) {
            for (std::size_t k = 0; k < changed.size(); ++k)
                restore(*controls[changed[k]], m_saved[changed[k]], aspects[k], step);
        }
    }
    // m_changed now holds what the last round's restoring touched, which points to the controls
    // that keep moving.
    std::string names;
    for (std::size_t i : m_changed)
        names += controls[i]->name() + " ";
    fail("the editor window does not settle back into its start state", names);
}

// Only meaningful straight after reset(), when every control should match the snapshot; at other
// times an ordinary change would fail it.
void WindowReset::verify_all() const
{
    const auto& controls = m_window.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (differing(*controls[i], m_saved[i], all_aspects) != 0)
            fail("a control changed without telling the window, so the reset missed it", controls[i]->name());
    }
}

}  // namespace mm::fuzz
