#include "shell/http/header_texts.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mm::shell::http;

struct CapitalizeCase {
    const char* name;
    std::string block;
    std::string expected;
};

class CapitalizeHeaderLinesTest : public ::testing::TestWithParam<CapitalizeCase> { };

TEST_P(CapitalizeHeaderLinesTest, RewritesNames)
{
    EXPECT_EQ(capitalize_header_lines(GetParam().block), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, CapitalizeHeaderLinesTest,
    ::testing::Values(
        CapitalizeCase {"HyphenatedLowerCase", "accept-encoding: identity\r\n", "Accept-Encoding: identity"},
        CapitalizeCase {"CapitalsStay", "X-FORWARDED-FOR: 1.2.3.4", "X-FORWARDED-FOR: 1.2.3.4"},
        CapitalizeCase {"InnerLettersKeepCase", "user-aGENT: x", "User-AGENT: x"},
        CapitalizeCase {"ValueUntouched", "host: www.example.org:80", "Host: www.example.org:80"},
        CapitalizeCase {"LineWithoutColonAndEmptyLineDropped", "a: 1\r\nno colon here\r\n\r\nb: 2\r\n", "A: 1\r\nB: 2"},
        CapitalizeCase {"NameEndingInHyphenKeepsIt", "x-: v", "X-: v"},
        CapitalizeCase {"DigitFirstUnchanged", "1abc: v", "1abc: v"},
        CapitalizeCase {"ChineseNameUnchanged", "名字: 值", "名字: 值"},
        CapitalizeCase {"EmptyBlock", "", ""},
        CapitalizeCase {"DefaultRequestHeaders",
                        "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n"
                        "Accept: text/html, application/xhtml+xml, */*\r\nAccept-Encoding: identity\r\n"
                        "Accept-Language: zh-cn\r\nCache-Control: no-cache\r\n",
                        "User-Agent: Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)\r\n"
                        "Accept: text/html, application/xhtml+xml, */*\r\nAccept-Encoding: identity\r\n"
                        "Accept-Language: zh-cn\r\nCache-Control: no-cache"}),
    mm::test::CaseName());

TEST(CapitalizeWordTest, FirstAsciiLetterOnly)
{
    EXPECT_EQ(capitalize_word("cookie"), "Cookie");
    EXPECT_EQ(capitalize_word("Cookie"), "Cookie");
    EXPECT_EQ(capitalize_word("zz"), "Zz");
    // The underscore takes the first place, so the letter behind it is not raised.
    EXPECT_EQ(capitalize_word("_x"), "_x");
    EXPECT_EQ(capitalize_word(""), "");
}

struct MarkerCase {
    const char* name;
    std::string text;
    std::string marker;
    std::string before;
    std::string after;
};

class MarkerTextTest : public ::testing::TestWithParam<MarkerCase> { };

TEST_P(MarkerTextTest, BeforeFirstAndAfterLast)
{
    EXPECT_EQ(text_before_marker(GetParam().text, GetParam().marker), GetParam().before);
    EXPECT_EQ(text_after_marker(GetParam().text, GetParam().marker), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkerTextTest,
    ::testing::Values(MarkerCase {"HeaderLine", "Set-Cookie: a=1", ": ", "Set-Cookie", "a=1"},
                      MarkerCase {"SeveralOccurrences", "a: b: c", ": ", "a", "c"},
                      MarkerCase {"Missing", "Status line", ": ", "", ""},
                      MarkerCase {"CaseSensitive", "ABC", "b", "", ""},
                      MarkerCase {"MarkerAtStart", ": x", ": ", "", "x"},
                      MarkerCase {"ChineseText", "名称：值：二", "：", "名称", "二"}),
    mm::test::CaseName());

TEST(HeaderValueTest, FirstLineBeginningWithTheName)
{
    // The lookup is case-sensitive and stops at the first match: "Connection" passes over the
    // lower-case line, takes keep-alive and never reaches the final close.
    const std::string block = "Host: a\r\nconnection: close\r\nConnection: keep-alive\r\nConnection: close";
    EXPECT_EQ(header_value(block, "Connection"), "keep-alive");
    EXPECT_EQ(header_value(block, "connection"), "close");
    EXPECT_EQ(header_value(block, "Host"), "a");
    EXPECT_EQ(header_value(block, "Accept"), "");
    // The line begins with the name but has no colon after it, so it doesn't count as that header.
    EXPECT_EQ(header_value("Connectionless", "Connection"), "");
}

struct MergeCase {
    const char* name;
    std::string old_list;
    std::string new_list;
    std::string merged;
};

class MergeCookieListsTest : public ::testing::TestWithParam<MergeCase> { };

TEST_P(MergeCookieListsTest, MergesIntoOldList)
{
    // Local copies, because both arguments are rewritten and GetParam() returns a const row.
    std::string old_list = GetParam().old_list;
    std::string new_list = GetParam().new_list;
    EXPECT_EQ(merge_cookie_lists(old_list, new_list), GetParam().merged);
    EXPECT_EQ(old_list, GetParam().merged);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MergeCookieListsTest,
    ::testing::Values(
        MergeCase {"NewItemWins", "sid=old; lang=zh", "sid=new", "sid=new; lang=zh"},
        MergeCase {"OldItemsFollowInOrder", "c=3; a=1; b=2", "x=9", "x=9; c=3; a=1; b=2"},
        MergeCase {"DeletedItemsDisappear", "a=1; b=2", "b=deleted; c=3", "c=3; a=1"},
        MergeCase {"ExactRepeatKeptOnce", "", "a=1; a=1; b=2", "a=1; b=2"},
        MergeCase {"OldListEndingInSemicolon", "a=1; b=2;", "c=3", "c=3; a=1; b=2"},
        MergeCase {"OldListEndingInSeparator", "a=1; b=2; ", "c=3", "c=3; a=1; b=2"},
        MergeCase {"EmptyNewListFirstOfEachName", "a=1; b=deleted; a=2; c=3", "", "a=1; c=3"},
        MergeCase {"NamesAreTrimmed", "  a =1", "a=2", "a=2"},
        MergeCase {"ItemWithoutEquals", "flag; a=1", "flag", "flag; a=1"},
        MergeCase {"BothEmpty", "", "", ""}),
    mm::test::CaseName());

// GoogleTest registers the table tests as Lists/MergeCookieListsTest, so this plain test can use
// the same suite name without a fixture clash.
TEST(MergeCookieListsTest, NewListReceivesItsTrimmedForm)
{
    std::string old_list = "a=1";
    // The leading bytes are trimmed together with the ASCII blank, and the end shrinks to a
    // semicolon and one blank. The merged list must not get a second separator from that ending.
    std::string new_list = "\xE3\x80\x80 b=2;  ";
    merge_cookie_lists(old_list, new_list);
    EXPECT_EQ(new_list, "b=2; ");
    EXPECT_EQ(old_list, "b=2; a=1");
}

TEST(CookieNameTest, TrimmedTextBeforeEquals)
{
    // The name ends at the first equals sign; the one inside the value plays no part.
    EXPECT_EQ(cookie_name(" sid = abc=d"), "sid");
    EXPECT_EQ(cookie_name("  flag  "), "flag");
    EXPECT_EQ(cookie_name("=v"), "");
    const std::vector<std::string> items = {"sid=1", " Lang=zh"};
    // Stored names are trimmed before the comparison, but their case has to match.
    EXPECT_TRUE(has_cookie(items, "Lang"));
    EXPECT_FALSE(has_cookie(items, "lang"));
    EXPECT_FALSE(has_cookie({}, "sid"));
}

TEST(RemoveDuplicateItemsTest, KeepsFirstOfEachExactText)
{
    EXPECT_EQ(remove_duplicate_items("a; b; a; A; b", "; "), "a; b; A");
    // Empty items count too: the text splits into "x", "", "x" and "", the repeats go, and joining
    // "x" with "" leaves "x,".
    EXPECT_EQ(remove_duplicate_items("x,,x,", ","), "x,");
    EXPECT_EQ(remove_duplicate_items("", "; "), "");
}

}  // namespace
