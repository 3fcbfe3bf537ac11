#include "mob_editor/mob_base_pages.h"

namespace mm::mob_editor {

void install_mob_base_pages(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::mob_editor
