#include "common/encoding.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <system_error>

namespace mm::common {

std::optional<std::string> utf8_text(std::string_view bytes)
{
    if (bytes.empty())
        return std::string();
    // Through UTF-32 so that iconv checks every sequence; a same-charset conversion may copy bytes.
    iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* in_ptr = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    char* out_ptr = out.data();
    std::size_t out_left = out.size();
    std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1) || in_left != 0)
        return std::nullopt;
    // Reject what iconv lets through but UTF-8 forbids: surrogates and code points beyond U+10FFFF.
    const std::size_t units = (out.size() - out_left) / 4;
    for (std::size_t i = 0; i < units; ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(out.data() + i * 4);
        std::uint32_t cp = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return std::nullopt;
    }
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
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    std::optional<std::string> text = utf8_text(*bytes);
    if (!text)
        return Result<std::string>::failed("文件不是有效的UTF-8文本");
    return std::move(*text);
}

std::string text_before_nul(std::string_view text)
{
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace mm::common
