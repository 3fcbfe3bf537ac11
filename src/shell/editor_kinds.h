#pragma once

// Every kind of the editor window's pages, in the order the shell installs them.

#include "editor/editor_kind.h"

#include <array>

namespace mm::shell {

// A skill file is only shown in its preview box, never parsed.
extern const editor::EditorKind skill_kind;

extern const std::array<const editor::EditorKind*, 5> editor_kinds;

}  // namespace mm::shell
