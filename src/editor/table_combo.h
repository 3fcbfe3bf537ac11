#pragma once

// Combo boxes that offer the rows of a constant table: item i is row i's text, and the code reads
// the chosen row by the combo's index. The layout gives such a combo no items; its page's installer
// fills it from the table before the window is shown, so that a row added to the table is offered
// with nothing else to change.

#include "ui/control_name.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <string>
#include <string_view>
#include <vector>

namespace mm::editor {

// Replaces the combo's items with `items` and selects the first (none when empty), the state in
// which a combo whose items the layout gives starts. Fires nothing.
void fill_combo(ui::ComboBox& combo, const std::vector<std::string>& items);

// Fills the combo with the `column` text of every row, in row order.
template <typename Rows, typename Row>
void fill_combo(ui::Window& window, ui::ComboBoxName combo, const Rows& rows, std::string_view Row::*column)
{
    std::vector<std::string> items;
    for (const Row& row : rows)
        items.emplace_back(row.*column);
    fill_combo(window.combo_box(combo), items);
}

}  // namespace mm::editor
