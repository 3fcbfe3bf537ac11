#include "shell/file_saving.h"

#include "common/encoding.h"
#include "support/case_name.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mm::shell::check_file_name;
using mm::shell::write_file_atomically;
using mm::test::TempDir;

std::string bytes_of(const fs::path& path)
{
    return mm::common::read_file_bytes(path).value_or("<unreadable>");
}

void put(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(mm::shell::path_text(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

struct RefusedName {
    const char* name;
    std::string input;
    std::string reason;
};

class RefusedNames : public ::testing::TestWithParam<RefusedName> { };

TEST_P(RefusedNames, GiveTheirReason)
{
    const auto checked = check_file_name(GetParam().input, 4);
    ASSERT_FALSE(checked) << GetParam().input;
    EXPECT_EQ(checked.reason(), GetParam().reason);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FileName, RefusedNames, ::testing::Values(
    RefusedName{"Empty", "", "为空"},
    RefusedName{"ParentThenName", "../x", "含有路径分隔符“/”或“\\”"},
    RefusedName{"Slash", "a/b", "含有路径分隔符“/”或“\\”"},
    RefusedName{"Backslash", "a\\b", "含有路径分隔符“/”或“\\”"},
    RefusedName{"AbsolutePath", "/etc/passwd", "含有路径分隔符“/”或“\\”"},
    RefusedName{"DotDot", "..", "含有“..”"},
    RefusedName{"DotDotInside", "a..b", "含有“..”"},
    RefusedName{"Dot", ".", "以点或空格结尾（Windows不允许）"},
    RefusedName{"TrailingDot", "Boss.", "以点或空格结尾（Windows不允许）"},
    RefusedName{"TrailingBlank", "Boss ", "以点或空格结尾（Windows不允许）"},
    RefusedName{"Colon", "a:b", "含有Windows不允许的字符“:”"},
    RefusedName{"Star", "a*b", "含有Windows不允许的字符“*”"},
    RefusedName{"Question", "a?b", "含有Windows不允许的字符“?”"},
    RefusedName{"Quote", "a\"b", "含有Windows不允许的字符“\"”"},
    RefusedName{"Less", "a<b", "含有Windows不允许的字符“<”"},
    RefusedName{"Greater", "a>b", "含有Windows不允许的字符“>”"},
    RefusedName{"Bar", "a|b", "含有Windows不允许的字符“|”"},
    RefusedName{"Tab", "a\tb", "含有控制字符"},
    RefusedName{"LineBreak", "Boss\r\n", "含有控制字符"},
    RefusedName{"ZeroByte", std::string("a\0b", 3), "含有控制字符"},
    RefusedName{"Delete", "a\x7F", "含有控制字符"},
    RefusedName{"NotUtf8", "\xFF\xFE", "不是有效的UTF-8文本"},
    RefusedName{"ConLower", "con", "“CON”是Windows保留的设备名"},
    RefusedName{"ConMixedWithExtension", "Con.txt", "“CON”是Windows保留的设备名"},
    RefusedName{"ConBlankBeforeExtension", "con .x", "“CON”是Windows保留的设备名"},
    RefusedName{"Prn", "PRN", "“PRN”是Windows保留的设备名"},
    RefusedName{"Aux", "aux", "“AUX”是Windows保留的设备名"},
    RefusedName{"NulTwoExtensions", "nul.tar.gz", "“NUL”是Windows保留的设备名"},
    RefusedName{"Com1", "com1", "“COM1”是Windows保留的设备名"},
    RefusedName{"Com9", "COM9", "“COM9”是Windows保留的设备名"},
    RefusedName{"Lpt1", "Lpt1", "“LPT1”是Windows保留的设备名"},
    RefusedName{"Lpt9", "lpt9.yml", "“LPT9”是Windows保留的设备名"},
    RefusedName{"ComSuperscript", "COM\xC2\xB9", "“COM\xC2\xB9”是Windows保留的设备名"},
    RefusedName{"TooLongWithExtension", std::string(252, 'a'), "加上扩展名后超过255字节"}),
    mm::test::CaseName());
// clang-format on

struct AcceptedName {
    const char* name;
    std::string input;
};

class AcceptedNames : public ::testing::TestWithParam<AcceptedName> { };

TEST_P(AcceptedNames, AreFileNames)
{
    const auto checked = check_file_name(GetParam().input, 4);
    EXPECT_TRUE(checked) << GetParam().input << ": " << checked.reason();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FileName, AcceptedNames, ::testing::Values(
    AcceptedName{"Plain", "Boss1"},
    AcceptedName{"Chinese", "骷髅王"},
    AcceptedName{"OutsideGb2312", "☠龍✦"},
    AcceptedName{"InnerDot", "boss.v2"},
    AcceptedName{"LeadingDot", ".boss"},
    AcceptedName{"InnerBlank", "Skeleton King"},
    AcceptedName{"DeviceNameInside", "console"},
    AcceptedName{"DeviceNameAsPrefix", "nul_boss"},
    AcceptedName{"ComZero", "COM0"},
    AcceptedName{"ComTen", "COM10"},
    AcceptedName{"LptAlone", "LPT"},
    AcceptedName{"LongestWithExtension", std::string(251, 'a')},
    AcceptedName{"Punctuation", "a-b_c(1)[2]{3}'#%&+,;=@!~"}),
    mm::test::CaseName());
// clang-format on

TEST(AtomicWrite, WritesExactBytesAndReplacesWithoutLeftovers)
{
    TempDir dir;
    const fs::path target = dir.path() / mm::shell::text_path("骷髅王☠.yml");
    const std::vector<std::string> contents = {
        "#**头**\r\n  Type: ZOMBIE  #[类型]***\r\n龍☠✦\r\n",
        "second\r\nshorter",
        "",
        std::string("zero\0byte", 9),
    };
    for (const std::string& content : contents) {
        const auto result = write_file_atomically(target, content);
        ASSERT_TRUE(result) << result.reason();
        EXPECT_EQ(bytes_of(target), content);
        EXPECT_EQ(entries(dir.path()), std::vector<std::string> {"骷髅王☠.yml"});
    }
}

TEST(AtomicWrite, MissingFolderIsReportedAndNothingIsMade)
{
    TempDir dir;
    const auto result = write_file_atomically(dir.path() / "Mobs" / "Boss1.yml", "text");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason(), "文件夹不存在");
    EXPECT_TRUE(entries(dir.path()).empty());
}

TEST(AtomicWrite, FolderThatIsAFileIsReportedAndKept)
{
    TempDir dir;
    put(dir.path() / "Mobs", "not a folder");
    const auto result = write_file_atomically(dir.path() / "Mobs" / "Boss1.yml", "text");
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason().find("不是文件夹"), std::string::npos) << result.reason();
    EXPECT_EQ(bytes_of(dir.path() / "Mobs"), "not a folder");
}

TEST(AtomicWrite, TargetThatIsAFolderIsReportedAndKept)
{
    TempDir dir;
    fs::create_directory(dir.path() / "Boss1.yml");
    put(dir.path() / "Boss1.yml" / "inside", "kept");
    const auto result = write_file_atomically(dir.path() / "Boss1.yml", "text");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason(), "同名的文件夹已存在");
    EXPECT_EQ(bytes_of(dir.path() / "Boss1.yml" / "inside"), "kept");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string> {"Boss1.yml"});
}

TEST(AtomicWrite, ReadOnlyFolderKeepsTheOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root from writing";
    TempDir dir;
    const fs::path folder = dir.path() / "Mobs";
    fs::create_directory(folder);
    put(folder / "Boss1.yml", "old");
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto result = write_file_atomically(folder / "Boss1.yml", "new");
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason(), "没有写入权限");
    EXPECT_EQ(bytes_of(folder / "Boss1.yml"), "old");
    EXPECT_EQ(entries(folder), std::vector<std::string> {"Boss1.yml"});
}

struct YamlText {
    const char* name;
    std::string text;
    int line;  // 0: parses
    std::string line_text;
};

class YamlProblems : public ::testing::TestWithParam<YamlText> { };

TEST_P(YamlProblems, NameTheLineWhereParsingStopped)
{
    const std::optional<mm::shell::YamlProblem> problem = mm::shell::yaml_problem(GetParam().text);
    if (GetParam().line == 0) {
        EXPECT_FALSE(problem) << problem->line << ": " << problem->text;
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, GetParam().line);
    EXPECT_EQ(problem->text, GetParam().line_text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, YamlProblems, ::testing::Values(
    YamlText{"CommentedMapAndList", "#**header**\r\nBoss:  #[x]***\r\n  Display: 'A''B'  #[y]***\r\n  Drops:\r\n  - STONE 1 1\r\n#[end]***\r\n", 0, ""},
    YamlText{"EmptyText", "", 0, ""},
    YamlText{"QuoteInsideQuotes", "Boss:\r\n  Display: 'A'B'  #[y]***\r\n  Health: 1\r\n", 2, "  Display: 'A'B'  #[y]***"},
    YamlText{"SecondDocumentBroken", "a: 1\n---\nb: [1, 2\n", 3, "b: [1, 2"},
    YamlText{"FlowOpenAtTheEnd", "Boss:\r\n  Drops: [STONE\r\n", 2, "  Drops: [STONE"},
    // A name that begins with a comma: the parser would never return.
    YamlText{"CommaOpensTheDocument", "#**header**\r\n,na2222:  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n", 2, ",na2222:  #[x]***"},
    YamlText{"CommaAfterBlanks", "#**header**\r\n\r\n ,a:  #[x]***\r\n", 3, " ,a:  #[x]***"},
    YamlText{"CommaAfterASequenceEntry", "- ,a\r\n", 1, "- ,a"},
    YamlText{"CommaAtALineStartLater", "- a\r\n,\r\n", 2, ","},
    // A parse that never ends is ended, and the text counts as not loadable.
    YamlText{"AnchorThenComma", "#**header**\r\n&O&MM1Qz,&&&&Q&&&&QQ:  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n", 2, "&O&MM1Qz,&&&&Q&&&&QQ:  #[x]***"},
    YamlText{"CommaInsideAValue", "Boss:  #[x]***\r\n  Display: 'a, b'  #[y]***\r\n", 0, ""}),
    mm::test::CaseName());
// clang-format on

}  // namespace
