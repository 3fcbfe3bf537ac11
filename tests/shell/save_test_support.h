#pragma once

// The editor kinds that save, looked up by their key, for the save tests.

#include "shell/editor_kinds.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mm::test {

// The editor kind named `kind` that has a generate button; throws for any other name.
inline const editor::EditorKind& save_kind(std::string_view kind)
{
    const auto it = std::find_if(shell::editor_kinds.begin(), shell::editor_kinds.end(),
                                 [kind](const editor::EditorKind* k) { return k->key == kind && !k->save_button.empty(); });
    if (it == shell::editor_kinds.end())
        throw std::logic_error("no save kind " + std::string(kind));
    return **it;
}

// The editor kinds that have a generate button, in table order.
inline std::vector<const editor::EditorKind*> save_kinds()
{
    std::vector<const editor::EditorKind*> out;
    for (const editor::EditorKind* kind : shell::editor_kinds) {
        if (!kind->save_button.empty())
            out.push_back(kind);
    }
    return out;
}

}  // namespace mm::test
