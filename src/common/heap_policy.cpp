#include "common/heap_policy.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace mm::common {

namespace {

// Scopes nest; only the outermost one sets and restores.
int depth = 0;

// Inside a scope, blocks from this size on are mapped; after it, blocks below the other size come
// from the heap, where they are reused, as the allocator itself has them after large blocks were
// freed. The free top of the heap is given back only past kept_free: giving back every small
// stretch there would cost each read page faults when the heap grows again.
constexpr int large_block = 128 << 10;
constexpr int kept_below = 32 << 20;
constexpr int kept_free = 2 * kept_below;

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
    set_thresholds(large_block, kept_free);
#endif
}

HeapGivesBackLargeBlocks::~HeapGivesBackLargeBlocks()
{
    if (--depth > 0)
        return;
#if defined(M_MMAP_THRESHOLD)
    set_thresholds(kept_below, kept_free);
#endif
}

}  // namespace mm::common
