#pragma once

// Turning file bytes into program text. Files are UTF-8 without a byte-order mark; a byte sequence
// that is not valid UTF-8 fails the conversion as a whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mm::common {

// The bytes as program text, or nothing when they are not valid UTF-8.
std::optional<std::string> utf8_text(std::string_view bytes);

// Whole file contents; nothing when the file cannot be opened or read.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

enum class ReadFailure { None,
                         CannotRead,
                         NotUtf8 };

struct FileText {
    std::string text;  // empty on failure
    ReadFailure failure = ReadFailure::None;
    std::string reason;  // the system's description when the file could not be read
};

// Reads a whole file as program text; a failure gives empty text and says why.
FileText read_text_file(const std::filesystem::path& path);

// The text up to its first zero byte.
std::string text_before_nul(std::string_view text);

}  // namespace mm::common
