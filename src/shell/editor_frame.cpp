#include "shell/editor_frame.h"

namespace mm::shell {

void install_editor_frame(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::shell
