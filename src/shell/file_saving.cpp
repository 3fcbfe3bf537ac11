#include "shell/file_saving.h"

#include "common/encoding.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace mm::shell {

namespace {

// Longest file name, in bytes, that Linux file systems accept (Windows counts UTF-16 units,
// which never exceed the UTF-8 bytes).
constexpr std::size_t max_file_name_bytes = 255;

// Temporary files of a save: the prefix, decimal digits, the suffix.
constexpr std::string_view temporary_prefix = ".mm-save-";
constexpr std::string_view temporary_suffix = ".tmp";
constexpr std::size_t max_temporary_digits = 10;
// A temporary file older than this belongs to a save that was killed: no save takes so long.
constexpr std::chrono::minutes stale_temporary_age {5};

// Characters that Windows forbids in a file name, besides control characters.
constexpr std::string_view windows_forbidden = "\\/:*?\"<>|";

// Names that Windows keeps for devices, whatever their letter case and extension.
constexpr std::array<std::string_view, 4> reserved_plain = {"CON", "PRN", "AUX", "NUL"};
// These are reserved only with one digit from 1 to 9 behind them: COM1 is refused, COM, COM0 and
// COM10 are not.
constexpr std::array<std::string_view, 2> reserved_numbered = {"COM", "LPT"};
// Windows also reserves COM and LPT followed by a superscript digit.
constexpr std::array<std::string_view, 3> superscript_digits = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

// The device name that the file name stands for on Windows, or empty text.
std::string reserved_device(std::string_view name)
{
    // Only the part before the first dot counts, without trailing spaces: "con .txt" gives "con "
    // and then "con", which matches CON.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    const std::string upper = common::to_upper_ascii(stem);
    for (std::string_view device : reserved_plain) {
        if (upper == device)
            return upper;
    }
    for (std::string_view device : reserved_numbered) {
        if (upper.size() < device.size() + 1 || upper.compare(0, device.size(), device) != 0)
            continue;
        const std::string_view rest = std::string_view(upper).substr(device.size());
        if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9')
            return upper;
        // A superscript digit takes two bytes in UTF-8, so the one-byte test above cannot catch
        // it.
        for (std::string_view digit : superscript_digits) {
            if (rest == digit)
                return upper;
        }
    }
    return {};
}

std::string in_quotes(std::string_view text)
{
    return "“" + std::string(text) + "”";
}

// Comparing with std::errc matches portable conditions, so codes from errno and from
// std::filesystem can share this list.
std::string reason_of(const std::error_code& ec)
{
    if (ec == std::errc::no_such_file_or_directory)
        return "文件夹不存在";
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return "没有写入权限";
    if (ec == std::errc::no_space_on_device)
        return "磁盘空间不足";
    if (ec == std::errc::read_only_file_system)
        return "磁盘为只读";
    if (ec == std::errc::not_a_directory)
        return "路径中有一段不是文件夹";
    if (ec == std::errc::is_a_directory || ec == std::errc::directory_not_empty)
        return "同名的文件夹已存在";
    if (ec == std::errc::filename_too_long)
        return "路径过长";
    if (ec == std::errc::device_or_resource_busy || ec == std::errc::text_file_busy)
        return "文件正被占用";
    return "无法写入（" + ec.message() + "）";
}

// Call it right after the failing function, since later library calls may change errno.
std::error_code errno_code()
{
    return {errno, std::generic_category()};
}

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor() { static_cast<void>(close()); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool is_open() const { return m_fd >= 0; }

    // Closes it now; the failure's code, if any. Linux has closed it even when EINTR is reported.
    std::error_code close()
    {
        const int fd = std::exchange(m_fd, -1);
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
            return errno_code();
        return {};
    }

private:
    int m_fd;
};

// Writes all the bytes; the first failure's code.
std::error_code write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno_code();
        if (written == 0)
            return std::make_error_code(std::errc::io_error);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

bool is_temporary_name(std::string_view name)
{
    if (!name.starts_with(temporary_prefix) || !name.ends_with(temporary_suffix))
        return false;
    const std::string_view digits = name.substr(temporary_prefix.size(), name.size() - temporary_prefix.size() - temporary_suffix.size());
    return !digits.empty() && digits.size() <= max_temporary_digits && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A random number from the kernel, without a descriptor; the clock when that fails.
std::uint32_t random_number()
{
    std::uint32_t number = 0;
    if (::getrandom(&number, sizeof number, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof number))
        return number;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string temporary_name(std::uint32_t number)
{
    return std::string(temporary_prefix) + std::to_string(number) + std::string(temporary_suffix);
}

}  // namespace

void remove_stale_temporary_files(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec)
        return;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& entry : entries) {
        if (!is_temporary_name(entry.path().filename().string()))
            continue;
        std::error_code entry_ec;
        if (!fs::is_regular_file(entry.symlink_status(entry_ec)) || entry_ec)
            continue;
        const auto written = fs::last_write_time(entry.path(), entry_ec);
        if (!entry_ec && now - written > stale_temporary_age)
            fs::remove(entry.path(), entry_ec);
    }
}

common::Result<> check_file_name(std::string_view name, std::size_t extension_bytes)
{
    if (name.empty())
        return common::Result<>::failed("为空");
    if (!common::utf8_text(name))
        return common::Result<>::failed("不是有效的UTF-8文本");
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return common::Result<>::failed("含有控制字符");
    }
    if (name.find_first_of("/\\") != std::string_view::npos)
        return common::Result<>::failed("含有路径分隔符“/”或“\\”");
    if (const auto at = name.find_first_of(windows_forbidden); at != std::string_view::npos)
        return common::Result<>::failed("含有Windows不允许的字符" + in_quotes(name.substr(at, 1)));
    if (name.find("..") != std::string_view::npos)
        return common::Result<>::failed("含有“..”");
    if (name.back() == '.' || name.back() == ' ')
        return common::Result<>::failed("以点或空格结尾（Windows不允许）");
    if (const std::string device = reserved_device(name); !device.empty())
        return common::Result<>::failed(in_quotes(device) + "是Windows保留的设备名");
    if (name.size() + extension_bytes > max_file_name_bytes)
        return common::Result<>::failed("加上扩展名后超过" + std::to_string(max_file_name_bytes) + "字节");
    return {};
}

common::Result<> write_file_atomically(const std::filesystem::path& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    const fs::file_status folder_status = fs::status(folder, ec);
    if (!fs::exists(folder_status))
        return common::Result<>::failed("文件夹不存在");
    if (!fs::is_directory(folder_status))
        return common::Result<>::failed(in_quotes(path_text(folder)) + "不是文件夹");
    if (fs::is_directory(path, ec))
        return common::Result<>::failed("同名的文件夹已存在");

    remove_stale_temporary_files(folder);

    // The folder's descriptor names the temporary file, renames it and flushes the rename, so all
    // three happen in the same folder whatever becomes of its path meanwhile.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.is_open())
        return common::Result<>::failed(reason_of(errno_code()));

    // A fresh name in the same folder, so that the rename stays on one file system.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporary_name(random_number());
        fd = ::openat(directory.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return common::Result<>::failed(reason_of(errno_code()));
    }
    if (fd < 0)
        return common::Result<>::failed("无法创建临时文件");
    Descriptor file(fd);

    ec = write_all(file.get(), bytes);
    if (!ec && ::fsync(file.get()) != 0)
        ec = errno_code();
    if (const std::error_code closed = file.close(); !ec)
        ec = closed;
    if (!ec && ::renameat(directory.get(), temp.c_str(), directory.get(), path.filename().c_str()) != 0)
        ec = errno_code();
    if (ec) {
        ::unlinkat(directory.get(), temp.c_str(), 0);
        return common::Result<>::failed(reason_of(ec));
    }
    // Only now is the new name on the disk. A file system that cannot flush a folder says EINVAL;
    // nothing more can be done there.
    if (::fsync(directory.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return common::Result<>::failed(reason_of(errno_code()));
    return {};
}

std::string path_text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Going through char8_t makes the path read the bytes as UTF-8; a plain char string would be read
// in the local code page on Windows.
std::filesystem::path text_path(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace mm::shell
