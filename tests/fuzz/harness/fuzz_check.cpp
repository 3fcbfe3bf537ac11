/*
 * Writes the broken invariant and its optional detail to stderr, then aborts.
 */
#include "harness/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace mm::fuzz {

void fail(std::string_view what, std::string_view detail)
{
    // The explicit length is needed: a string_view need not be null-terminated.
    std::fprintf(stderr, "\n==fuzz== invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty())
        std::fprintf(stderr, "==fuzz== %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace mm::fuzz
