#include "item_editor/item_text.h"

namespace mm::item_editor {

void refresh_item_preview(ui::Window& /*window*/)
{
}

}  // namespace mm::item_editor
