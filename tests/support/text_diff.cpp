/*
 * Splits both texts into lines, walks them in step and reports the first pair that differs, with
 * control bytes escaped.
 */
#include "support/text_diff.h"

#include <cstdio>
#include <vector>

namespace mm::test {

namespace {

std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t lf = text.find('\n', from);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        // The LF stays part of its line, so "a" and "a\n" differ, and a final LF adds no empty
        // line after it.
        lines.push_back(text.substr(from, lf + 1 - from));
        from = lf + 1;
    }
    return lines;
}

}  // namespace

std::string visible(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control bytes; as
        // unsigned values they fall through and are copied unchanged.
        auto b = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (b < 0x20 || b == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        } else
            out += c;
    }
    return out;
}

std::string first_difference(std::string_view expected, std::string_view actual)
{
    if (expected == actual)
        return {};
    auto e = lines_of(expected);
    auto a = lines_of(actual);
    std::size_t n = std::max(e.size(), a.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string_view el = i < e.size() ? e[i] : std::string_view("<no line>");
        std::string_view al = i < a.size() ? a[i] : std::string_view("<no line>");
        if (el != al) {
            return "first difference at line " + std::to_string(i + 1) + "\n  expected: " + visible(el) + "\n  actual:   " + visible(al);
        }
    }
    // Reached when a real line reads "<no line>" just where the other text has ended.
    return "texts differ";
}

}  // namespace mm::test
