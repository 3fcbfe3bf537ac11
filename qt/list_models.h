#pragma once

// Qt item models over the toolkit's lists: a list view's rows and a list box's items are read
// from the control when Qt asks for them (the rows in sight), so a list of a million rows holds no
// Qt object or copy per row. Each model shows as many rows as it has been told of, so a control
// that changed and is not yet mirrored still reads as the rows the widget knows, never beyond.

#include "ui/controls.h"
#include "ui/list_patch.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>

namespace mm::qt_front {

// A model that shows as many rows as it was told of, brought up to its control by list patches.
template <typename Base>
class MirrorModel : public Base {
public:
    using Base::Base;
    int shown() const { return m_shown; }

protected:
    // Applies `patch` to the rows shown, of a list that now has `count`; `columns` is how many the
    // rows have, for the changed cells. Resets the model when the patch does not fit.
    void follow_patch(const ui::ListPatch& patch, int count, int columns);
    void reset_to(int count);

    int m_shown = 0;
};

// A list view's rows. A list view without columns shows as many columns as its widest row has
// cells.
class ListViewModel final : public MirrorModel<QAbstractTableModel> {
public:
    explicit ListViewModel(const ui::ListView& view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A change record of the list view, before the patch that holds it.
    void note(const ui::Change& change);
    // Brings the rows shown up to the list view.
    void follow(const ui::ListPatch& patch);
    // Shows nothing and never reads the list view again.
    void detach();

private:
    // Without columns: the cells of a row, and of the widest row from `first` on; 1 at least.
    int loose_columns_of(int row) const;
    int loose_columns(int first) const;
    void set_column_count(int columns);

    const ui::ListView* m_view;
    int m_columns = 1;
    // Without columns: how far a row is searched for its last cell that is not empty (a cell beyond
    // a row's end reads as an empty one); it grows with the highest column a cell is written in.
    int m_widest_written;
};

// A list box's items.
class ListBoxModel final : public MirrorModel<QAbstractListModel> {
public:
    explicit ListBoxModel(const ui::ItemList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void follow(const ui::ListPatch& patch);
    void detach();

private:
    const ui::ItemList* m_list;
};

}  // namespace mm::qt_front
