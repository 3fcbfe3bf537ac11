#include "reader/reading_pipeline.h"

#include "common/text.h"
#include "reader/reader_test_support.h"
#include "support/case_name.h"
#include "support/text_diff.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using mm::reader::cut_key_value;
using mm::reader::cut_section_lines;

struct TextCase {
    const char* name;
    std::string input;
    std::string expected;
};

class FirstDroppedPath : public ::testing::TestWithParam<TextCase> { };

TEST_P(FirstDroppedPath, TakesTheTextBeforeTheFirstLineEnd)
{
    EXPECT_EQ(mm::reader::first_dropped_path(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Drops, FirstDroppedPath,
                         ::testing::Values(TextCase {"OnePath", "/a/物品.yml", "/a/物品.yml"},
                                           TextCase {"OnePathWithLineEnd", "/a/b.yml\r\n", "/a/b.yml"},
                                           TextCase {"SeveralPaths", "/a/b.yml\r\n/a/c.yml\r\n", "/a/b.yml"},
                                           TextCase {"Nothing", "", ""}),
                         mm::test::CaseName());

class LineEnds : public ::testing::TestWithParam<TextCase> { };

TEST_P(LineEnds, ByteOrderMarkAndLoneLineFeedsAreMended)
{
    EXPECT_TEXT_EQ(GetParam().expected, mm::reader::with_crlf_line_ends(GetParam().input));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineEnds,
    ::testing::Values(TextCase {"CrLfKept", "a\r\nb\r\n", "a\r\nb\r\n"},
                      TextCase {"LoneLineFeeds", "a\nb\n\nc", "a\r\nb\r\n\r\nc"},
                      TextCase {"LeadingLineFeed", "\na", "\r\na"},
                      TextCase {"MixedEnds", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
                      TextCase {"ByteOrderMark", "\xEF\xBB\xBF"
                                                 "a\r\n",
                                "a\r\n"},
                      TextCase {"MarkOnlyAtStart", "a\xEF\xBB\xBF\n", "a\xEF\xBB\xBF\r\n"},
                      TextCase {"LoneCarriageReturnKept", "a\rb", "a\rb"}),
    mm::test::CaseName());

struct KeyCase {
    const char* name;
    std::string text;
    // nullopt when no line starts with the key; an empty string when the key is found but its
    // value is empty or the end marker is missing.
    std::optional<std::string> expected;
};

class KeyCut : public ::testing::TestWithParam<KeyCase> { };

TEST_P(KeyCut, KeyMustStartALine)
{
    EXPECT_EQ(cut_key_value(GetParam().text, "  Display: ", "  Display: '", "'  #[物品显示名]***"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeyCut,
    ::testing::Values(
        KeyCase {"AtTextStart", "  Display: '剑'  #[物品显示名]***\r\n", "剑"},
        KeyCase {"AfterLineEnd", "head\r\n  Display: 'A B'  #[物品显示名]***\r\n", "A B"},
        KeyCase {"Absent", "head\r\n", std::nullopt},
        KeyCase {"InsideAnotherLineOnly", "  - 'x  Display: 'y'  #[物品显示名]***'  #[物品的描述]***\r\n", std::nullopt},
        KeyCase {"LineStartWinsOverEarlierValue",
                 "  - 'x  Display: 'y'  #[物品显示名]***'\r\n  Display: 'z'  #[物品显示名]***\r\n", "z"},
        KeyCase {"NameLineThatBeginsWithTheKey", "  Display: 'x:  #[内部名]***\r\n  Display: 'z'  #[物品显示名]***\r\n", "z"},
        KeyCase {"NoLineHoldsTheEndMarker", "  Display:  #[内部名]***\r\n  Display: 'z'  #[名]***\r\n", ""},
        KeyCase {"EndMarkerMissing", "  Display: 'z'  #[名]***\r\n", ""},
        KeyCase {"EmptyValue", "  Display: ''  #[物品显示名]***\r\n", ""}),
    mm::test::CaseName());

TEST(SectionCut, GivesTheBodyLinesOnlyWhenTheHeaderOccurs)
{
    const std::string text = "  S:  #[t]***\r\n  - a\r\n\r\n  - b\r\n#[t内容]***\r\n";
    EXPECT_EQ(cut_section_lines(text, "  S:  #[t]***", "#[t内容]***"), (std::vector<std::string> {"  - a", "", "  - b"}));
    EXPECT_EQ(cut_section_lines(text, "  T:  #[t]***", "#[t内容]***"), std::nullopt);
    // A section without its end marker yields no lines.
    EXPECT_EQ(cut_section_lines(text, "  S:  #[t]***", "#[u内容]***"), std::vector<std::string> {});
    EXPECT_EQ(cut_section_lines("  S:  #[t]***\r\n#[t内容]***\r\n", "  S:  #[t]***", "#[t内容]***"),
              std::vector<std::string> {});
}

struct LineEndsCase {
    const char* name;
    std::string line;
    std::string value;
    bool has_prefix;
    bool has_suffix;
};

class LineValueAtEnds : public ::testing::TestWithParam<LineEndsCase> { };

// The fixed texts come off the line's two ends only, never out of its middle.
TEST_P(LineValueAtEnds, TakesTheFixedTextsOffTheEndsOnly)
{
    const mm::reader::LineValue got = mm::reader::line_value_at_ends(GetParam().line, "  - '", "'  #[Tag]***");
    EXPECT_EQ(got.value, GetParam().value);
    EXPECT_EQ(got.has_prefix, GetParam().has_prefix);
    EXPECT_EQ(got.has_suffix, GetParam().has_suffix);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineValueAtEnds,
    ::testing::Values(LineEndsCase {"AsWritten", "  - 'v'  #[Tag]***", "v", true, true},
                      LineEndsCase {"EmptyValue", "  - ''  #[Tag]***", "", true, true},
                      LineEndsCase {"FixedTextsInside", "  - 'a  - 'b'  #[Tag]***c'  #[Tag]***", "a  - 'b'  #[Tag]***c", true, true},
                      LineEndsCase {"FixedTextsAtTheValuesEnds", "  - '  - ''  #[Tag]***'  #[Tag]***", "  - ''  #[Tag]***", true, true},
                      LineEndsCase {"BlanksOutsideTheEnds", " \t    - 'v'  #[Tag]***  \t", "v", true, true},
                      LineEndsCase {"NoIndent", "- 'v'  #[Tag]***", "v", true, true},
                      LineEndsCase {"ValueBlanksKept", "  - '  v  '  #[Tag]***", "  v  ", true, true},
                      LineEndsCase {"OtherLetterCase", "  - 'v'  #[TAG]***", "v", true, true},
                      LineEndsCase {"SuffixLost", "  - 'v'  ", "v'  ", true, false},
                      LineEndsCase {"PrefixLost", "v'  #[Tag]***", "v", false, true},
                      LineEndsCase {"NeitherEnd", " v  #[Tag]*** ", " v  #[Tag]*** ", false, false},
                      // The two ends share no byte: the quote that opens cannot also close.
                      LineEndsCase {"QuoteSharedByBothEnds", "  - '  #[Tag]***", "  #[Tag]***", true, false}),
    mm::test::CaseName());

// The file's lines are found one at a time; they are the pieces that splitting the text gives.
class FileLinesSplit : public ::testing::TestWithParam<std::string> { };

TEST_P(FileLinesSplit, GiveThePiecesOfASplit)
{
    std::vector<std::string_view> lines;
    for (const std::string_view line : mm::editor::FileLines(GetParam()))
        lines.push_back(line);
    EXPECT_EQ(lines, mm::common::split_views(GetParam(), mm::common::crlf)) << mm::test::visible(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, FileLinesSplit,
                         ::testing::Values("", "a", "a\r\n", "\r\n", "\r\n\r\n", "a\r\n\r\nb", "a\rb\nc\r\n\r", "头\r\n尾\r\n\r\n"));

// Walked in place, a section gives the lines that its cut gives, and a write of the parse buffer
// on the way ends the walk.
TEST(SectionWalk, GivesTheCutLinesAndStopsWhenTheBufferIsWritten)
{
    mm::test::ReaderFixture f;
    mm::ui::EditBox& buffer = f.window.edit_box(mm::reader::reader_names::parse_buffer);
    buffer.set_text("  Drops:  #[t]***\r\n  - a\r\n\r\n  - b\r\n#[t内容]***\r\n");
    std::vector<std::string> walked;
    const auto collect = [&](std::string_view line) { walked.emplace_back(line); };
    EXPECT_TRUE(mm::reader::each_common_section_line(f.window, "Drops", "t", collect));
    EXPECT_EQ(walked, mm::reader::cut_common_section(f.window, "Drops", "t"));
    EXPECT_EQ(walked, (std::vector<std::string> {"  - a", "", "  - b"}));

    walked.clear();
    EXPECT_FALSE(mm::reader::each_common_section_line(f.window, "Other", "t", collect));
    EXPECT_TRUE(walked.empty());

    EXPECT_TRUE(mm::reader::each_common_section_line(f.window, "Drops", "t", [&](std::string_view line) {
        walked.emplace_back(line);
        buffer.set_text(std::string(1000, 'x'));
    }));
    EXPECT_EQ(walked, std::vector<std::string> {"  - a"});
}

}  // namespace
