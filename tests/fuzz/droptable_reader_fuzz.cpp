// Any bytes dropped on the editor as a file while the drop-table kind is chosen for reading.

#include "harness/reader_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    mm::fuzz::read_dropped_bytes("droptable", data, size);
    return 0;
}
