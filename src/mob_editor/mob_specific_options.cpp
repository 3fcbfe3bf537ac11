#include "mob_editor/mob_specific_options.h"

namespace mm::mob_editor {

void install_mob_specific_options(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::mob_editor
