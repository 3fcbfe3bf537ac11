/*
 * Reads a control through its count and index accessors and copies what it finds, so the vectors
 * keep their contents when the control changes later.
 */
#include "support/list_contents.h"

namespace mm::test {

std::vector<std::string> items_of(const ui::ItemList& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(list.item(i));
    return items;
}

Rows rows_of(const ui::ListView& view)
{
    Rows rows;
    for (int row = 0; row < view.row_count(); ++row) {
        std::vector<std::string>& cells = rows.emplace_back();
        // The count is asked per row, so rows may differ in length.
        for (int column = 0; column < view.cell_count(row); ++column)
            cells.push_back(view.cell(row, column));
    }
    return rows;
}

}  // namespace mm::test
