#pragma once

// Turning file bytes into program text. Files are UTF-8 without a byte-order mark; a byte sequence
// that is not valid UTF-8 fails the conversion as a whole.

#include "common/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mm::common {

// Whether the bytes are well-formed UTF-8.
bool is_utf8(std::string_view bytes);

// The bytes as program text, or nothing when they are not valid UTF-8.
std::optional<std::string> utf8_text(std::string_view bytes);

// Whole file contents; nothing when the file cannot be opened or read.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Reads a whole file as program text, or says why it cannot: missing, a folder, no permission,
// unreadable, or not valid UTF-8.
Result<std::string> read_text_file(const std::filesystem::path& path);

// The text up to its first zero byte.
std::string text_before_nul(std::string_view text);
// The same in place.
void cut_at_nul(std::string& text);

}  // namespace mm::common
