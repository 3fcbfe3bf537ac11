#include "common/heap_policy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

// The sanitizers bring an allocator of their own.
#if defined(M_MMAP_THRESHOLD) && !defined(__SANITIZE_ADDRESS__)
// Bytes held in blocks that have a mapping of their own.
std::size_t mapped_bytes()
{
    return mallinfo2().hblkhd;
}

// Keeps the compiler from leaving out a block that is only written.
void keep_block(void* block)
{
    asm volatile(""
                 :
                 : "r"(block)
                 : "memory");
}

struct FreeDeleter {
    void operator()(void* block) const { std::free(block); }
};

// Freeing a block of several megabytes makes the allocator take later blocks of up to that size
// from its heap, where they stay resident once freed; after the call they are mapped again.
TEST(HeapPolicy, LargeBlocksAreMappedAfterALargerOneWasFreed)
{
    mm::common::return_large_blocks_when_freed();
    constexpr std::size_t eight_mb = std::size_t {8} << 20;
    {
        const std::unique_ptr<void, FreeDeleter> larger(std::malloc(eight_mb));
        ASSERT_NE(larger, nullptr);
        std::memset(larger.get(), 1, eight_mb);
        keep_block(larger.get());
    }

    const std::size_t before = mapped_bytes();
    constexpr std::size_t two_mb = std::size_t {2} << 20;
    const std::unique_ptr<void, FreeDeleter> block(std::malloc(two_mb));
    ASSERT_NE(block, nullptr);
    std::memset(block.get(), 1, two_mb);
    EXPECT_GE(mapped_bytes(), before + two_mb);
}
#endif

}  // namespace
