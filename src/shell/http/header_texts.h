#pragma once

// Pure text functions for request header blocks (lines separated by CR LF) and cookie lists
// (name=value items separated by "; "). Comparisons are case-sensitive unless said otherwise.

#include <string>
#include <string_view>
#include <vector>

namespace mm::shell::http {

// Every line's name with capital initials on each hyphen-separated part; lines without a colon are
// dropped; no line end after the last line.
std::string capitalize_header_lines(std::string_view block);

// The first byte upper-cased when it is an ASCII letter.
std::string capitalize_word(std::string_view word);

// Value of the first line that begins with `name`: the text after the last "name: " in that line;
// empty when no line begins with the name or the marker is missing.
std::string header_value(std::string_view block, std::string_view name);

// Text before the first occurrence of `marker`; empty when it does not occur.
std::string text_before_marker(std::string_view text, std::string_view marker);

// Text after the last occurrence of `marker`; empty when it does not occur.
std::string text_after_marker(std::string_view text, std::string_view marker);

// Items of `new_list` first, then the items of `old_list` whose names it lacks; items ending in
// "=deleted" and exact repeats are left out. Both lists are trimmed in place, then the result is
// written into `old_list` and returned.
std::string merge_cookie_lists(std::string& old_list, std::string& new_list);

// The trimmed text before the first "="; the trimmed item when it has none.
std::string cookie_name(std::string_view item);

bool has_cookie(const std::vector<std::string>& items, std::string_view name);

// The pieces between separators, each exact text kept once, in order.
std::string remove_duplicate_items(std::string_view text, std::string_view separator);

}  // namespace mm::shell::http
