#pragma once

// Folds a run of list change records into the few steps that bring a mirror of the list (a
// widget showing its items or rows) up to date: remove some of the entries it shows, refresh
// some that stay, append the new ones from the list itself, or reload it whole.

#include "ui/controls.h"

#include <vector>

namespace mm::ui {

class ListPatch final {
public:
    // `shown`: how many entries the mirror shows when the first record arrives.
    explicit ListPatch(int shown);

    // A list whose mirror is to be filled from scratch.
    static ListPatch reload_all();

    // Records of the list, in the order they came.
    void add(const Change& change);

    // Reload the whole list: it was replaced, or a record did not fit the entries counted.
    bool reload() const { return m_reload; }
    // Shown entries to remove, in this order; each index is one of the mirror's entries at the
    // time of its removal (after the removals before it).
    const std::vector<int>& removals() const { return m_removals; }
    // After the removals: entries whose content changed, ascending and each once.
    std::vector<int> refreshed() const;
    // After the removals, the mirror holds `kept()` entries; the list's entries from there on,
    // `appended()` of them, are added at the end.
    int kept() const { return m_kept; }
    int appended() const { return m_appended; }
    bool empty() const { return !m_reload && m_removals.empty() && m_refreshed.empty() && m_appended == 0; }

private:
    bool m_reload = false;
    int m_kept = 0;
    int m_appended = 0;
    std::vector<int> m_removals;
    std::vector<int> m_refreshed;
};

}  // namespace mm::ui
