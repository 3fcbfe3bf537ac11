#pragma once

// The body of a reader target: the input becomes a file dropped on the editor window while the
// "读取配置项" radio box of one kind is checked, read by the real drop handler.

#include "harness/editor_session.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mm::fuzz {

// Resets the editor, drops the bytes as a file while the radio box of the kind with this key is
// checked, and checks that the file is unchanged, the list sections are parallel and the kind's
// preview equals its rebuild.
void read_dropped_bytes(std::string_view kind_key, const std::uint8_t* data, std::size_t size);

}  // namespace mm::fuzz
