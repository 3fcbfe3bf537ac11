#include "common/text.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mm::common;

struct FindCase {
    const char* name;
    std::string text;
    std::string what;
    int start;
    int expected;
};

class FindText : public ::testing::TestWithParam<FindCase> { };

TEST_P(FindText, GivesOneBasedBytePosition)
{
    const auto& c = GetParam();
    EXPECT_EQ(find_text(c.text, c.what, c.start), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindText,
                         ::testing::Values(
                             FindCase {"AtStart", "abc", "a", 1, 1},
                             FindCase {"Middle", "abcabc", "c", 1, 3},
                             FindCase {"FromStart", "abcabc", "a", 2, 4},
                             FindCase {"StartOnMatch", "abcabc", "a", 4, 4},
                             FindCase {"Absent", "abc", "x", 1, -1},
                             FindCase {"EmptyNeedle", "abc", "", 1, -1},
                             FindCase {"EmptyText", "", "a", 1, -1},
                             FindCase {"StartBeyondEnd", "abc", "a", 9, -1},
                             FindCase {"StartBelowOne", "abc", "a", 0, 1},
                             FindCase {"ChineseBytes", "实体名:x", ":", 1, 10},
                             FindCase {"ChineseNeedle", "a物品b物品", "物品", 3, 9},
                             FindCase {"StartInsideCharacterFindsNext", "物品", "品", 2, 4},
                             // The trailing bytes of a character are never the start of a match.
                             FindCase {"NoMatchInsideCharacter", "丁", "\xB8\x81", 1, -1}),
                         mm::test::CaseName());

TEST(FindLastText, FindsLastOccurrenceOnCharacterBoundary)
{
    EXPECT_EQ(find_last_text("a-b-c", "-"), 4);
    // Each "物品" takes six bytes, so the second one starts at byte 7.
    EXPECT_EQ(find_last_text("物品物品", "物品"), 7);
    EXPECT_EQ(find_last_text("abc", "x"), -1);
    EXPECT_EQ(find_last_text("abc", ""), -1);
    EXPECT_EQ(find_last_text("ab", "abc"), -1);
    // The needle is the last two of the three bytes of "丁". The bytes do occur, but not where a
    // character starts, so there is no match.
    EXPECT_EQ(find_last_text("丁丁", "\xB8\x81"), -1);
}

// `start` is a one-based byte position. A `count` of -1 sets no limit, and 0 replaces nothing.
struct ReplaceCase {
    const char* name;
    std::string text, what, with;
    int start, count;
    std::string expected;
};

class ReplaceText : public ::testing::TestWithParam<ReplaceCase> { };

TEST_P(ReplaceText, ReplacesLeftToRight)
{
    const auto& c = GetParam();
    EXPECT_EQ(replace_text(c.text, c.what, c.with, c.start, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceText,
                         ::testing::Values(
                             ReplaceCase {"All", "a,b,c", ",", ";", 1, -1, "a;b;c"},
                             ReplaceCase {"NonOverlapping", "aaaa", "aa", "b", 1, -1, "bb"},
                             ReplaceCase {"Count", "a,b,c", ",", "", 1, 1, "ab,c"},
                             ReplaceCase {"Start", "a,b,c", ",", "+", 3, -1, "a,b+c"},
                             ReplaceCase {"Longer", "x", "x", "物品", 1, -1, "物品"},
                             ReplaceCase {"Absent", "abc", "z", "y", 1, -1, "abc"},
                             ReplaceCase {"EmptyNeedle", "abc", "", "y", 1, -1, "abc"},
                             ReplaceCase {"ZeroCount", "a,b", ",", ";", 1, 0, "a,b"},
                             ReplaceCase {"ChineseNeedle", "物品:物品", "物品", "item", 1, -1, "item:item"}),
                         mm::test::CaseName());

struct SplitCase {
    const char* name;
    std::string text, separator;
    std::vector<std::string> expected;
};

class SplitText : public ::testing::TestWithParam<SplitCase> { };

TEST_P(SplitText, SplitsAtSeparator)
{
    const auto& c = GetParam();
    EXPECT_EQ(split_text(c.text, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitText,
                         ::testing::Values(
                             SplitCase {"Plain", "a\r\nb", "\r\n", {"a", "b"}},
                             SplitCase {"AdjacentGiveEmptyPiece", "a\r\n\r\nb", "\r\n", {"a", "", "b"}},
                             SplitCase {"FinalSeparatorNoEmptyLast", "a\r\n", "\r\n", {"a"}},
                             SplitCase {"LoneSeparator", "\r\n", "\r\n", {""}},
                             SplitCase {"LeadingSeparator", "\r\na", "\r\n", {"", "a"}},
                             SplitCase {"EmptyTextNoPieces", "", "\r\n", {}},
                             SplitCase {"NoSeparator", "abc", ",", {"abc"}},
                             SplitCase {"Chinese", "悦灵\r\n盔甲架", "\r\n", {"悦灵", "盔甲架"}}),
                         mm::test::CaseName());

TEST(Slices, CountBytesAndClamp)
{
    EXPECT_EQ(left_text("abcdef", 2), "ab");
    EXPECT_EQ(left_text("ab", 5), "ab");
    EXPECT_EQ(left_text("ab", -1), "");
    EXPECT_EQ(right_text("abcdef", 2), "ef");
    EXPECT_EQ(right_text("ab", 5), "ab");
    // The second argument is the first byte, counted from one, and the third is the length: bytes
    // 2 to 4 are "bcd". A length past the end is cut, and a start past the end gives empty text.
    EXPECT_EQ(middle_text("abcdef", 2, 3), "bcd");
    EXPECT_EQ(middle_text("abcdef", 5, 9), "ef");
    EXPECT_EQ(middle_text("abc", 4, 1), "");
    // Three bytes are exactly the first character; the count is not one of characters.
    EXPECT_EQ(left_text("物品", 3), "物");
}

TEST(TrimBlanks, RemovesAsciiAndFullWidthBlanksAtBothEnds)
{
    EXPECT_EQ(trim_blanks("  a b  "), "a b");
    // The full-width blank is three bytes long and is removed as a unit, also when mixed with
    // plain blanks.
    EXPECT_EQ(trim_blanks("\xE3\x80\x80 物品\xE3\x80\x80"), "物品");
    EXPECT_EQ(trim_blanks("   "), "");
    EXPECT_EQ(trim_blanks(""), "");
    // A tab does not count as a blank and stays.
    EXPECT_EQ(trim_blanks("\ta\t"), "\ta\t");
}

TEST(ToUpperAscii, LeavesOtherBytes)
{
    // The bytes of the Chinese characters lie outside a to z, so they pass through unchanged.
    EXPECT_EQ(to_upper_ascii("Stone_物品z"), "STONE_物品Z");
}

TEST(Concat, JoinsThePartsWithNothingBetween)
{
    EXPECT_EQ(concat({"  - ", "", "龍", ":"}), "  - 龍:");
    EXPECT_EQ(concat({}), "");
}

struct NumberCase {
    const char* name;
    std::string text;
    double expected;
};

class ToNumber : public ::testing::TestWithParam<NumberCase> { };

TEST_P(ToNumber, ParsesLeadingNumber)
{
    EXPECT_DOUBLE_EQ(to_number(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToNumber,
                         ::testing::Values(
                             NumberCase {"Integer", "42", 42},
                             NumberCase {"Decimal", "0.25", 0.25},
                             NumberCase {"Negative", "-3", -3},
                             NumberCase {"LeadingBlanks", "  7", 7},
                             NumberCase {"TrailingText", "12abc", 12},
                             NumberCase {"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92", 12},
                             NumberCase {"FullWidthPoint", "\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95", 1.5},
                             NumberCase {"None", "abc", 0},
                             NumberCase {"Empty", "", 0},
                             NumberCase {"HexIsNotANumber", "0x10", 0},
                             NumberCase {"InfinityIsNotANumber", "inf", 0},
                             NumberCase {"Exponent", "1e3", 1000}),
                         mm::test::CaseName());

struct BetweenCase {
    const char* name;
    std::string text, start, end, expected;
};

class TextBetweenMarkers : public ::testing::TestWithParam<BetweenCase> { };

TEST_P(TextBetweenMarkers, CutsBetweenFirstStartAndFollowingEnd)
{
    const auto& c = GetParam();
    EXPECT_EQ(text_between_markers(c.text, c.start, c.end), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextBetweenMarkers,
                         ::testing::Values(
                             BetweenCase {"Plain", "  Id: STONE  #[物品ID]***", "  Id: ", "  #[", "STONE"},
                             BetweenCase {"FirstStartFirstFollowingEnd", "[a][b]", "[", "]", "a"},
                             BetweenCase {"EndBeforeStartIgnored", "]x[y]", "[", "]", "y"},
                             BetweenCase {"AdjacentMarkers", "ab", "a", "b", ""},
                             BetweenCase {"StartAbsent", "abc", "x", "c", ""},
                             BetweenCase {"EndDoesNotFollow", "c-a-b", "a", "c", ""},
                             BetweenCase {"EmptyStartCutsFromBeginning", "name:  #[实体名]***", "", ":  #[", "name"},
                             BetweenCase {"EmptyEnd", "abc", "a", "", ""},
                             BetweenCase {"CaseSensitive", "Id: x;", "ID: ", ";", ""},
                             BetweenCase {"ChineseMarkers", "#[开始]内容#[结束]", "#[开始]", "#[结束]", "内容"},
                             BetweenCase {"SectionWithCrLf", "  Drops:  #[掉落物]***\r\n  - a\r\n#[掉落物内容]***\r\n",
                                          "  Drops:  #[掉落物]***\r\n", "#[掉落物内容]***", "  - a\r\n"}),
                         mm::test::CaseName());

}  // namespace
