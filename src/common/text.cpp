/*
 * Searches, cuts and converts byte strings, keeping no state between calls. The forward searches,
 * replacing, splitting and marker cutting all go through find_from, which works with 0-based
 * positions; index_of turns a caller's 1-based start into one, and the two find functions add 1 on
 * the way out. Results of split_views and view_between_markers point into the caller's text, which
 * must outlive them.
 */
#include "common/text.h"

#include <cstdlib>

namespace mm::common {

namespace {

// The bytes after the first in a multi-byte UTF-8 character have the form 10xxxxxx, so the top two
// bits decide; ASCII and lead bytes fail the test.
bool is_continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// 0-based position of the first match at or after `from`, starting on a character boundary.
std::size_t find_from(std::string_view text, std::string_view what, std::size_t from)
{
    // std::string_view::find would match an empty text at `from` itself; refusing it here makes an
    // empty end marker yield nothing in view_between_markers.
    if (what.empty())
        return std::string_view::npos;
    while (from <= text.size()) {
        std::size_t pos = text.find(what, from);
        if (pos == std::string_view::npos)
            return pos;
        // A match begins with the first byte of `what`, so only a `what` that itself starts with a
        // continuation byte is refused here, and then at every position.
        if (!is_continuation(text[pos]))
            return pos;
        from = pos + 1;
    }
    return std::string_view::npos;
}

// 0-based index for a 1-based start; starts below 1 count as 1.
std::size_t index_of(int start)
{
    return start < 1 ? 0 : static_cast<std::size_t>(start - 1);
}

}  // namespace

int find_text(std::string_view text, std::string_view what, int start)
{
    std::size_t from = index_of(start);
    // A start just past the last byte passes and finds nothing. In "abcabc", "c" from start 4 is
    // searched from index 3 and gives 6.
    if (from > text.size())
        return -1;
    std::size_t pos = find_from(text, what, from);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos) + 1;
}

int find_last_text(std::string_view text, std::string_view what)
{
    if (what.empty() || what.size() > text.size())
        return -1;
    // The last index where `what` still fits; the size check above keeps this subtraction from
    // wrapping.
    std::size_t pos = text.size() - what.size();
    while (true) {
        pos = text.rfind(what, pos);
        if (pos == std::string_view::npos)
            return -1;
        if (!is_continuation(text[pos]))
            return static_cast<int>(pos) + 1;
        // pos is unsigned, so stepping back from 0 would wrap to npos and restart the search from
        // the end.
        if (pos == 0)
            return -1;
        --pos;
    }
}

std::string replace_text(std::string_view text, std::string_view what, std::string_view with, int start, int count)
{
    std::string out;
    std::size_t from = index_of(start);
    if (what.empty() || from > text.size() || count == 0)
        return std::string(text);
    out.append(text.substr(0, from));
    int done = 0;
    while (count < 0 || done < count) {
        std::size_t pos = find_from(text, what, from);
        if (pos == std::string_view::npos)
            break;
        out.append(text.substr(from, pos - from));
        out.append(with);
        // The search goes on in the original text behind the match, so inserted text is never
        // searched again: replacing "aa" by "a" in "aaaa" gives "aa".
        from = pos + what.size();
        ++done;
    }
    out.append(text.substr(from));
    return out;
}

namespace {

template <class Piece>
std::vector<Piece> split_into(std::string_view text, std::string_view separator)
{
    std::vector<Piece> pieces;
    if (text.empty())
        return pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    std::size_t from = 0;
    // A separator that ends the text leaves `from` equal to the size, and the loop stops without
    // an empty last piece: "a,,b," at "," gives "a", "" and "b".
    while (from < text.size()) {
        std::size_t pos = find_from(text, separator, from);
        if (pos == std::string_view::npos) {
            pieces.emplace_back(text.substr(from));
            return pieces;
        }
        pieces.emplace_back(text.substr(from, pos - from));
        from = pos + separator.size();
    }
    return pieces;
}

}  // namespace

std::vector<std::string> split_text(std::string_view text, std::string_view separator)
{
    return split_into<std::string>(text, separator);
}

std::vector<std::string_view> split_views(std::string_view text, std::string_view separator)
{
    return split_into<std::string_view>(text, separator);
}

std::string left_text(std::string_view text, int count)
{
    // A negative count would become a huge size_t in the cast below and return the whole text.
    if (count <= 0)
        return {};
    return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string right_text(std::string_view text, int count)
{
    if (count <= 0)
        return {};
    std::size_t n = static_cast<std::size_t>(count);
    if (n >= text.size())
        return std::string(text);
    return std::string(text.substr(text.size() - n));
}

std::string middle_text(std::string_view text, int start, int count)
{
    std::size_t from = index_of(start);
    // substr throws std::out_of_range for a position beyond the size, so such a start is answered
    // here.
    if (count <= 0 || from >= text.size())
        return {};
    return std::string(text.substr(from, static_cast<std::size_t>(count)));
}

std::string trim_blanks(std::string_view text)
{
    constexpr std::string_view full_width_blank = "\xE3\x80\x80";
    bool changed = true;
    // Each pass removes one blank of either kind, so mixed runs go too; tabs and line ends stay.
    while (changed && !text.empty()) {
        changed = false;
        if (text.front() == ' ') {
            text.remove_prefix(1);
            changed = true;
        } else if (text.starts_with(full_width_blank)) {
            text.remove_prefix(full_width_blank.size());
            changed = true;
        }
    }
    changed = true;
    while (changed && !text.empty()) {
        changed = false;
        if (text.back() == ' ') {
            text.remove_suffix(1);
            changed = true;
        } else if (text.ends_with(full_width_blank)) {
            text.remove_suffix(full_width_blank.size());
            changed = true;
        }
    }
    return std::string(text);
}

std::string to_upper_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        // Every byte of a multi-byte UTF-8 character is 0x80 or higher, outside this range, so
        // such characters pass unchanged.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

double to_number(std::string_view text)
{
    // Full-width forms U+FF01..U+FF5E are EF BC 81..EF BD 9E and map to ASCII 0x21..0x7E; the
    // full-width blank U+3000 maps to a blank.
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        if (i + 2 < text.size() && b(i) == 0xEF && (b(i + 1) == 0xBC || b(i + 1) == 0xBD)) {
            // Joins 4, 6 and 6 payload bits: EF BC 91 gives 0xFF11, which becomes 0x10 + 0x21 =
            // 0x31, the digit 1.
            unsigned code = ((b(i) & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu);
            if (code >= 0xFF01 && code <= 0xFF5E) {
                folded.push_back(static_cast<char>(code - 0xFF01 + 0x21));
                i += 2;
                continue;
            }
        }
        if (i + 2 < text.size() && b(i) == 0xE3 && b(i + 1) == 0x80 && b(i + 2) == 0x80) {
            folded.push_back(' ');
            i += 2;
            continue;
        }
        folded.push_back(text[i]);
    }
    std::size_t at = 0;
    while (at < folded.size() && (folded[at] == ' ' || folded[at] == '\t'))
        ++at;
    // Only plain decimal notation: no hex, infinity or NaN from strtod.
    std::size_t end = at;
    if (end < folded.size() && (folded[end] == '+' || folded[end] == '-'))
        ++end;
    std::size_t digits = 0;
    while (end < folded.size() && folded[end] >= '0' && folded[end] <= '9') {
        ++end;
        ++digits;
    }
    if (end < folded.size() && folded[end] == '.') {
        ++end;
        while (end < folded.size() && folded[end] >= '0' && folded[end] <= '9') {
            ++end;
            ++digits;
        }
    }
    // ".5" and "5." count as numbers, a lone sign or point does not.
    if (digits == 0)
        return 0.0;
    if (end < folded.size() && (folded[end] == 'e' || folded[end] == 'E')) {
        // `end` moves past the e only when a digit follows, so "2e+" reads as 2 and "2e3" as 2000.
        std::size_t exp = end + 1;
        if (exp < folded.size() && (folded[exp] == '+' || folded[exp] == '-'))
            ++exp;
        if (exp < folded.size() && folded[exp] >= '0' && folded[exp] <= '9') {
            end = exp;
            while (end < folded.size() && folded[end] >= '0' && folded[end] <= '9')
                ++end;
        }
    }
    std::string number = folded.substr(at, end - at);
    return std::strtod(number.c_str(), nullptr);
}

std::string_view view_between_markers(std::string_view text, std::string_view start_marker,
                                      std::string_view end_marker)
{
    std::size_t from = 0;
    if (!start_marker.empty()) {
        std::size_t pos = find_from(text, start_marker, 0);
        if (pos == std::string_view::npos)
            return {};
        from = pos + start_marker.size();
    }
    // Searching behind the start marker lets both markers be the same text: "|a|b" cut at "|"
    // gives "a".
    std::size_t end = find_from(text, end_marker, from);
    if (end == std::string_view::npos)
        return {};
    return text.substr(from, end - from);
}

std::string text_between_markers(std::string_view text, std::string_view start_marker, std::string_view end_marker)
{
    return std::string(view_between_markers(text, start_marker, end_marker));
}

}  // namespace mm::common
