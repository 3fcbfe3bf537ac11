#include "common/heap_policy.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace mm::common {

void return_large_blocks_when_freed()
{
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold also stops the allocator from raising it.
    constexpr int large_block_bytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
#endif
}

}  // namespace mm::common
