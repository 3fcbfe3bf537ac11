#pragma once

// Turning bytes into program text. Files are UTF-8 without a byte-order mark; a byte sequence that
// is not valid UTF-8 fails the conversion of a file as a whole. Texts from elsewhere (web pages) are
// decoded from their character set as far as they decode.

#include "common/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mm::common {

// Whether the bytes are well-formed UTF-8.
bool is_utf8(std::string_view bytes);

// Length of the well-formed UTF-8 character that starts at byte `at`, or 0 when none starts there
// (also at or past the end).
std::size_t utf8_char_length(std::string_view bytes, std::size_t at);

// The bytes with every byte that belongs to no well-formed UTF-8 character replaced by U+FFFD.
std::string valid_utf8(std::string_view bytes);

// Bytes in a character set, decoded as far as they decode.
struct DecodedText {
    std::string text;  // program text (valid UTF-8)
    std::size_t undecoded_bytes = 0;  // bytes that became U+FFFD
};

// The bytes decoded from `charset` (a name the system's converter knows, such as "GBK", "utf-8" or
// "windows-1252"). A byte that does not decode becomes U+FFFD and decoding goes on with the next
// byte, so one bad byte costs one character, not the text. Nothing when the name is unknown.
std::optional<DecodedText> decode_charset(std::string_view bytes, std::string_view charset);

// Program text as GBK bytes (code page 936), for peers that expect them. A character GBK cannot
// hold, and a byte that is not UTF-8, becomes "?", as the system's converter writes it.
std::string gbk_bytes(std::string_view text);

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
