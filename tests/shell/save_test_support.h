#pragma once

// The save kinds' row looked up by its kind name, for the save tests.

#include "shell/save_and_drop.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mm::test {

// The row of save_kinds named `kind`; throws for a name of no row.
inline const shell::SaveKind& save_kind(std::string_view kind)
{
    const auto it = std::find_if(shell::save_kinds.begin(), shell::save_kinds.end(),
                                 [kind](const shell::SaveKind& k) { return k.kind == kind; });
    if (it == shell::save_kinds.end())
        throw std::logic_error("no save kind " + std::string(kind));
    return *it;
}

}  // namespace mm::test
