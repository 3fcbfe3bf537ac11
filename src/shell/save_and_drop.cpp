#include "shell/save_and_drop.h"

namespace mm::shell {

void install_save_and_drop(const shell::EditorContext& /*context*/)
{
}

}  // namespace mm::shell
