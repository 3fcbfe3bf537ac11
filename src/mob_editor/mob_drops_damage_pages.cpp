#include "mob_editor/mob_drops_damage_pages.h"

namespace mm::mob_editor {

void install_mob_drops_damage_pages(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::mob_editor
