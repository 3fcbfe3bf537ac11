#include "common/heap_policy.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace mm::common {

namespace {

// Scopes nest; only the outermost one sets and restores.
int depth = 0;

#if defined(M_MMAP_THRESHOLD)
void set_thresholds(int mapped_from, int trimmed_from)
{
    // Setting them also stops the allocator from moving them itself.
    mallopt(M_MMAP_THRESHOLD, mapped_from);
    mallopt(M_TRIM_THRESHOLD, trimmed_from);
}
#endif

}  // namespace

HeapGivesBackLargeBlocks::HeapGivesBackLargeBlocks()
{
    if (depth++ > 0)
        return;
#if defined(M_MMAP_THRESHOLD)
    constexpr int large_block = 128 << 10;
    set_thresholds(large_block, large_block);
#endif
}

HeapGivesBackLargeBlocks::~HeapGivesBackLargeBlocks()
{
    if (--depth > 0)
        return;
#if defined(M_MMAP_THRESHOLD)
    // What the allocator moves its thresholds to after large blocks were freed.
    constexpr int kept_below = 32 << 20;
    set_thresholds(kept_below, 2 * kept_below);
#endif
}

}  // namespace mm::common
