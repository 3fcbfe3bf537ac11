#include "common/encoding.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace mm::common {

bool is_utf8(std::string_view bytes)
{
    // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing beyond U+10FFFF, no
    // sequence cut short.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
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
            return false;
        }
        if (size - i < length || p[i + 1] < low || p[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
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
    return std::string(text.substr(0, text.find('\0')));
}

void cut_at_nul(std::string& text)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
}

}  // namespace mm::common
