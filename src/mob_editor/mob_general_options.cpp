#include "mob_editor/mob_general_options.h"

namespace mm::mob_editor {

void install_mob_general_options(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::mob_editor
