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
struct FreeDeleter {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<void, FreeDeleter>;

// A block of `bytes`, written, so that its pages are resident.
Block written_block(std::size_t bytes)
{
    Block block(std::malloc(bytes));
    if (block) {
        std::memset(block.get(), 1, bytes);
        asm volatile(""
                     :
                     : "r"(block.get())
                     : "memory");
    }
    return block;
}

// Bytes held in blocks that have a mapping of their own.
std::size_t mapped_bytes()
{
    return mallinfo2().hblkhd;
}

constexpr std::size_t two_mb = std::size_t {2} << 20;
constexpr std::size_t eight_mb = std::size_t {8} << 20;

// Freeing a block of several megabytes makes the allocator take later blocks of up to that size
// from its heap, where they stay resident once freed. Inside the scope they are mapped; after
// it, they come from the heap again, to be reused.
TEST(HeapPolicy, LargeBlocksAreMappedOnlyInsideTheScope)
{
    {
        const mm::common::HeapGivesBackLargeBlocks outer;
        written_block(eight_mb).reset();
        {
            const mm::common::HeapGivesBackLargeBlocks inner;
        }
        const std::size_t before = mapped_bytes();
        const Block block = written_block(two_mb);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(mapped_bytes(), before + two_mb) << "a nested scope's end ended the outer one";
    }
    const std::size_t before = mapped_bytes();
    const Block block = written_block(two_mb);
    ASSERT_NE(block, nullptr);
    EXPECT_LT(mapped_bytes(), before + two_mb);
}
#endif

}  // namespace
