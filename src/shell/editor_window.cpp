#include "shell/editor_window.h"

namespace mm::shell {

void install_editor_window(const EditorContext& /*context*/)
{
}

}  // namespace mm::shell
