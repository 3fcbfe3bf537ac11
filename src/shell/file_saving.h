#pragma once

// Turning a typed name into a file name, and writing a file so that a failure never leaves a
// damaged or empty file behind.

#include "common/result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mm::shell {

// Whether the name can be used as a plain file name on both Windows and Linux, or a short Chinese
// reason why not. The name is the file name without its extension, which is added afterwards;
// `extension_bytes` is that extension's length, counted against the 255-byte limit.
common::Result<> check_file_name(std::string_view name, std::size_t extension_bytes = 0);

// Writes the bytes as the whole content of the file: first into a new temporary file beside it,
// then renamed over it. On failure the file is as it was and no temporary file is left, and the
// reason is in Chinese.
common::Result<> write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

// The path as UTF-8 text, for messages.
std::string path_text(const std::filesystem::path& path);

// A UTF-8 text as a path.
std::filesystem::path text_path(std::string_view text);

}  // namespace mm::shell
