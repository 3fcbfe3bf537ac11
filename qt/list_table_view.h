#pragma once

// The widget of a list view: a table over the list's item model that looks and answers the keys
// as a one-level tree with whole-row selection does, while keeping no object per row (a tree
// keeps one for every row it lays out). Rows are all one height, taken from the font, so no row
// is ever measured; the current row is framed as a whole; Home and End go to the first and the
// last row, Left and Right scroll sideways, and typing finds a row by the current cell's column
// (the first, as the window view sets it).

#include <QTableView>

namespace mm::qt_front {

class ListTableView final : public QTableView {
    Q_OBJECT

public:
    explicit ListTableView(QWidget* parent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void fit_row_height();
    // The row a page up or down from the current row lands on, as a tree finds it: the row at
    // `y` in the viewport, or -1 past the rows.
    int row_at(int y) const;
    QRect row_rect(int row) const;
};

}  // namespace mm::qt_front
