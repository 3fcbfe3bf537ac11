#include "qt/list_adapters.h"

#include "qt/conversions.h"
#include "qt/list_models.h"
#include "qt/list_table_view.h"
#include "qt/view_fitting.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QSignalBlocker>
#include <QStringList>

namespace mm::qt_front {

namespace {

// Shows the row chosen in the model (none for -1) as the list's current and selected row.
void show_selected(QAbstractItemView& list, int row)
{
    QItemSelectionModel* selection = list.selectionModel();
    const QSignalBlocker model_blocker(selection);
    const QModelIndex index = list.model()->index(row, 0);
    if (row < 0 || !index.isValid()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.scrollTo(index);
    }
    list.viewport()->update();
}

// Turns the user's choice in a list into the model's. A single-choice list cannot be emptied by
// the user: the model's choice shows again.
template <typename List>
void follow_user_choice(AdapterHost& host, QAbstractItemView& view, List& list, bool whole_rows)
{
    QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, host.context(), [&host, &view, &list, whole_rows] {
        if (host.mirroring())
            return;
        const QItemSelectionModel* selection = view.selectionModel();
        const QModelIndexList rows = whole_rows ? selection->selectedRows() : selection->selectedIndexes();
        if (rows.isEmpty()) {
            host.restore_selection(list);
            return;
        }
        const int row = rows.first().row();
        if (row != list.selected())
            host.user_action([&list, row] { list.user_select(row); });
    });
}

}  // namespace

QWidget* ComboBoxAdapter::create(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    set_widget(combo);
    return combo;
}

void ComboBoxAdapter::apply(const PendingChanges& changes)
{
    auto& box = *static_cast<QComboBox*>(widget());
    if (changes.list)
        apply_items(box, *changes.list);
    // A list change may have moved the selection without telling it.
    if (changes.list || changes.has(ui::ChangeKind::Selection))
        box.setCurrentIndex(m_combo.selected());
}

void ComboBoxAdapter::apply_items(QComboBox& box, const ui::ListPatch& patch)
{
    const auto items_from = [this](int first) {
        QStringList texts;
        texts.reserve(m_combo.count() - first);
        for (int i = first; i < m_combo.count(); ++i)
            texts.append(to_qstring(m_combo.item_view(i)));
        return texts;
    };
    if (!patch.reload()) {
        for (int at : patch.removals())
            box.removeItem(at);
    }
    if (patch.reload() || box.count() != patch.kept() || patch.kept() + patch.appended() != m_combo.count()) {
        box.clear();
        box.addItems(items_from(0));
    } else if (patch.appended() > 0) {
        box.addItems(items_from(patch.kept()));
    }
}

void ComboBoxAdapter::connect_user_actions()
{
    QObject::connect(static_cast<QComboBox*>(widget()), &QComboBox::activated, host().context(), [this](int index) {
        if (!host().mirroring())
            host().user_action([this, index] { m_combo.user_choose(index); });
    });
}

int ComboBoxAdapter::shown_count() const
{
    return static_cast<QComboBox*>(widget())->count();
}

QWidget* ListBoxAdapter::create(QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setModel(new ListBoxModel(m_list, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    set_widget(list);
    return list;
}

QListView& ListBoxAdapter::box() const
{
    return *static_cast<QListView*>(widget());
}

ListBoxModel& ListBoxAdapter::items() const
{
    return *static_cast<ListBoxModel*>(box().model());
}

void ListBoxAdapter::apply(const PendingChanges& changes)
{
    if (changes.list) {
        // Laying out a long list item by item measures every text; past this many items all are
        // given the size of one, so a long list shows and grows at once.
        constexpr int measured_items = 1000;
        const bool uniform = m_list.count() > measured_items;
        if (box().uniformItemSizes() != uniform)
            box().setUniformItemSizes(uniform);
        items().follow(*changes.list);
    }
    if (changes.list || changes.has(ui::ChangeKind::Selection))
        show_selected(box(), m_list.selected());
}

void ListBoxAdapter::connect_user_actions()
{
    follow_user_choice(host(), box(), m_list, false);
}

int ListBoxAdapter::shown_count() const
{
    return items().shown();
}

void ListBoxAdapter::detach()
{
    items().detach();
}

QWidget* ListViewAdapter::create(QWidget* parent)
{
    auto* table = new ListTableView(parent);
    table->setModel(new ListViewModel(m_view, table));
    if (m_view.columns().empty()) {
        table->horizontalHeader()->hide();
    } else {
        for (std::size_t i = 0; i < m_view.column_widths().size() && i < m_view.columns().size(); ++i)
            table->setColumnWidth(static_cast<int>(i), m_view.column_widths()[i]);
    }
    fit_columns_to_content(*table);
    set_widget(table);
    return table;
}

ListTableView& ListViewAdapter::table() const
{
    return *static_cast<ListTableView*>(widget());
}

ListViewModel& ListViewAdapter::rows() const
{
    return *static_cast<ListViewModel*>(table().model());
}

void ListViewAdapter::apply(const PendingChanges& changes)
{
    if (changes.list)
        rows().follow(*changes.list);
    if (changes.list || changes.has(ui::ChangeKind::Selection))
        show_selected(table(), m_view.selected());
}

void ListViewAdapter::connect_user_actions()
{
    follow_user_choice(host(), table(), m_view, true);
}

int ListViewAdapter::shown_count() const
{
    return rows().shown();
}

void ListViewAdapter::detach()
{
    rows().detach();
}

}  // namespace mm::qt_front
