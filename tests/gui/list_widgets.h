#pragma once

// What a list box's or a list view's widget shows, read through its item model as Qt paints it.

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPoint>
#include <QString>

namespace mm::test {

inline int shown_rows(const QAbstractItemView& list)
{
    return list.model()->rowCount();
}

inline int shown_columns(const QAbstractItemView& list)
{
    return list.model()->columnCount();
}

inline QString shown_text(const QAbstractItemView& list, int row, int column = 0)
{
    return list.model()->index(row, column).data().toString();
}

// The selected row, or -1.
inline int shown_selection(const QAbstractItemView& list)
{
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

inline int current_row(const QAbstractItemView& list)
{
    const QModelIndex current = list.currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Where to click a row, in the list's viewport.
inline QPoint row_center(const QAbstractItemView& list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

}  // namespace mm::test
