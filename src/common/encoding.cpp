#include "common/encoding.h"

#include "common/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <memory>
#include <system_error>

namespace mm::common {

namespace {

// Length of the well-formed UTF-8 character at `p` with `left` bytes from it on (at least one), or
// 0: no overlong forms, no surrogates, nothing beyond U+10FFFF, no sequence cut short.
inline std::size_t char_length(const unsigned char* p, std::size_t left)
{
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

}  // namespace

bool is_utf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = char_length(p + i, size - i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::size_t utf8_char_length(std::string_view bytes, std::size_t at)
{
    if (at >= bytes.size())
        return 0;
    return char_length(reinterpret_cast<const unsigned char*>(bytes.data()) + at, bytes.size() - at);
}

namespace {

constexpr std::string_view replacement_character = "\uFFFD";

// Valid UTF-8 of `bytes`, counting the bytes replaced.
std::string replace_invalid_utf8(std::string_view bytes, std::size_t& replaced)
{
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t length = utf8_char_length(bytes, at);
        if (length == 0) {
            out.append(replacement_character);
            ++replaced;
            ++at;
            continue;
        }
        // A stretch of well-formed characters goes in at once.
        std::size_t end = at + length;
        while (end < bytes.size() && (length = utf8_char_length(bytes, end)) > 0)
            end += length;
        out.append(bytes.substr(at, end - at));
        at = end;
    }
    return out;
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

// A converter between two character sets; empty when the system's converter knows either name not.
// Names with a "/" are refused: the converter reads suffixes such as "//IGNORE" as options.
Converter open_converter(std::string_view to, std::string_view from)
{
    if (to.empty() || from.empty() || to.find('/') != std::string_view::npos || from.find('/') != std::string_view::npos)
        return Converter();
    iconv_t cd = iconv_open(std::string(to).c_str(), std::string(from).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return Converter();
    return Converter(cd);
}

// Input bytes handed to the converter at a time. The system's converter may redo a call's work up
// to a sequence it cannot convert, so a short window keeps each such sequence cheap.
constexpr std::size_t conversion_window = 256;

// Converts all of `input` with `converter`, appending to `out`. At a sequence that does not convert
// (or is cut short at the end), `skip` says how many input bytes to pass over and the
// `substitute` goes into `out` in their place; then conversion goes on. Returns how many times
// that happened.
template <typename Skip>
std::size_t convert_all(const Converter& converter, std::string_view input, std::string_view substitute, Skip skip,
                        std::string& out)
{
    iconv_t cd = static_cast<iconv_t>(converter.get());
    char buffer[4096];
    std::size_t at = 0;
    std::size_t substituted = 0;
    bool flushing = false;
    for (;;) {
        char* dest = buffer;
        std::size_t room = sizeof buffer;
        // iconv takes a pointer to non-const input that it only reads.
        char* in = const_cast<char*>(input.data()) + at;
        const std::size_t window = std::min(conversion_window, input.size() - at);
        std::size_t in_left = window;
        // After the input, one more call writes whatever a stateful character set still holds.
        const std::size_t rc = flushing ? iconv(cd, nullptr, nullptr, &dest, &room) : iconv(cd, &in, &in_left, &dest, &room);
        const int error = errno;
        const bool moved = dest != buffer || in_left < window;
        out.append(buffer, static_cast<std::size_t>(dest - buffer));
        at += window - in_left;
        if (rc != static_cast<std::size_t>(-1)) {
            if (flushing)
                break;
            flushing = at == input.size();
            continue;
        }
        if (flushing)
            break;
        // A full output buffer, or a sequence cut by the window's end, goes on in the next call.
        const bool cut_by_window = error == EINVAL && at + in_left < input.size();
        if ((error == E2BIG || cut_by_window) && moved)
            continue;
        if (at == input.size())
            break;
        const std::size_t passed = std::min(input.size() - at, std::max<std::size_t>(1, skip(at)));
        at += passed;
        out.append(substitute);
        ++substituted;
    }
    return substituted;
}

}  // namespace

std::string valid_utf8(std::string_view bytes)
{
    std::size_t replaced = 0;
    return replace_invalid_utf8(bytes, replaced);
}

std::optional<DecodedText> decode_charset(std::string_view bytes, std::string_view charset)
{
    DecodedText decoded;
    if (const std::string name = to_upper_ascii(charset); name == "UTF-8" || name == "UTF8") {
        decoded.text = replace_invalid_utf8(bytes, decoded.undecoded_bytes);
        return decoded;
    }
    const Converter converter = open_converter("UTF-8", charset);
    if (!converter)
        return std::nullopt;
    decoded.text.reserve(bytes.size() + bytes.size() / 2);
    decoded.undecoded_bytes = convert_all(
        converter, bytes, replacement_character, [](std::size_t) { return 1; }, decoded.text);
    // The converter writes valid UTF-8; should it ever not, the program still gets valid text.
    if (!is_utf8(decoded.text))
        decoded.text = replace_invalid_utf8(decoded.text, decoded.undecoded_bytes);
    return decoded;
}

std::string gbk_bytes(std::string_view text)
{
    std::string out;
    const Converter converter = open_converter("GBK", "UTF-8");
    if (!converter) {
        // Without the converter only ASCII has a known GBK form.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = utf8_char_length(text, at);
            out.push_back(length == 1 ? text[at] : '?');
            at += std::max<std::size_t>(1, length);
        }
        return out;
    }
    out.reserve(text.size());
    // A character GBK lacks is passed over whole; a byte that is not UTF-8 alone.
    convert_all(
        converter, text, "?", [text](std::size_t at) { return utf8_char_length(text, at); }, out);
    return out;
}

std::optional<std::string> utf8_text(std::string_view bytes)
{
    if (!is_utf8(bytes))
        return std::nullopt;
    return std::string(bytes);
}

std::optional<std::string> read_file_bytes(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A regular file is read in one piece into a string of its size; anything else (or a file
    // that grows meanwhile) goes on to its end.
    std::string bytes;
    const std::uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (!ec && size > 0 && size < bytes.max_size()) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            return std::nullopt;
        if (!in)
            return bytes;
    }
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

Result<std::string> read_text_file(const std::filesystem::path& path)
{
    errno = 0;
    std::optional<std::string> bytes = read_file_bytes(path);
    if (!bytes) {
        const int error = errno;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            return Result<std::string>::failed("文件不存在");
        if (std::filesystem::is_directory(path, ec))
            return Result<std::string>::failed("这是一个文件夹");
        if (error == EACCES || error == EPERM)
            return Result<std::string>::failed("没有读取权限");
        return Result<std::string>::failed("无法读取");
    }
    if (!is_utf8(*bytes))
        return Result<std::string>::failed("文件不是有效的UTF-8文本");
    return std::move(*bytes);
}

std::string text_before_nul(std::string_view text)
{
    // Without a zero byte, find gives npos and substr keeps the whole text.
    return std::string(text.substr(0, text.find('\0')));
}

void cut_at_nul(std::string& text)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
}

}  // namespace mm::common
