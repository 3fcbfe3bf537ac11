#pragma once

// Text operations on the program's text: UTF-8 in std::string. Lengths and positions count bytes,
// positions are 1-based, and a search that finds nothing yields -1. Searches only consider
// positions where a character begins, so no match starts inside a multi-byte character.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mm::common {

// First occurrence of `what` at or after the 1-based byte position `start`; -1 when absent.
// An empty `what` is never found.
int find_text(std::string_view text, std::string_view what, int start = 1);

// Last occurrence of `what`; -1 when absent.
int find_last_text(std::string_view text, std::string_view what);

// Replaces non-overlapping occurrences from left to right, beginning the search at the 1-based
// `start`, at most `count` of them (count < 0: all).
std::string replace_text(std::string_view text, std::string_view what, std::string_view with, int start = 1,
                         int count = -1);

// Splits at `separator`. Adjacent separators yield an empty piece, a final separator yields no
// empty last piece, and an empty text yields no pieces.
std::vector<std::string> split_text(std::string_view text, std::string_view separator);
// The same pieces as views into `text`.
std::vector<std::string_view> split_views(std::string_view text, std::string_view separator);

// Byte-counted slices; counts beyond the text are clamped.
std::string left_text(std::string_view text, int count);
std::string right_text(std::string_view text, int count);
// `count` bytes beginning at the 1-based `start`.
std::string middle_text(std::string_view text, int start, int count);

// Removes ASCII blanks and full-width blanks (U+3000) from both ends.
std::string trim_blanks(std::string_view text);

// ASCII letters only; other bytes are kept.
std::string to_upper_ascii(std::string_view text);

// The parts one after another, nothing between them.
std::string concat(std::initializer_list<std::string_view> parts);

// Full-width digits, signs and points are folded to ASCII first, then the leading number is parsed
// (after leading blanks); text without a leading number gives 0.
double to_number(std::string_view text);

// The text after the first occurrence of `start_marker` up to the first following occurrence of
// `end_marker`. Empty when a non-empty start marker does not occur or the end marker does not
// follow; an empty start marker cuts from the beginning. Case-sensitive.
std::string text_between_markers(std::string_view text, std::string_view start_marker, std::string_view end_marker);
// The same piece as a view into `text`.
std::string_view view_between_markers(std::string_view text, std::string_view start_marker,
                                      std::string_view end_marker);

// Line end of every generated line and of multi-line edit boxes.
inline constexpr std::string_view crlf = "\r\n";

// The lines of a text split at CR LF, the pieces split_views gives (adjacent line ends give an empty
// line, a final one no empty last line), found one at a time in the text they view, so that a large
// text costs no list of lines.
class CrlfLines final {
public:
    explicit CrlfLines(std::string_view text)
        : m_text(text)
    {
    }

    class iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        std::string_view operator*() const { return m_text.substr(m_from, m_end - m_from); }
        iterator& operator++()
        {
            m_from = m_end == m_text.size() ? m_text.size() : m_end + crlf.size();
            find_end();
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_from == other.m_from; }

    private:
        friend class CrlfLines;
        iterator(std::string_view text, std::size_t from)
            : m_text(text)
            , m_from(from)
        {
            find_end();
        }
        void find_end()
        {
            m_end = std::min(m_text.find(crlf, m_from), m_text.size());
        }
        std::string_view m_text;
        std::size_t m_from = 0;
        std::size_t m_end = 0;
    };

    iterator begin() const { return iterator(m_text, 0); }
    iterator end() const { return iterator(m_text, m_text.size()); }
    std::string_view text() const { return m_text; }

private:
    std::string_view m_text;
};

}  // namespace mm::common
