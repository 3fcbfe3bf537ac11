/*
 * Pins down what RegexMatcher promises: execute runs a pattern over a subject and stores the
 * results, and the other calls read them back. Tables of cases cover the charset pattern, the
 * execute flags and replace, while plain tests cover failure, reuse, index limits and copying.
 * Match and group numbers start at 1, and a number outside the range gives an empty string. A
 * valid pattern that finds nothing still makes execute return true, so its result reports failure
 * and match_count reports whether anything was found. Each test builds its own matcher, so no
 * results carry over between tests.
 */
#include "shell/regex/regex_matcher.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mm::shell::regex::RegexMatcher;

// The optional [^\w] takes one opening quote, so group 1 starts at the name itself; with
// charset=utf-8 it takes nothing. The hyphen in the group's class is needed for names such as
// utf-8 and windows-1252, and a closing quote or > ends the name.
constexpr const char* charset_pattern = "<meta.+?charset=[^\\w]?([-\\w]+)";

// Collects the results in the order they were found. Match numbers run from 1 to match_count()
// inclusive, so a matcher with no matches gives an empty vector.
std::vector<std::string> all_matches(const RegexMatcher& matcher)
{
    std::vector<std::string> out;
    for (int i = 1; i <= matcher.match_count(); ++i)
        out.push_back(matcher.match_text(i));
    return out;
}

struct CharsetCase {
    const char* name;
    std::string subject;
    int matches;
    // Expected text of group 1 in the first match, empty when the row expects no match.
    std::string charset;
};

class CharsetPatternTest : public ::testing::TestWithParam<CharsetCase> { };

TEST_P(CharsetPatternTest, FindsTheNamedCharset)
{
    RegexMatcher matcher;
    // Rows that expect zero matches also need true here, since finding nothing is not a failure.
    ASSERT_TRUE(matcher.execute(charset_pattern, GetParam().subject));
    EXPECT_EQ(matcher.match_count(), GetParam().matches);
    // Reads the first match even when there are several: the row with two meta tags expects utf-8,
    // not gbk. With no match the same call gives the empty string that the row holds.
    EXPECT_EQ(matcher.submatch_text(1, 1), GetParam().charset);
}

// The two line-break rows differ because the dot stops at a line feed but crosses a carriage
// return: \n between meta and charset gives 0 matches, \r gives 1. The upper-case META row matches
// the lower-case pattern because execute ignores case when no flags are passed.
INSTANTIATE_TEST_SUITE_P(
    Pages, CharsetPatternTest,
    ::testing::Values(
        CharsetCase {"UpperCaseMetaWithContent",
                     "<HTML><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></HTML>", 1, "utf-8"},
        CharsetCase {"QuotedCharsetAttribute", "<meta charset=\"GBK\">", 1, "GBK"},
        CharsetCase {"SingleQuoted", "<meta charset='gb2312'/>", 1, "gb2312"},
        CharsetCase {"MetaAndCharsetOnDifferentLines", "<meta http-equiv=\"Content-Type\"\ncontent=\"charset=utf-8\">", 0,
                     ""},
        CharsetCase {"CarriageReturnIsCrossed", "<meta a\rcharset=big5>", 1, "big5"},
        CharsetCase {"TwoMetaTags", "<meta charset=utf-8>\n<meta charset=gbk>", 2, "utf-8"},
        CharsetCase {"NoMeta", "<html><body>charset=utf-8</body></html>", 0, ""},
        CharsetCase {"ChineseBeforeCharset", "<meta name=\"中文\" charset=\"windows-1252\">", 1, "windows-1252"}),
    mm::test::CaseName());

TEST(CharsetPatternTest, SecondMatchGroupAndCounts)
{
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.execute(charset_pattern, "<meta charset=utf-8>\n<meta charset=gbk>"));
    EXPECT_EQ(matcher.submatch_text(2, 1), "gbk");
    // The match ends with the name, since > is not in the group's class; the closing bracket is
    // not part of the text.
    EXPECT_EQ(matcher.match_text(2), "<meta charset=gbk");
    // Counts the groups of the pattern, not the matches: there are two matches here but one group.
    EXPECT_EQ(matcher.submatch_count(), 1);
    EXPECT_EQ(matcher.submatch_text(3, 1), "");
    EXPECT_EQ(matcher.submatch_text(1, 2), "");
    // Group 0 is not another way to ask for the whole match; match_text gives that.
    EXPECT_EQ(matcher.submatch_text(1, 0), "");
}

struct FlagCase {
    const char* name;
    std::string pattern;
    std::string subject;
    bool case_sensitive;
    // When on, ^ and $ also hold at line breaks: \r\n counts as one break, and a lone \r or \n as
    // one each. When off, $ holds at the very end alone, so "o$" finds nothing in "two\n".
    bool multiline;
    // When off, the search ends after the first match: "\\d+" on "1 22 333" gives 1 alone.
    bool global;
    // When on, the marker #引号 in the pattern stands for a double quote, so a#引号b matches a"b and
    // no longer matches its own literal text.
    bool quote_escape;
    std::vector<std::string> matches;
};

// Two tables feed this fixture. Flags varies the switches along with the patterns; NoAnchors keeps
// them fixed with multiline on and varies where ^ and $ stand in the pattern.
class RegexFlagTest : public ::testing::TestWithParam<FlagCase> { };

TEST_P(RegexFlagTest, FindsTheExpectedMatches)
{
    const FlagCase& c = GetParam();
    RegexMatcher matcher;
    // The four flags are positional booleans, so a swapped pair would still compile; the order
    // must stay the same as in FlagCase and its rows.
    ASSERT_TRUE(matcher.execute(c.pattern, c.subject, c.case_sensitive, c.multiline, c.global, c.quote_escape));
    EXPECT_EQ(all_matches(matcher), c.matches);
}

// "x*" on "ab" expects three empty matches, at offsets 0, 1 and 2, so an empty match must move the
// search on. Bytes that are not UTF-8 match nothing, not even a dot, and a match cannot span them.
// Some subjects are split into adjacent literals because a hex escape would otherwise swallow a
// following b or c as another digit. In "^.*$" the greedy dot runs over a lone \r, giving
// "two\rthree", but gives back the \r of \r\n because no line ends between those two characters.
INSTANTIATE_TEST_SUITE_P(
    Flags, RegexFlagTest,
    ::testing::Values(
        FlagCase {"CaseIgnoredByDefault", "abc", "ABC abc", false, true, true, false, {"ABC", "abc"}},
        FlagCase {"CaseSensitive", "abc", "ABC abc", true, true, true, false, {"abc"}},
        FlagCase {"GlobalFindsAll", "\\d+", "1 22 333", false, true, true, false, {"1", "22", "333"}},
        FlagCase {"NotGlobalFindsFirst", "\\d+", "1 22 333", false, true, false, false, {"1"}},
        FlagCase {"MultilineAnchors", "^\\w+$", "one\ntwo\nthree", false, true, true, false, {"one", "two", "three"}},
        FlagCase {"SingleLineAnchors", "^\\w+$", "one\ntwo", false, false, true, false, {}},
        FlagCase {"DollarOnlyAtVeryEnd", "o$", "two\n", false, false, true, false, {}},
        FlagCase {"DotSkipsLineFeedEvenInSingleLine", "a.b", "a\nb axb", false, false, true, false, {"axb"}},
        FlagCase {"DotTakesWholeChineseCharacter", "a.b", "a中b", false, true, true, false, {"a中b"}},
        FlagCase {"WordClassIsAscii", "\\w+", "ab中cd", false, true, true, false, {"ab", "cd"}},
        FlagCase {"LazyQuantifier", "<.+?>", "<a><b>", false, true, true, false, {"<a>", "<b>"}},
        FlagCase {"GreedyQuantifier", "<.+>", "<a><b>", false, true, true, false, {"<a><b>"}},
        FlagCase {"EmptyMatchesAdvance", "x*", "ab", false, true, true, false, {"", "", ""}},
        FlagCase {"QuoteEscapeOn", "a#引号b", "a\"b", false, true, true, true, {"a\"b"}},
        FlagCase {"QuoteEscapeOnLiteralMarkerNotMatched", "a#引号b", "a#引号b", false, true, true, true, {}},
        FlagCase {"QuoteEscapeOffQuoteNotMatched", "a#引号b", "a\"b", false, true, true, false, {}},
        FlagCase {"QuoteEscapeOffLiteralMarker", "a#引号b", "a#引号b", false, true, true, false, {"a#引号b"}},
        FlagCase {"BytesNotUtf8MatchNothing", "\\w+|.", "ab\xFF中\xE4\xB8"
                                                        "cd\xC3",
                  false,
                  true,
                  true,
                  false,
                  {"ab", "中", "cd"}},
        FlagCase {"NoMatchCrossesBytesNotUtf8", "a.b", "a\xFF"
                                                       "b a\xC0\x80"
                                                       "b",
                  false,
                  true,
                  true,
                  false,
                  {}},
        FlagCase {"BytesNotUtf8StartNoLine", "^\\w", "\xFF"
                                                     "b\nc",
                  false,
                  true,
                  true,
                  false,
                  {"c"}},
        FlagCase {"BytesNotUtf8EndNoLine", "\\w$", "b\xFF\nc", false, true, true, false, {"c"}},
        FlagCase {"DotMatchesCarriageReturn", "a.b", "a\rb", false, false, true, false, {"a\rb"}},
        FlagCase {"DotMatchesCarriageReturnInMultiline", "a.b", "a\rb a\nb", false, true, true, false, {"a\rb"}},
        FlagCase {"DollarBeforeCrLf", "a$", "a\r\nb", false, true, true, false, {"a"}},
        FlagCase {"DollarBeforeLoneCr", "\\w$", "a\rb", false, true, true, false, {"a", "b"}},
        FlagCase {"CaretAfterLoneCr", "^b", "a\rb", false, true, true, false, {"b"}},
        FlagCase {"CaretAfterCrLf", "^\\w", "a\r\nb", false, true, true, false, {"a", "b"}},
        FlagCase {"NoLineEndBetweenCrAndLf", "\r$", "a\r\nb", false, true, true, false, {}},
        FlagCase {"NoLineStartBetweenCrAndLf", "^\n", "a\r\nb", false, true, true, false, {}},
        FlagCase {"LfThenCrAreTwoBreaks", "^$", "a\n\rb", false, true, true, false, {""}},
        FlagCase {"SingleLineDollarNotAtCr", "a$", "a\r\nb", false, false, true, false, {}},
        FlagCase {"SingleLineCaretNotAfterCr", "^b", "a\rb", false, false, true, false, {}},
        FlagCase {"LinesOfMixedBreaks", "^.*?$", "one\r\ntwo\rthree\nfour", false, true, true, false, {"one", "two", "three", "four"}},
        FlagCase {"GreedyDotRunsOverLoneCr", "^.*$", "one\r\ntwo\rthree\nfour", false, true, true, false, {"one", "two\rthree", "four"}}),
    mm::test::CaseName());

// Characters that only look like anchors keep their meaning when multiline turns ^ and $ into line
// anchors.
INSTANTIATE_TEST_SUITE_P(
    NoAnchors, RegexFlagTest,
    ::testing::Values(
        FlagCase {"InClass", "[$^]+", "a$^\rb", false, true, true, false, {"$^"}},
        FlagCase {"NegatedClassWithBracket", "[^]$]+", "a]$\rb", false, true, true, false, {"a", "\rb"}},
        FlagCase {"Escaped", "\\$\\^", "$^", false, true, true, false, {"$^"}},
        FlagCase {"Quoted", "\\Q^$\\E", "a^$", false, true, true, false, {"^$"}},
        FlagCase {"QuotedInClass", "[\\Q]$\\E]+", "a]$b", false, true, true, false, {"]$"}},
        FlagCase {"PosixClassInClass", "[[:^alpha:]$]", "a$1\r", false, true, true, false, {"$", "1", "\r"}},
        FlagCase {"NegatedProperty", "\\p{^L}+$", "ab12\rcd", false, true, true, false, {"12"}},
        FlagCase {"ControlEscape", "\\c^", "a\x1E", false, true, true, false, {"\x1E"}},
        FlagCase {"Comment", "a(?#^$)b$", "ab\r", false, true, true, false, {"ab"}},
        FlagCase {"OptionsReset", "(?^)a$", "A\ra\r", false, true, true, false, {"a"}},
        FlagCase {"CalloutString", "(?C\"^$\")a$", "a\rb", false, true, true, false, {"a"}},
        FlagCase {"VerbName", "(*MARK:^$)a$", "a\rb", false, true, true, false, {"a"}},
        FlagCase {"AnchorInsideNamedAssertion", "(*pla:^b)\\w", "a\rb", false, true, true, false, {"b"}},
        FlagCase {"AnchorInsideLookbehind", "(?<=a$)\\r", "a\rb", false, true, true, false, {"\r"}}),
    mm::test::CaseName());

// An unclosed group fails to compile. The failure leaves no matches and makes replace return an
// empty string rather than the subject, unlike a valid pattern that finds nothing. The pattern
// text is still kept, so a caller can show which one was refused.
TEST(RegexMatcherTest, InvalidPatternGivesFalseAndNoMatches)
{
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.execute("(a", "aaa") == false);
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.match_text(1), "");
    EXPECT_EQ(matcher.replace("x"), "");
    EXPECT_EQ(matcher.pattern(), "(a");
}

// Patterns that backtrack without end: one attempt that runs into the match limit, and attempts
// that each stay under it at every position of the subject. Both end as failed matches with no
// results, never as a cut-short list.
TEST(RegexMatcherTest, RunawayBacktrackingFailsInsteadOfHanging)
{
    // Makes 1000 blocks of 18 a's and a c, 19000 bytes in all. Each block offers many ways to
    // split its a's before the c stops the attempt.
    std::string blocks;
    for (int i = 0; i < 1000; ++i)
        blocks += std::string(18, 'a') + "c";
    // The first pattern could match a single a through its second branch, so a matcher that
    // ignored the limit might return a plausible list. In the second subject the final b follows a
    // c, so nothing matches although a b is present.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"(?:a+)+b|a", std::string(4096, 'a')},
        {"(?:a+)+b", blocks + "b"},
    };
    for (const auto& [pattern, subject] : cases) {
        SCOPED_TRACE(pattern);
        RegexMatcher matcher;
        EXPECT_FALSE(matcher.execute(pattern, subject));
        // Tells this failure apart from a pattern that does not compile, as execute returns false
        // for both.
        EXPECT_TRUE(matcher.limit_reached());
        EXPECT_EQ(matcher.match_count(), 0);
        EXPECT_EQ(matcher.submatch_text(1, 1), "");
        EXPECT_EQ(matcher.replace("x"), "");
        EXPECT_EQ(matcher.pattern(), pattern);
        // The same matcher runs the next pattern normally.
        EXPECT_TRUE(matcher.execute("a+", "caab"));
        // The flag belongs to the latest execute, so a normal run must clear it.
        EXPECT_FALSE(matcher.limit_reached());
        EXPECT_EQ(all_matches(matcher), std::vector<std::string> {"aa"});
    }
}

// A long subject with many matches stays within the bounds.
TEST(RegexMatcherTest, EveryMatchOfALongSubjectIsFound)
{
    // The subject starts "<a>0 <a>1 ", and numbers holds the same text without the tags, "0 1 ".
    std::string subject;
    std::string numbers;
    for (int i = 0; i < 100000; ++i) {
        subject += "<a>" + std::to_string(i) + " ";
        numbers += std::to_string(i) + " ";
    }
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.execute("<(\\w)>(\\d+)", subject));
    // Stops the test on a wrong count, since the next line asks for match 100000 by number.
    ASSERT_EQ(matcher.match_count(), 100000);
    EXPECT_EQ(matcher.submatch_text(100000, 2), "99999");
    // Each match shrinks to its digits, while the blanks between matches are copied unchanged.
    // That is why numbers keeps a blank after each value, the last one included.
    EXPECT_EQ(matcher.replace("$2"), numbers);
}

TEST(RegexMatcherTest, ExecuteReplacesEarlierResults)
{
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.execute("\\d", "1 2 3"));
    ASSERT_EQ(matcher.match_count(), 3);
    // A failed execute must also drop the three matches of the run before it, or callers would
    // read results of another pattern.
    ASSERT_FALSE(matcher.execute("[", "1 2 3"));
    EXPECT_EQ(matcher.match_count(), 0);
    ASSERT_TRUE(matcher.execute("z", "1 2 3"));
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.submatch_count(), 0);
    EXPECT_EQ(matcher.pattern(), "z");
    // The pattern as given, whatever the matcher makes of its anchors.
    ASSERT_TRUE(matcher.execute("^a$", "a\r", false, true));
    // With multiline on, $ holds before the lone \r, so the a is found.
    EXPECT_EQ(matcher.match_count(), 1);
    EXPECT_EQ(matcher.pattern(), "^a$");
}

TEST(RegexMatcherTest, QueriesBeforeExecuteAreEmpty)
{
    // A matcher that has run nothing has no subject either, so replace has nothing to build on and
    // returns an empty string.
    RegexMatcher matcher;
    EXPECT_EQ(matcher.pattern(), "");
    EXPECT_EQ(matcher.replace("x"), "");
    EXPECT_EQ(matcher.match_count(), 0);
    EXPECT_EQ(matcher.match_text(1), "");
    EXPECT_EQ(matcher.submatch_text(1, 1), "");
    EXPECT_EQ(matcher.submatch_count(), 0);
}

TEST(RegexMatcherTest, MatchIndicesOutsideTheCountAreEmpty)
{
    RegexMatcher matcher;
    // The subject holds two matches, so 1 and 2 are the valid numbers, and 0, 3 and -1 fall
    // outside.
    ASSERT_TRUE(matcher.execute("b", "abcb"));
    EXPECT_EQ(matcher.match_text(0), "");
    EXPECT_EQ(matcher.match_text(matcher.match_count() + 1), "");
    EXPECT_EQ(matcher.match_text(-1), "");
    EXPECT_EQ(matcher.match_text(2), "b");
}

TEST(RegexMatcherTest, GroupThatTookNoPartIsEmpty)
{
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.execute("(a)|(b)", "b"));
    // Both groups count although one alternative ran. The unused group reads as empty, the same as
    // a group that does not exist, so submatch_count is needed to tell them apart.
    EXPECT_EQ(matcher.submatch_count(), 2);
    EXPECT_EQ(matcher.submatch_text(1, 1), "");
    EXPECT_EQ(matcher.submatch_text(1, 2), "b");
}

TEST(RegexMatcherTest, CopyKeepsResults)
{
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.execute("(\\w)=(\\d)", "a=1 b=2"));
    // The copy is taken before the original runs again and finds nothing. If the two shared their
    // results, the copy would then report 0 matches instead of 2.
    RegexMatcher copy = matcher;
    ASSERT_TRUE(matcher.execute("x", "y"));
    EXPECT_EQ(copy.match_count(), 2);
    EXPECT_EQ(copy.submatch_text(2, 2), "2");
    EXPECT_EQ(copy.pattern(), "(\\w)=(\\d)");
}

struct ReplaceCase {
    const char* name;
    std::string pattern;
    std::string subject;
    // Passed to execute, not to replace: replace changes exactly the matches that execute stored.
    bool global;
    std::string replacement;
    std::string expected;
};

class RegexReplaceTest : public ::testing::TestWithParam<ReplaceCase> { };

TEST_P(RegexReplaceTest, ReplacesMatchesInSubject)
{
    const ReplaceCase& c = GetParam();
    RegexMatcher matcher;
    // Multiline is on for all rows, which the two line-break rows rely on to insert a mark at each
    // line.
    ASSERT_TRUE(matcher.execute(c.pattern, c.subject, false, true, c.global));
    EXPECT_EQ(matcher.replace(c.replacement), c.expected);
}

// With "abc" and match b, <$`|$'> becomes <a|c>, so the result is a<a|c>c. A number with no such
// group stays as typed, so $2$1 gives $2a, while $10 with a single group is read as $1 followed by
// 0. $$ gives one dollar sign.
INSTANTIATE_TEST_SUITE_P(
    Replacements, RegexReplaceTest,
    ::testing::Values(ReplaceCase {"GlobalLiteral", "o", "foo boo", true, "0", "f00 b00"},
                      ReplaceCase {"FirstOnly", "o", "foo boo", false, "0", "f0o boo"},
                      ReplaceCase {"Groups", "(\\w+)=(\\w+)", "a=1; b=2", true, "$2=$1", "1=a; 2=b"},
                      ReplaceCase {"WholeMatchAndDollar", "\\d+", "x12y", true, "[$&]$$", "x[12]$y"},
                      ReplaceCase {"BeforeAndAfter", "b", "abc", true, "<$`|$'>", "a<a|c>c"},
                      ReplaceCase {"MissingGroupStaysLiteral", "(a)", "a", true, "$2$1", "$2a"},
                      ReplaceCase {"TwoDigitGroupFallsBackToOne", "(a)", "a", true, "$10", "a0"},
                      ReplaceCase {"NoMatchKeepsSubject", "z", "中文", true, "x", "中文"},
                      ReplaceCase {"ChineseReplacement", "版本", "版本1", true, "版", "版1"},
                      ReplaceCase {"LineStartsAtEachBreak", "^", "a\r\nb\rc\n\rd", true, "<",
                                   "<a\r\n<b\r<c\n<\r<d"},
                      ReplaceCase {"LineEndsAtEachBreak", "$", "a\r\nb\rc\n\rd", true, ">",
                                   "a>\r\nb>\rc>\n>\rd>"}),
    mm::test::CaseName());

}  // namespace
