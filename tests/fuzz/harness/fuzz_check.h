#pragma once

// A broken invariant in a fuzz target: prints what broke and aborts, so libFuzzer keeps the input.

#include <string_view>

namespace mm::fuzz {

[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

inline void check(bool holds, std::string_view what, std::string_view detail = {})
{
    if (!holds)
        fail(what, detail);
}

}  // namespace mm::fuzz
