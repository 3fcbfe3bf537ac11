/*
 * Text helpers for header blocks and cookie lists that keep no state between calls. Header blocks
 * are split at CR LF and cookie lists at "; ", worked on piece by piece, then joined again with
 * the same separator. Positions from the text search are 1-based and negative when nothing is
 * found, so the code subtracts one wherever it cuts a prefix or indexes a string view. The cookie
 * merge builds on the other cookie helpers and is the one function here that changes its
 * arguments.
 */
#include "shell/http/header_texts.h"

#include "common/text.h"

namespace mm::shell::http {

namespace {

using common::crlf;

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out.append(separator);
        out.append(pieces[i]);
    }
    return out;
}

// Trimmed; a trailing ";" gets its blank so that splitting at "; " sees a whole separator.
std::string normalized_cookie_list(std::string_view list)
{
    std::string out = common::trim_blanks(list);
    if (!out.empty() && out.back() == ';')
        out.push_back(' ');
    return out;
}

}  // namespace

std::string capitalize_word(std::string_view word)
{
    std::string out(word);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string capitalize_header_lines(std::string_view block)
{
    std::string out;
    for (const std::string& piece : common::split_text(block, crlf)) {
        int colon = common::find_text(piece, ":");
        if (colon < 0)
            continue;
        std::string name = common::left_text(piece, colon - 1);
        std::string new_name;
        // Each hyphen-separated part is capitalised on its own: "content-type" becomes
        // "Content-Type". Letters after the first stay as they are.
        if (common::find_text(name, "-") > 0) {
            std::vector<std::string> parts = common::split_text(name, "-");
            for (std::string& part : parts)
                part = capitalize_word(part);
            new_name = join(parts, "-");
        } else {
            new_name = capitalize_word(name);
        }
        // A name ending in "-" loses that empty last part; taking the rest by length keeps the hyphen.
        out.append(new_name);
        out.append(common::right_text(piece, static_cast<int>(piece.size() - new_name.size())));
        out.append(crlf);
    }
    // Each kept line added a CR LF, so the last one is cut off here; a block without kept lines
    // stays empty.
    if (!out.empty())
        out.resize(out.size() - crlf.size());
    return out;
}

std::string header_value(std::string_view block, std::string_view name)
{
    for (const std::string& piece : common::split_text(block, crlf)) {
        if (std::string_view(piece).substr(0, name.size()) == name)
            return text_after_marker(piece, common::concat({name, ": "}));
    }
    return {};
}

std::string text_before_marker(std::string_view text, std::string_view marker)
{
    int pos = common::find_text(text, marker);
    return pos < 0 ? std::string() : common::left_text(text, pos - 1);
}

std::string text_after_marker(std::string_view text, std::string_view marker)
{
    int pos = common::find_last_text(text, marker);
    if (pos < 0)
        return {};
    // In "a=1=2" with marker "=", the last hit is position 4, so the cut starts at index 3 + 1 and
    // gives "2".
    return std::string(text.substr(static_cast<std::size_t>(pos - 1) + marker.size()));
}

std::string cookie_name(std::string_view item)
{
    int eq = common::find_text(item, "=");
    return common::trim_blanks(eq < 0 ? item : item.substr(0, static_cast<std::size_t>(eq - 1)));
}

bool has_cookie(const std::vector<std::string>& items, std::string_view name)
{
    for (const std::string& item : items) {
        if (cookie_name(item) == name)
            return true;
    }
    return false;
}

std::string merge_cookie_lists(std::string& old_list, std::string& new_list)
{
    old_list = normalized_cookie_list(old_list);
    new_list = normalized_cookie_list(new_list);
    // New items go in first, so their values win. With old "a=1; b=2" and new "a=3; b=deleted",
    // the result is "a=3".
    std::vector<std::string> merged = common::split_text(new_list, "; ");
    for (const std::string& item : common::split_text(old_list, "; ")) {
        // The check runs against the growing list, so a second old item with the same name is
        // dropped too.
        if (!has_cookie(merged, cookie_name(item)))
            merged.push_back(item);
    }
    constexpr std::string_view deleted = "=deleted";
    std::string joined;
    // Deleted items are removed only after the merge: until then "b=deleted" must stay in the
    // list, or the old value of b would be taken over again.
    for (const std::string& item : merged) {
        if (std::string_view(item).ends_with(deleted))
            continue;
        joined.append(item);
        joined.append("; ");
    }
    if (!joined.empty())
        joined.resize(joined.size() - 2);
    // Names within the new list are not compared with each other, so this pass removes only items
    // that repeat exactly.
    old_list = remove_duplicate_items(joined, "; ");
    return old_list;
}

std::string remove_duplicate_items(std::string_view text, std::string_view separator)
{
    std::vector<std::string> kept;
    for (std::string& piece : common::split_text(text, separator)) {
        bool seen = false;
        for (const std::string& k : kept)
            seen = seen || k == piece;
        if (!seen)
            kept.push_back(std::move(piece));
    }
    return join(kept, separator);
}

}  // namespace mm::shell::http
