// The header and cookie text functions over arbitrary texts, with the properties their contracts
// promise.

#include "harness/fuzz_check.h"
#include "harness/fuzz_input.h"
#include "shell/http/header_texts.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace http = mm::shell::http;
    using mm::fuzz::check;

    mm::fuzz::FuzzInput input(data, size);
    // The order of these reads decides which bytes become which text, so reordering them changes
    // what a stored input tests.
    const std::string name = input.short_text();
    const std::string marker = input.short_text();
    // Not const, since the merge below writes its result back into it.
    std::string old_list = input.short_text();
    std::string new_list = input.short_text();
    const std::string block(input.rest());

    const std::string capitalized = http::capitalize_header_lines(block);
    check(http::capitalize_header_lines(capitalized) == capitalized, "capitalizing header lines twice changes them", block);
    (void)http::capitalize_word(name);
    (void)http::header_value(block, name);

    const std::string before = http::text_before_marker(block, marker);
    check(before.size() <= block.size() && block.compare(0, before.size(), before) == 0, "the text before a marker is not a start of the text");
    const std::string after = http::text_after_marker(block, marker);
    // The size is compared first: with an `after` longer than the block the subtraction would wrap
    // round and compare would throw before the check could report anything.
    check(after.size() <= block.size() && block.compare(block.size() - after.size(), after.size(), after) == 0,
          "the text after a marker is not an end of the text");

    const std::string merged = http::merge_cookie_lists(old_list, new_list);
    check(merged == old_list, "the merged cookie list is not written back");
    std::vector<std::string> items;
    // Splits at "; ": "a=1; b=2" gives an end of 3, then a start of 5 for "b=2". A list ending in
    // "; " leaves start equal to the size, and `<=` lets that last empty item in.
    for (std::size_t start = 0; start <= merged.size();) {
        const std::size_t end = merged.find("; ", start);
        items.push_back(merged.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    for (const std::string& item : items)
        (void)http::has_cookie(items, http::cookie_name(item));

    if (!marker.empty())
        (void)http::remove_duplicate_items(block, marker);
    return 0;
}
