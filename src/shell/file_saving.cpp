#include "shell/file_saving.h"

#include "common/encoding.h"
#include "common/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <system_error>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#if __has_include(<sys/wait.h>) && __has_include(<poll.h>)
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#endif
#if __has_include(<unistd.h>)
#include <unistd.h>
#define MM_HAVE_FSYNC 1
#endif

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
constexpr std::array<std::string_view, 2> reserved_numbered = {"COM", "LPT"};
// Windows also reserves COM and LPT followed by a superscript digit.
constexpr std::array<std::string_view, 3> superscript_digits = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

// The device name that the file name stands for on Windows, or empty text.
std::string reserved_device(std::string_view name)
{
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

std::error_code errno_code()
{
    return {errno, std::generic_category()};
}

// Writes and flushes everything, then closes the file; the first failure's code.
std::error_code write_and_close(std::FILE* file, std::string_view bytes)
{
    std::error_code ec;
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        ec = errno ? errno_code() : std::make_error_code(std::errc::io_error);
    if (!ec && std::fflush(file) != 0)
        ec = errno ? errno_code() : std::make_error_code(std::errc::io_error);
#ifdef MM_HAVE_FSYNC
    if (!ec && ::fsync(::fileno(file)) != 0)
        ec = errno_code();
#endif
    if (std::fclose(file) != 0 && !ec)
        ec = errno ? errno_code() : std::make_error_code(std::errc::io_error);
    return ec;
}

// Takes the parser's events and keeps nothing: only whether the text parses matters.
class IgnoredEvents final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark&) override { }
    void OnDocumentEnd() override { }
    void OnNull(const YAML::Mark&, YAML::anchor_t) override { }
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override { }
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override { }
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override { }
    void OnSequenceEnd() override { }
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override { }
    void OnMapEnd() override { }
};

// Line `line` (1-based) of the text without its line end. A parser that stops at the very end
// names the line after the last one: the last line is meant.
YamlProblem problem_at(std::string_view text, int line)
{
    std::size_t start = 0;
    int at = 1;
    while (at < line) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos || end + 1 >= text.size())
            break;
        start = end + 1;
        ++at;
    }
    std::string_view rest = text.substr(start);
    rest = rest.substr(0, rest.find('\n'));
    if (rest.ends_with('\r'))
        rest.remove_suffix(1);
    return {at, std::string(rest)};
}

bool is_temporary_name(std::string_view name)
{
    if (!name.starts_with(temporary_prefix) || !name.ends_with(temporary_suffix))
        return false;
    const std::string_view digits = name.substr(temporary_prefix.size(), name.size() - temporary_prefix.size() - temporary_suffix.size());
    return !digits.empty() && digits.size() <= max_temporary_digits && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::filesystem::path temporary_path(const std::filesystem::path& folder, std::uint32_t number)
{
    return folder / (std::string(temporary_prefix) + std::to_string(number) + std::string(temporary_suffix));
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

namespace {

// The line of a "," that opens a document's content or stands at the start of a line, or 0. Such a
// comma is never valid YAML outside a flow collection, and yaml-cpp 0.7 loops for ever on it
// instead of failing, so it is reported before the parser sees it.
int stray_flow_entry_line(std::string_view text)
{
    bool content_seen = false;
    int line = 0;
    for (std::size_t start = 0; start < text.size();) {
        ++line;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view row = text.substr(start, end - start);
        start = end + 1;
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        if (row.starts_with(','))
            return line;
        if (content_seen)
            continue;
        std::string_view rest = row;
        // Sequence entries ("- ") before the first node open nothing that allows a comma.
        while (true) {
            const std::size_t first = rest.find_first_not_of(" \t");
            rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
            if (rest.starts_with("- "))
                rest.remove_prefix(2);
            else
                break;
        }
        if (rest.empty() || rest.starts_with('#') || rest == "-" || rest.starts_with("---") || rest.starts_with("%"))
            continue;
        if (rest.starts_with(','))
            return line;
        content_seen = true;
    }
    return 0;
}

// The 1-based line where yaml-cpp stopped, or 0 when every document parses.
int yaml_cpp_stop_line(std::string_view text)
{
    std::istringstream input {std::string(text)};
    try {
        YAML::Parser parser(input);
        IgnoredEvents events;
        while (parser.HandleNextDocument(events)) {
        }
        return 0;
    } catch (const YAML::Exception& e) {
        return e.mark.is_null() ? 1 : e.mark.line + 1;
    } catch (...) {
        return 1;
    }
}

// The first line that is neither blank nor a comment: where a parse that never ends is reported.
int first_content_line(std::string_view text)
{
    int line = 0;
    for (std::size_t start = 0; start < text.size();) {
        ++line;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view row = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = row.find_first_not_of(" \t\r");
        if (first != std::string_view::npos && row[first] != '#')
            return line;
    }
    return 1;
}

// yaml-cpp 0.7 loops for ever (allocating as it goes) on some invalid texts, such as a flow entry
// after a node's anchor at the top of a document, and cannot be interrupted. So the parse runs in
// a child process that is ended after `yaml_check_time`; a parse that does not end counts as one
// that failed, at the document's first line.
constexpr std::chrono::milliseconds yaml_check_time {3000};

std::optional<int> yaml_stop_line_bounded(std::string_view text)
{
#if __has_include(<sys/wait.h>) && __has_include(<poll.h>)
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipe_ends[0]);
        const std::int32_t line = yaml_cpp_stop_line(text);
        const ssize_t written = ::write(pipe_ends[1], &line, sizeof line);
        ::_exit(written == static_cast<ssize_t>(sizeof line) ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    std::int32_t line = -1;
    pollfd ready {pipe_ends[0], POLLIN, 0};
    int polled = 0;
    do {
        polled = ::poll(&ready, 1, static_cast<int>(yaml_check_time.count()));
    } while (polled < 0 && errno == EINTR);
    if (polled > 0 && ::read(pipe_ends[0], &line, sizeof line) != static_cast<ssize_t>(sizeof line))
        line = -1;
    ::close(pipe_ends[0]);
    if (line < 0)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (line < 0)
        return first_content_line(text);
    return line;
#else
    return std::nullopt;
#endif
}

}  // namespace

std::optional<YamlProblem> yaml_problem(std::string_view text)
{
    if (const int line = stray_flow_entry_line(text); line > 0)
        return problem_at(text, line);
    // Without a child process the parse runs here, unbounded.
    const std::optional<int> bounded = yaml_stop_line_bounded(text);
    const int line = bounded ? *bounded : yaml_cpp_stop_line(text);
    if (line == 0)
        return std::nullopt;
    return problem_at(text, line);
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

    // A fresh name in the same folder, so that the rename stays on one file system.
    std::random_device seed;
    std::mt19937 random(seed());
    fs::path temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temp = temporary_path(folder, static_cast<std::uint32_t>(random()));
        errno = 0;
        file = std::fopen(temp.string().c_str(), "wbx");
        if (!file && errno != EEXIST)
            return common::Result<>::failed(reason_of(errno_code()));
    }
    if (!file)
        return common::Result<>::failed("无法创建临时文件");

    ec = write_and_close(file, bytes);
    if (!ec)
        fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return common::Result<>::failed(reason_of(ec));
    }
    return {};
}

std::string path_text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path text_path(std::string_view text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace mm::shell
