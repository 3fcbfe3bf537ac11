#include "mob_editor/mob_text.h"

namespace mm::mob_editor {

void refresh_mob_preview(ui::Window& /*window*/)
{
}

}  // namespace mm::mob_editor
