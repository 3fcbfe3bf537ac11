#pragma once

#include <string>
#include <string_view>

namespace mm::test {

// CR and LF made visible ("\r", "\n"), other control bytes as \xNN.
std::string visible(std::string_view text);

// Empty when equal; otherwise names the first differing line (1-based) with both versions visible.
std::string first_difference(std::string_view expected, std::string_view actual);

}  // namespace mm::test

// EXPECT_TEXT_EQ(expected, actual): compares whole texts and reports the first differing line.
#define EXPECT_TEXT_EQ(expected, actual)                                                 \
    do {                                                                                 \
        const std::string mm_diff_ = ::mm::test::first_difference((expected), (actual)); \
        EXPECT_TRUE(mm_diff_.empty()) << mm_diff_;                                       \
    } while (false)
