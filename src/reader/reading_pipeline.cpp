#include "reader/reading_pipeline.h"

#include "common/encoding.h"
#include "common/heap_policy.h"
#include "common/markers.h"
#include "common/text.h"
#include "editor/section_text.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace mm::reader {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view unrecognised_message = "文件中有本辅助无法识别的内容(例如手写的键、注释或缺少结束标记的段落),这些内容没有被读取,保存时将被丢弃";

// Names the file as the user knows it: by its file name.
std::string cannot_read_message(const std::string& path, const std::string& reason)
{
    const std::string file_name = std::filesystem::path(path).filename().string();
    return "无法读取配置文件“" + file_name + "”：" + reason + ",未读取任何内容";
}

bool has_header_line(const FileLines& lines, std::string_view header)
{
    for (const std::string_view line : lines) {
        if (line == header)
            return true;
    }
    return false;
}

// Reads a text as editor::unquoted_value gives it (every '' one '), one character at a time,
// without making the copy.
class UnquotedReader {
public:
    explicit UnquotedReader(std::string_view text)
        : m_text(text)
    {
    }
    bool done() const { return m_at >= m_text.size(); }
    char next()
    {
        const char c = m_text[m_at];
        m_at += (c == '\'' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '\'') ? 2 : 1;
        return c;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// Length and FNV-1a hash of the unquoted text.
struct UnquotedHash {
    std::size_t length = 0;
    std::uint64_t hash = 14695981039346656037ULL;
    bool operator==(const UnquotedHash&) const = default;
};

UnquotedHash unquoted_hash(std::string_view text)
{
    UnquotedHash out;
    for (UnquotedReader reader(text); !reader.done(); ++out.length)
        out.hash = (out.hash ^ static_cast<unsigned char>(reader.next())) * 1099511628211ULL;
    return out;
}

}  // namespace

std::string first_dropped_path(std::string_view dropped)
{
    // Positions from find_text count from 1, with -1 for no match. In "a.yml\r\nb.yml" the line
    // end is found at 6, so the left 5 characters are the path.
    const int end = common::find_text(dropped, common::crlf);
    return end == -1 ? std::string(dropped) : common::left_text(dropped, end - 1);
}

std::string with_crlf_line_ends(std::string_view text)
{
    // Left in place, the mark would stick to the first line and keep it from equalling a header or
    // starting with a key.
    if (text.substr(0, byte_order_mark.size()) == byte_order_mark)
        text.remove_prefix(byte_order_mark.size());
    std::string out;
    // Leaves room for one added CR per 16 bytes; more than that merely makes the string grow.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is added only where none precedes, so "a\nb\r\nc" becomes "a\r\nb\r\nc" and
        // existing pairs are not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

// The file's text in place: the byte-order mark and bare LFs handled as with_crlf_line_ends does,
// copying only when there is something to change.
void make_crlf_line_ends(std::string& text)
{
    const bool has_mark = std::string_view(text).substr(0, byte_order_mark.size()) == byte_order_mark;
    bool bare_lf = false;
    for (std::size_t at = text.find('\n'); at != std::string::npos && !bare_lf; at = text.find('\n', at + 1))
        bare_lf = at == 0 || text[at - 1] != '\r';
    if (bare_lf)
        text = with_crlf_line_ends(text);
    else if (has_mark)
        text.erase(0, byte_order_mark.size());
}

const std::string& parse_buffer_text(const ui::Window& window)
{
    return window.edit_box(reader_names::parse_buffer).text();
}

std::optional<std::string> cut_key_value(std::string_view text, std::string_view key, std::string_view start_marker,
                                         std::string_view end_marker)
{
    const std::string line_start = std::string(common::crlf) + std::string(key);
    const auto next_line_with_key = [&](std::size_t from) {
        const std::size_t found = text.find(line_start, from);
        return found == std::string_view::npos ? found : found + common::crlf.size();
    };
    std::optional<std::size_t> first;
    for (std::size_t at = text.substr(0, key.size()) == key ? 0 : next_line_with_key(0); at != std::string_view::npos;
         at = next_line_with_key(at)) {
        if (!first)
            first = at;
        // A line that begins with the key but does not hold its end marker (a name typed as the
        // key's text, say) gives way to a later one that does.
        const std::string_view line = text.substr(at, text.find(common::crlf, at) - at);
        if (common::find_text(line, end_marker) != -1)
            return cut_field_value(text.substr(at), start_marker, end_marker);
    }
    if (!first)
        return std::nullopt;
    return cut_field_value(text.substr(*first), start_marker, end_marker);
}

std::string cut_field_value(std::string_view text, std::string_view prefix, std::string_view suffix)
{
    std::string value = common::text_between_markers(text, prefix, suffix);
    return editor::opens_quoted_value(prefix) ? editor::unquoted_value(value) : value;
}

std::optional<std::string_view> section_body(std::string_view text, std::string_view header, std::string_view end_marker)
{
    int found = common::find_text(text, header);
    if (found == -1)
        return std::nullopt;
    // The first occurrence that ends its line, blanks after it allowed.
    for (; found != -1; found = common::find_text(text, header, found + 1)) {
        const std::size_t after = static_cast<std::size_t>(found - 1) + header.size();
        const std::size_t line_end = text.find_first_not_of(" \t", after);
        if (line_end != std::string_view::npos && text.substr(line_end, common::crlf.size()) == common::crlf)
            return common::view_between_markers(text.substr(line_end + common::crlf.size()), "", end_marker);
    }
    return std::string_view();
}

std::optional<std::vector<std::string>> cut_section_lines(std::string_view text, std::string_view header,
                                                          std::string_view end_marker)
{
    const std::optional<std::string_view> body = section_body(text, header, end_marker);
    if (!body)
        return std::nullopt;
    return common::split_text(*body, common::crlf);
}

std::optional<std::vector<std::string>> cut_common_section(const ui::Window& window, std::string_view key,
                                                           std::string_view title)
{
    // The lines are copied out before anything is written, so the buffer is read in place.
    return cut_section_lines(window.edit_box(reader_names::parse_buffer).text(), common::section_header(key, title),
                             common::section_end(title));
}

bool each_common_section_line(const ui::Window& window, std::string_view key, std::string_view title,
                              const std::function<void(std::string_view line)>& each)
{
    const ui::EditBox& buffer = window.edit_box(reader_names::parse_buffer);
    const std::uint64_t revision = buffer.revision();
    const std::optional<std::string_view> body = section_body(buffer.text(), common::section_header(key, title),
                                                              common::section_end(title));
    if (!body)
        return false;
    for (const std::string_view line : FileLines(*body)) {
        each(line);
        // The lines view the buffer: a write of it leaves nothing to read on.
        if (buffer.revision() != revision)
            break;
    }
    return true;
}

void read_name_line(ui::Window& window, const FileLines& lines, std::string_view name_box, std::string_view name_marker)
{
    for (const std::string_view line : lines) {
        if (common::find_text(line, name_marker) != -1) {
            window.edit_box(name_box).set_text(common::text_between_markers(line, "", name_marker));
            return;
        }
    }
}

void read_key_value(ui::Window& window, std::string_view box, std::string_view prefix, std::string_view suffix)
{
    // The value is copied out before the box is written, so the buffer is read in place.
    std::optional<std::string> value = cut_key_value(window.edit_box(reader_names::parse_buffer).text(),
                                                     line_key_of(prefix), prefix, suffix);
    if (value)
        window.edit_box(box).set_text(std::move(*value));
}

LineValue line_value_at_ends(std::string_view line, std::string_view prefix, std::string_view suffix)
{
    constexpr std::string_view blanks = " \t";
    const auto same = [](std::string_view a, std::string_view b) { return common::to_upper_ascii(a) == common::to_upper_ascii(b); };
    LineValue out {line};
    // The prefix's own leading blanks stand for however many the line begins with.
    const std::string_view opening = prefix.substr(std::min(prefix.find_first_not_of(blanks), prefix.size()));
    const std::string_view from_first = line.substr(std::min(line.find_first_not_of(blanks), line.size()));
    if (!opening.empty() && from_first.size() >= opening.size() && same(from_first.substr(0, opening.size()), opening)) {
        out.value = from_first.substr(opening.size());
        out.has_prefix = true;
    }
    // The suffix is looked for after the prefix only, so the two never share a byte.
    const std::string_view ended = out.value.substr(0, out.value.find_last_not_of(blanks) + 1);
    if (!suffix.empty() && ended.size() >= suffix.size() && same(ended.substr(ended.size() - suffix.size()), suffix)) {
        out.value = ended.substr(0, ended.size() - suffix.size());
        out.has_suffix = true;
    }
    return out;
}

std::string list_line_value(std::string_view line, std::string_view prefix, std::string_view suffix)
{
    return std::string(line_value_at_ends(line, prefix, suffix).value);
}

void add_cut_lines(editor::ListSection section, const std::vector<std::string>& lines,
                   std::string (*display_line)(std::string_view yaml_line))
{
    for (const std::string& line : lines)
        section.add(display_line(line), line);
}

void read_config_file(const editor::EditorContext& context, const editor::EditorKind& kind, std::string_view paths)
{
    ui::Window& window = context.window;
    const common::HeapGivesBackLargeBlocks heap;

    // Load: a file that cannot be read or is not UTF-8 is named with its reason, and nothing is read.
    const std::string path = first_dropped_path(paths);
    common::Result<std::string> file = common::read_text_file(std::filesystem::path(path));
    if (!file) {
        context.desktop.show_message(cannot_read_message(path, file.reason()));
        return;
    }
    std::string text = std::move(file).value();
    common::cut_at_nul(text);
    make_crlf_line_ends(text);
    if (kind.current_spellings)
        text = kind.current_spellings(text);
    ui::EditBox& parse_buffer = window.edit_box(reader_names::parse_buffer);
    parse_buffer.set_text(text);
    const std::uint64_t buffer_revision = parse_buffer.revision();

    // Header test on any line. The lines view this function's own copy of the text, which no
    // handler can reach.
    const bool matched = has_header_line(FileLines(text), kind.header_line);
    if (matched) {
        if (kind.reset)
            kind.reset(window);
        window.edit_box(kind.preview_box).set_text(text);
        window.page_control(reader_names::preview_pages).set_current(kind.main_page);
        window.page_control(reader_names::main_pages).set_current(kind.main_page);
        window.page_control(kind.sub_pages).set_current(0);
        if (!kind.load_message.empty())
            context.desktop.show_message(kind.load_message);
    } else {
        context.desktop.show_message(kind.warning);
    }

    // While the parse buffer still holds what was read (the handlers above did not read another
    // file), the lines are read from the buffer and this function's copy goes before the cuts fill
    // the lists. What was read is kept as its hash for the comparison after the rebuild.
    const UnquotedHash read_hash = unquoted_hash(text);
    const bool buffer_is_ours = parse_buffer.revision() == buffer_revision;
    if (buffer_is_ours)
        std::string().swap(text);
    if (kind.read_values)
        kind.read_values(window, FileLines(buffer_is_ours ? std::string_view(parse_buffer.text()) : std::string_view(text)));
    std::string().swap(text);

    // The parse buffer holds a file only while it is read: it is emptied before the rebuild, which
    // is when the most is held.
    if (parse_buffer.revision() == buffer_revision)
        parse_buffer.set_text("");

    if (kind.build_text)
        kind.build_text(window);

    // What the builder does not give back was not understood, and a save would drop it. Quotes
    // that the builder doubles where a file written before held single ones are no loss.
    if (matched && kind.build_text && unquoted_hash(window.edit_box(kind.preview_box).text()) != read_hash)
        context.desktop.show_message(unrecognised_message);
}

}  // namespace mm::reader
