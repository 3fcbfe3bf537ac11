#pragma once

// How the program tells the allocator to give memory back while a file is read; the reasons and
// limits are docs/decisions.md's "Memory policies".

#include <cstddef>
#include <optional>

namespace mm::common {

// The two settings of the allocator (glibc) that a read changes: blocks from `mapped_from` bytes on
// get a mapping of their own, and the free top of the heap goes back to the system once it
// reaches `trimmed_from` bytes. Empty: not set.
struct HeapThresholds {
    std::optional<std::size_t> mapped_from;
    std::optional<std::size_t> trimmed_from;

    bool operator==(const HeapThresholds&) const = default;
};

// The thresholds the environment gives the allocator at the program's start, from the variables'
// values (null: not set): glibc.malloc.mmap_threshold and glibc.malloc.trim_threshold in
// GLIBC_TUNABLES (entries separated by ':', the last one counts), else MALLOC_MMAP_THRESHOLD_ and
// MALLOC_TRIM_THRESHOLD_. A value is a number as glibc writes them (decimal, 0x-hexadecimal or
// 0-led octal) and nothing else; any other text counts as not set.
HeapThresholds heap_thresholds_from_environment(const char* tunables, const char* mmap_threshold, const char* trim_threshold);

// While one lives, every block of 128 KiB or more (or of the environment's lower threshold) has a
// mapping of its own that goes back to the system when it is freed, and the free top of the heap
// is kept up to 64 MiB, so that the copies of a file that a read makes and drops do not stay
// resident. Scopes nest on one thread. When the outermost ends, the thresholds in force before it
// are set again as far as they can be known: the environment's, or where it set neither, the
// values glibc's moving thresholds reach at most (32 MiB and 64 MiB), under which freed blocks are
// reused: typing rebuilds a text of the same size on every key.
class HeapGivesBackLargeBlocks final {
public:
    HeapGivesBackLargeBlocks();
    ~HeapGivesBackLargeBlocks();
    HeapGivesBackLargeBlocks(const HeapGivesBackLargeBlocks&) = delete;
    HeapGivesBackLargeBlocks& operator=(const HeapGivesBackLargeBlocks&) = delete;
};

}  // namespace mm::common
