#pragma once

// The command and placeholder pages.

#include "editor/editor_context.h"
#include "editor/editor_kind.h"

namespace mm::tools {

void install_tool_pages(const editor::EditorContext& context);

// The command and placeholder pages as a kind of the editor window: installed with it, and the
// command preview shown when the command page is.
extern const editor::EditorKind command_kind;

}  // namespace mm::tools
