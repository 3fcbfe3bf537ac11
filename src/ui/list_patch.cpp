#include "ui/list_patch.h"

#include <algorithm>

namespace mm::ui {

ListPatch::ListPatch(int shown)
    : m_kept(std::max(shown, 0))
{
}

ListPatch ListPatch::reload_all()
{
    ListPatch patch(0);
    patch.m_reload = true;
    return patch;
}

void ListPatch::add(const Change& change)
{
    if (m_reload)
        return;
    const int at = change.index;
    switch (change.list) {
    case ListEdit::Replaced:
        m_reload = true;
        return;
    case ListEdit::Appended:
        // Lists append at their end only.
        if (at != m_kept + m_appended) {
            m_reload = true;
            return;
        }
        ++m_appended;
        return;
    case ListEdit::Removed:
        if (at < 0 || at >= m_kept + m_appended) {
            m_reload = true;
        } else if (at >= m_kept) {
            // Not shown yet: it is simply not appended.
            --m_appended;
        } else {
            m_removals.push_back(at);
            --m_kept;
            std::erase(m_refreshed, at);
            for (int& row : m_refreshed) {
                if (row > at)
                    --row;
            }
        }
        return;
    case ListEdit::CellChanged:
        if (at < 0 || at >= m_kept + m_appended)
            m_reload = true;
        else if (at < m_kept)
            m_refreshed.push_back(at);
        // An entry still to be appended is taken from the list as it is then.
        return;
    }
}

std::vector<int> ListPatch::refreshed() const
{
    std::vector<int> rows = m_refreshed;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace mm::ui
