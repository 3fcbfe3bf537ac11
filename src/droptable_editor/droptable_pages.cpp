#include "droptable_editor/droptable_pages.h"

namespace mm::droptable_editor {

void install_droptable_pages(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::droptable_editor
