#include "qt/list_models.h"

#include "qt/conversions.h"

#include <algorithm>

namespace mm::qt_front {

namespace {

// Rows written before a list view without columns was shown are searched this far for cells.
constexpr int loose_column_search = 64;

// Consecutive entries of a sorted list of rows, as first and last.
template <typename Each>
void for_each_run(const std::vector<int>& rows, Each each)
{
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] + 1)
            ++j;
        each(rows[i], rows[j - 1]);
        i = j;
    }
}

}  // namespace

template <typename Base>
void MirrorModel<Base>::follow_patch(const ui::ListPatch& patch, int count, int columns)
{
    if (patch.empty())
        return;
    const std::vector<int>& removals = patch.removals();
    bool fits = !patch.reload() && m_shown - static_cast<int>(removals.size()) == patch.kept() && patch.kept() + patch.appended() == count;
    for (int left = m_shown; fits && left > patch.kept(); --left) {
        const int at = removals[static_cast<std::size_t>(m_shown - left)];
        fits = at >= 0 && at < left;
    }
    if (!fits) {
        reset_to(count);
        return;
    }
    // Removals at one place (a run taken from the top) or stepping back (from the end) go as one.
    for (std::size_t i = 0; i < removals.size();) {
        const int at = removals[i];
        std::size_t j = i + 1;
        int first = at;
        int last = at;
        if (j < removals.size() && removals[j] == at) {
            while (j < removals.size() && removals[j] == at)
                ++j;
            last = at + static_cast<int>(j - i) - 1;
        } else {
            while (j < removals.size() && removals[j] == first - 1)
                first = removals[j++];
        }
        this->beginRemoveRows({}, first, last);
        m_shown -= last - first + 1;
        this->endRemoveRows();
        i = j;
    }
    for_each_run(patch.refreshed(), [this, columns](int first, int last) {
        emit this->dataChanged(this->index(first, 0), this->index(last, std::max(columns, 1) - 1), {Qt::DisplayRole});
    });
    if (patch.appended() > 0) {
        this->beginInsertRows({}, m_shown, m_shown + patch.appended() - 1);
        m_shown += patch.appended();
        this->endInsertRows();
    }
}

template <typename Base>
void MirrorModel<Base>::reset_to(int count)
{
    this->beginResetModel();
    m_shown = std::max(count, 0);
    this->endResetModel();
}

template class MirrorModel<QAbstractTableModel>;
template class MirrorModel<QAbstractListModel>;

ListViewModel::ListViewModel(const ui::ListView& view, QObject* parent)
    : MirrorModel<QAbstractTableModel>(parent)
    , m_view(&view)
    , m_columns(std::max(static_cast<int>(view.columns().size()), 1))
    , m_widest_written(loose_column_search)
{
}

int ListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int ListViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const
{
    if (!m_view || !index.isValid() || index.row() >= m_shown || role != Qt::DisplayRole)
        return {};
    return to_qstring(m_view->cell(index.row(), index.column()));
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_view || orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const std::vector<std::string>& columns = m_view->columns();
    if (section < 0 || section >= static_cast<int>(columns.size()))
        return {};
    return to_qstring(columns[static_cast<std::size_t>(section)]);
}

void ListViewModel::note(const ui::Change& change)
{
    if (change.what == ui::ChangeKind::Rows && change.list == ui::ListEdit::CellChanged)
        m_widest_written = std::max(m_widest_written, change.column + 1);
}

void ListViewModel::follow(const ui::ListPatch& patch)
{
    if (!m_view)
        return;
    const bool loose = m_view->columns().empty();
    const int before = m_shown;
    const bool in_place = !patch.reload() && patch.removals().empty();
    follow_patch(patch, m_view->row_count(), m_columns);
    if (!loose)
        return;
    // Rows only changed or added can only widen the list; a removal or a reload counts again.
    if (!in_place) {
        set_column_count(loose_columns(0));
        return;
    }
    int widest = m_columns;
    for (int row : patch.refreshed())
        widest = std::max(widest, loose_columns_of(row));
    widest = std::max(widest, loose_columns(before));
    set_column_count(widest);
}

int ListViewModel::loose_columns_of(int row) const
{
    for (int c = m_widest_written - 1; c > 0; --c) {
        if (!m_view->cell(row, c).empty())
            return c + 1;
    }
    return 1;
}

int ListViewModel::loose_columns(int first) const
{
    int widest = 1;
    for (int row = first; row < m_shown; ++row)
        widest = std::max(widest, loose_columns_of(row));
    return widest;
}

void ListViewModel::set_column_count(int columns)
{
    if (columns > m_columns) {
        beginInsertColumns({}, m_columns, columns - 1);
        m_columns = columns;
        endInsertColumns();
    } else if (columns < m_columns) {
        beginRemoveColumns({}, columns, m_columns - 1);
        m_columns = columns;
        endRemoveColumns();
    }
}

void ListViewModel::detach()
{
    beginResetModel();
    m_view = nullptr;
    m_shown = 0;
    endResetModel();
}

ListBoxModel::ListBoxModel(const ui::ItemList& list, QObject* parent)
    : MirrorModel<QAbstractListModel>(parent)
    , m_list(&list)
{
}

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!m_list || !index.isValid() || index.row() >= m_shown || role != Qt::DisplayRole)
        return {};
    return to_qstring(m_list->item(index.row()));
}

void ListBoxModel::follow(const ui::ListPatch& patch)
{
    if (m_list)
        follow_patch(patch, m_list->count(), 1);
}

void ListBoxModel::detach()
{
    beginResetModel();
    m_list = nullptr;
    m_shown = 0;
    endResetModel();
}

}  // namespace mm::qt_front
