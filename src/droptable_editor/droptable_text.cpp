#include "droptable_editor/droptable_text.h"

namespace mm::droptable_editor {

void refresh_droptable_preview(ui::Window& /*window*/)
{
}

}  // namespace mm::droptable_editor
