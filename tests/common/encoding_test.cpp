#include "common/encoding.h"

#include "support/case_name.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace mm::common;

void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    // Binary mode keeps "\r\n" as given on platforms that translate line ends. The temporary
    // stream closes at the end of the statement, so the file is complete before a test reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Utf8Text, AcceptsValidText)
{
    const std::string text = "物品 ☠ 龍 \xF0\x9F\x98\x80 plain\r\n";
    EXPECT_EQ(utf8_text(text), text);
    EXPECT_EQ(utf8_text(""), std::string());
}

TEST(Utf8Text, RejectsInvalidSequencesAsAWhole)
{
    const std::vector<std::string> invalid = {
        "abc\xFF",  // byte never used in UTF-8
        "\xE7\x89",  // truncated character
        "\xC0\xAF",  // overlong form
        "\xED\xA0\x80",  // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xB5\xC4",  // GBK text
    };
    for (const auto& bytes : invalid)
        EXPECT_FALSE(utf8_text(bytes).has_value()) << bytes;
}

TEST(ReadTextFile, GivesTextOrEmptyWithReason)
{
    mm::test::TempDir dir;
    write_bytes(dir.path() / "ok.yml", "物品\r\n");
    write_bytes(dir.path() / "bad.yml", "\xB5\xC4\xCE\xEF");

    const auto ok = read_text_file(dir.path() / "ok.yml");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.value(), "物品\r\n");
    EXPECT_EQ(ok.reason(), "");

    const auto bad = read_text_file(dir.path() / "bad.yml");
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.reason(), "文件不是有效的UTF-8文本");

    const auto missing = read_text_file(dir.path() / "missing.yml");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason(), "文件不存在");

    const auto folder = read_text_file(dir.path());
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.reason(), "这是一个文件夹");
}

struct ValidUtf8Case {
    const char* name;
    std::string bytes;
    std::string text;
};

class ValidUtf8Test : public ::testing::TestWithParam<ValidUtf8Case> { };

TEST_P(ValidUtf8Test, ReplacesEachByteOfNoCharacter)
{
    const std::string text = valid_utf8(GetParam().bytes);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_TRUE(is_utf8(text));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ValidUtf8Test,
    ::testing::Values(ValidUtf8Case {"ValidTextUnchanged", "物品 \xF0\x9F\x98\x80 a\r\n", "物品 \xF0\x9F\x98\x80 a\r\n"},
                      ValidUtf8Case {"Empty", "", ""},
                      ValidUtf8Case {"StrayByte", "ab\xFF"
                                                  "c",
                                     "ab\uFFFDc"},
                      ValidUtf8Case {"CutShortAtTheEnd", "版\xE6\x9C", "版\uFFFD\uFFFD"},
                      ValidUtf8Case {"OverlongForm", "\xC0\xAF", "\uFFFD\uFFFD"},
                      ValidUtf8Case {"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                      ValidUtf8Case {"GbkText", "\xD6\xD0\xCE\xC4", "\uFFFD\uFFFD\uFFFD\uFFFD"}),
    mm::test::CaseName());

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string charset;
    std::string text;
    std::size_t undecoded;
};

class DecodeCharsetTest : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeCharsetTest, DecodesWhatDecodes)
{
    const DecodeCase& c = GetParam();
    const std::optional<DecodedText> decoded = decode_charset(c.bytes, c.charset);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->text, c.text);
    EXPECT_EQ(decoded->undecoded_bytes, c.undecoded);
    EXPECT_TRUE(is_utf8(decoded->text));
}

// GBK: "版本" B0 E6 B1 BE, "中文" D6 D0 CE C4; FF is no GBK byte, 81 leads a pair that a blank cannot
// end. "體" F3 77 is in GBK but not in GB2312.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeCharsetTest,
    ::testing::Values(DecodeCase {"Gbk", "\xD6\xD0\xCE\xC4", "GBK", "中文", 0},
                      DecodeCase {"GbkWithABadByteInside", "\xB0\xE6\xB1\xBE\xFF"
                                                           "2.6\xD6\xD0",
                                  "GBK", "版本\uFFFD2.6中", 1},
                      DecodeCase {"GbkPairLeftOpenAtTheEnd", "\xD6\xD0\xD6", "GBK", "中\uFFFD", 1},
                      DecodeCase {"GbkLeadByteBeforeABlank", "\x81 \xCE\xC4", "gbk", "\uFFFD 文", 1},
                      DecodeCase {"GbkEuroSign", "\x80", "GBK", "€", 0},
                      DecodeCase {"Gb2312LacksGbkCharacters", "\xD6\xD0\xF3\x77", "gb2312", "中\uFFFDw", 1},
                      DecodeCase {"Utf8WithABadByte", "版\xFF本", "utf-8", "版\uFFFD本", 1},
                      DecodeCase {"Utf8CutShortAtTheEnd", "版\xE6\x9C", "UTF-8", "版\uFFFD\uFFFD", 2},
                      DecodeCase {"Utf8NameWithoutHyphen", "ok", "utf8", "ok", 0},
                      DecodeCase {"Windows1252", "caf\xE9", "windows-1252", "café", 0},
                      DecodeCase {"Utf16HalfACharacterAtTheEnd", std::string("a\0b", 3), "UTF-16LE", "a\uFFFD", 1},
                      DecodeCase {"Empty", "", "GBK", "", 0}),
    mm::test::CaseName());

TEST(DecodeCharsetTest, UnknownNamesGiveNothing)
{
    for (const char* name : {"x-no-such-set", "", "GBK//IGNORE", "UTF-8//TRANSLIT"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decode_charset("abc", name).has_value());
    }
}

// Every other byte bad: each one costs one character and the rest still decodes.
TEST(DecodeCharsetTest, ManyBadBytesAllReplaced)
{
    std::string bytes;
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        bytes += "\xFF\xD6\xD0";
        text += "\uFFFD中";
    }
    const std::optional<DecodedText> decoded = decode_charset(bytes, "GBK");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->text, text);
    EXPECT_EQ(decoded->undecoded_bytes, 10000u);
}

// Long texts whose characters straddle the ends of the pieces handed to the converter.
TEST(DecodeCharsetTest, LongTextsDecodeWhole)
{
    std::string gbk = "a";
    std::string utf16 = "a";
    std::string text = "a";
    for (int i = 0; i < 1000; ++i) {
        gbk += "\xD6\xD0";
        utf16 += "\x2D\x4E";
        text += "中";
    }
    utf16 = std::string("a\0", 2) + utf16.substr(1);
    for (const auto& [bytes, charset] : {std::pair {gbk, "GBK"}, std::pair {utf16, "UTF-16LE"}}) {
        SCOPED_TRACE(charset);
        const std::optional<DecodedText> decoded = decode_charset(bytes, charset);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->text, text);
        EXPECT_EQ(decoded->undecoded_bytes, 0u);
    }
    EXPECT_EQ(gbk_bytes(text), gbk);
}

struct GbkCase {
    const char* name;
    std::string text;
    std::string bytes;
};

class GbkBytesTest : public ::testing::TestWithParam<GbkCase> { };

TEST_P(GbkBytesTest, EncodesAsGbk)
{
    EXPECT_EQ(gbk_bytes(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GbkBytesTest,
    ::testing::Values(GbkCase {"Ascii", "a=1&b=2", "a=1&b=2"},
                      GbkCase {"Chinese", "name=中文&n=1", "name=\xD6\xD0\xCE\xC4&n=1"},
                      GbkCase {"EuroSign", "€", "\x80"},
                      GbkCase {"CharacterGbkLacks", "a\xF0\x9F\x98\x80"
                                                    "b",
                               "a?b"},
                      GbkCase {"ByteNotUtf8", "a\xFF"
                                              "b",
                               "a?b"},
                      GbkCase {"CutShortAtTheEnd", "中\xE6\x9C", "\xD6\xD0??"},
                      GbkCase {"ZeroByteKept", std::string("a\0b", 3), std::string("a\0b", 3)},
                      GbkCase {"Empty", "", ""}),
    mm::test::CaseName());

TEST(TextBeforeNul, StopsAtFirstZeroByte)
{
    // The length 5 is needed: built from the literal alone, the string would already end at the
    // zero byte and leave nothing to cut.
    EXPECT_EQ(text_before_nul(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(text_before_nul("abc"), "abc");
}

}  // namespace
