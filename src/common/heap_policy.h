#pragma once

namespace mm::common {

// While one lives, every block of 128 KiB or more has a mapping of its own that goes back to the
// system when it is freed. A file's read makes
// and drops copies of the whole file; without this the blocks they leave would stay resident, as
// the allocator raises its thresholds to the size of each large block freed. When the last one
// ends, freed blocks are kept for reuse: typing rebuilds a text of the same size on every key, and
// fresh pages for it would cost more than the key's own work.
class HeapGivesBackLargeBlocks final {
public:
    HeapGivesBackLargeBlocks();
    ~HeapGivesBackLargeBlocks();
    HeapGivesBackLargeBlocks(const HeapGivesBackLargeBlocks&) = delete;
    HeapGivesBackLargeBlocks& operator=(const HeapGivesBackLargeBlocks&) = delete;
};

}  // namespace mm::common
