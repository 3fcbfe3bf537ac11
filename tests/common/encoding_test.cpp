#include "common/encoding.h"

#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace mm::common;

void write_bytes(const std::filesystem::path& path, const std::string& bytes)
{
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

TEST(TextBeforeNul, StopsAtFirstZeroByte)
{
    EXPECT_EQ(text_before_nul(std::string("ab\0cd", 5)), "ab");
    EXPECT_EQ(text_before_nul("abc"), "abc");
}

}  // namespace
