#include "qt/list_table_view.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include <algorithm>

namespace mm::qt_front {

namespace {

// Cells never show focus: the view frames the current row as a whole.
class RowFocusDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

}  // namespace

ListTableView::ListTableView(QWidget* parent)
    : QTableView(parent)
{
    setItemDelegate(new RowFocusDelegate(this));
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropOverwriteMode(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* columns = horizontalHeader();
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    columns->setSectionsMovable(false);
    columns->setStretchLastSection(false);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fit_row_height();
}

void ListTableView::fit_row_height()
{
    // What the style gives a cell of one line of text in this font, as a tree's rows get.
    QStyleOptionViewItem cell;
    initViewItemOption(&cell);
    cell.features |= QStyleOptionViewItem::HasDisplay;
    cell.text = QStringLiteral("Ag\u6c49");
    const int height = style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), this).height();
    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(std::min(height, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(height);
}

int ListTableView::row_at(int y) const
{
    const int height = verticalHeader()->defaultSectionSize();
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (height <= 0)
        return -1;
    // Whole rows from the top of the content, rounded down: a point above the first row is none.
    const int from_top = verticalScrollMode() == ScrollPerItem ? y + verticalScrollBar()->value() * height : y + verticalScrollBar()->value();
    if (from_top < 0)
        return -1;
    const int row = from_top / height;
    return row >= rows ? -1 : row;
}

QRect ListTableView::row_rect(int row) const
{
    return QRect(-horizontalOffset(), rowViewportPosition(row), horizontalHeader()->length(), rowHeight(row));
}

QModelIndex ListTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return QTableView::moveCursor(action, modifiers);
    if (isRightToLeft()) {
        if (action == MoveLeft)
            action = MoveRight;
        else if (action == MoveRight)
            action = MoveLeft;
    }
    const int rows = model()->rowCount(rootIndex());
    const auto at = [this, &current](int row) { return model()->index(row, current.column(), rootIndex()); };
    switch (action) {
    case MoveLeft:
    case MoveRight: {
        QScrollBar* bar = horizontalScrollBar();
        bar->setValue(bar->value() + (action == MoveRight ? bar->singleStep() : -bar->singleStep()));
        return current;
    }
    case MoveHome: return at(0);
    case MoveEnd: return at(rows - 1);
    case MovePageUp: {
        const int row = row_at(visualRect(current).top() - viewport()->height());
        return at(row < 0 ? 0 : row);
    }
    case MovePageDown: {
        const int row = row_at(visualRect(current).top() + viewport()->height());
        return at(row < 0 ? rows - 1 : row);
    }
    default: return QTableView::moveCursor(action, modifiers);
    }
}

void ListTableView::keyPressEvent(QKeyEvent* event)
{
    const int scrolled = horizontalScrollBar()->value();
    QTableView::keyPressEvent(event);
    // A key that scrolled the list is taken; one that did nothing goes on to the parent.
    if (horizontalScrollBar()->value() != scrolled)
        event->accept();
}

void ListTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QStyleOptionViewItem row;
    initViewItemOption(&row);
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(row);
    focus.state |= QStyle::State_KeyboardFocusChange;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor = palette().color(group, selectionModel()->isRowSelected(current.row(), rootIndex()) ? QPalette::Highlight : QPalette::Window);
    focus.rect = row_rect(current.row());
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
}

void ListTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Scrolled to the end a table puts its last row on the bottom edge; a tree keeps the top row
    // on the top edge there as everywhere else.
    const QScrollBar* bar = verticalScrollBar();
    if (verticalScrollMode() != ScrollPerItem || bar->maximum() <= 0 || bar->value() != bar->maximum())
        return;
    QHeaderView* rows = verticalHeader();
    const int aligned = rows->sectionPosition(rows->logicalIndex(bar->value()));
    if (rows->offset() != aligned) {
        rows->setOffset(aligned);
        viewport()->update();
    }
}

void ListTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fit_row_height();
}

void ListTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    for (const QModelIndex& index : {previous, current}) {
        if (index.isValid())
            viewport()->update(row_rect(index.row()));
    }
}

}  // namespace mm::qt_front
