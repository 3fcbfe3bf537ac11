#include "item_editor/item_pages.h"

namespace mm::item_editor {

void install_item_pages(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::item_editor
