#pragma once

// The command and placeholder pages.

#include "shell/editor_window.h"

namespace mm::tools {

void install_tool_pages(const shell::EditorContext& context);

}  // namespace mm::tools
