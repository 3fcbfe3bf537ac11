#pragma once

namespace mm::common {

// From here on, every block of a megabyte or more has a mapping of its own that goes back to the
// system when it is freed. Without this the allocator raises its mapping threshold to the size of
// each large block freed, so the next blocks of that size come from the heap, and the copies a
// file's read leaves behind stay resident. Called once, first thing, by the program.
void return_large_blocks_when_freed();

}  // namespace mm::common
