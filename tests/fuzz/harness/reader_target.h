#pragma once

// The body of a reader target: the input becomes a file dropped on the editor window while the
// "读取配置项" radio box of one kind is checked, read by the real drop handler.

#include "harness/editor_session.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mm::fuzz {

struct ReaderTarget {
    std::string_view name;  // of the scratch folder
    std::string_view radio;
    PreviewPair preview;
};

// Resets the editor, drops the bytes as a file, and checks that the file is unchanged, the list
// sections are parallel and the kind's preview equals its rebuild.
void read_dropped_bytes(const ReaderTarget& target, const std::uint8_t* data, std::size_t size);

}  // namespace mm::fuzz
