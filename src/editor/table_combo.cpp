#include "editor/table_combo.h"

namespace mm::editor {

void fill_combo(ui::ComboBox& combo, const std::vector<std::string>& items)
{
    combo.set_items(items);
    combo.set_selected(items.empty() ? -1 : 0);
}

}  // namespace mm::editor
