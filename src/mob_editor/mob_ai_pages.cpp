#include "mob_editor/mob_ai_pages.h"

namespace mm::mob_editor {

void install_mob_ai_pages(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::mob_editor
