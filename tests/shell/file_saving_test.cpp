#include "shell/file_saving.h"
#include "shell/yaml_check.h"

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
    // A failed read gives this fixed text instead of ending the test, so a missing file shows up
    // as a mismatch in the caller's comparison.
    return mm::common::read_file_bytes(path).value_or("<unreadable>");
}

void put(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps line ends as given on each platform. The stream closes on return, so the
    // code under test meets a finished file.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(mm::shell::path_text(entry.path().filename()));
    // directory_iterator promises no order, so the names are sorted before they are compared with
    // an expected list.
    std::sort(names.begin(), names.end());
    return names;
}

struct RefusedName {
    const char* name;
    // A std::string rather than a C string, so that a row can hold a zero byte; ZeroByte passes
    // the length 3 to keep it.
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

std::size_t open_descriptors()
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Every way out of a write closes what it opened (the folder, the temporary file) and removes the
// temporary file.
TEST(AtomicWrite, LeavesNoDescriptorOpen)
{
    TempDir dir;
    fs::create_directory(dir.path() / "Boss1.yml");
    put(dir.path() / "file", "x");
    const std::size_t before = open_descriptors();
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(write_file_atomically(dir.path() / "saved.yml", std::string(100000, 'x')));
        EXPECT_FALSE(write_file_atomically(dir.path() / "Boss1.yml", "text"));
        EXPECT_FALSE(write_file_atomically(dir.path() / "missing" / "saved.yml", "text"));
        EXPECT_FALSE(write_file_atomically(dir.path() / "file" / "saved.yml", "text"));
        // Fails at the rename, with the folder and the temporary file open.
        EXPECT_EQ(write_file_atomically(dir.path() / std::string(300, 'a'), "text").reason(), "路径过长");
    }
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string> {"Boss1.yml", "file", "saved.yml"}));
}

// Texts as a loader reads them, each with the name it must define ("Boss" unless told).
struct YamlText {
    const char* name;
    std::string text;
    int line;  // 0: loads
    std::string line_text;
    std::string typed_name = "Boss";
};

class YamlProblems : public ::testing::TestWithParam<YamlText> { };

TEST_P(YamlProblems, NameTheLineWhereLoadingStops)
{
    const std::optional<mm::shell::YamlProblem> problem = mm::shell::yaml_problem(GetParam().text, GetParam().typed_name);
    if (GetParam().line == 0) {
        EXPECT_FALSE(problem) << problem->line << ": " << problem->text;
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, GetParam().line);
    EXPECT_EQ(problem->text, GetParam().line_text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Syntax, YamlProblems, ::testing::Values(
    YamlText{"CommentedMapAndList", "#**header**\r\nBoss:  #[x]***\r\n  Display: 'A''B'  #[y]***\r\n  Drops:\r\n  - STONE 1 1\r\n#[end]***\r\n", 0, ""},
    YamlText{"QuoteInsideQuotes", "Boss:\r\n  Display: 'A'B'  #[y]***\r\n  Health: 1\r\n", 2, "  Display: 'A'B'  #[y]***"},
    // Left open up to the end: where it was opened.
    YamlText{"QuoteLeftOpen", "Boss:\r\n  Display: 'A  #[y]***\r\n  Health: 1\r\n", 2, "  Display: 'A  #[y]***"},
    YamlText{"BracketLeftOpen", "Boss:\r\n  Drops: [STONE,\r\n  DIRT\r\n", 2, "  Drops: [STONE,"},
    YamlText{"FlowOpenAtTheEnd", "Boss:\r\n  Drops: [STONE\r\n", 2, "  Drops: [STONE"},
    YamlText{"CommaOpensTheDocument", "#**header**\r\n,na2222:  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n", 2, ",na2222:  #[x]***"},
    YamlText{"CommaAfterBlanks", "#**header**\r\n\r\n ,a:  #[x]***\r\n", 3, " ,a:  #[x]***"},
    YamlText{"CommaAtALineStartLater", "Boss:\r\n- a\r\n,\r\n", 3, ","},
    YamlText{"AnchorThenComma", "#**header**\r\n&O&MM1Qz,&&&&Q&&&&QQ:  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n", 2, "&O&MM1Qz,&&&&Q&&&&QQ:  #[x]***"},
    YamlText{"CommaInsideAValue", "Boss:  #[x]***\r\n  Display: 'a, b'  #[y]***\r\n", 0, ""},
    YamlText{"UnknownDirective", "%Boss:  #[x]***\r\n  Type: ZOMBIE\r\n", 1, "%Boss:  #[x]***"},
    YamlText{"NotUtf8", "Boss:\r\n  Type: ZOMBIE\r\n  Display: '\xFF'\r\n", 3, "  Display: '\xFF'"},
    YamlText{"ControlCharacter", "Boss:\r\n  Display: 'a\x01'\r\n", 2, "  Display: 'a\x01'"},
    // libyaml also ends lines at LS; the line is counted at LF all the same.
    YamlText{"AfterALineSeparator", "Boss:\r\n  Display: 'a\xE2\x80\xA8" "b'\r\n  Drops: ]\r\n  Health: 1\r\n", 3, "  Drops: ]"},
    // A thousand collections open at once, the root and Boss's mapping among them, and one more.
    YamlText{"ThousandLevels", "Boss:\r\n  a: " + std::string(998, '[') + std::string(998, ']') + "\r\n", 0, ""},
    YamlText{"DeeperThanAThousandLevels", "Boss:\r\n  a: 1\r\n  b: " + std::string(999, '[') + std::string(999, ']') + "\r\n", 3, "  b: " + std::string(999, '[') + std::string(999, ']')},
    YamlText{"StopAtTheEndNamesTheLastLine", "Boss:\r\n  Drops: [a,\r\n", 2, "  Drops: [a,"}),
    mm::test::CaseName());

INSTANTIATE_TEST_SUITE_P(Documents, YamlProblems, ::testing::Values(
    YamlText{"EmptyText", "", 1, ""},
    YamlText{"CommentsOnly", "#**header**\r\n#Boss:  #[x]***\r\n", 2, "#Boss:  #[x]***"},
    YamlText{"ExplicitStartAndEnd", "---\r\nBoss:\r\n  a: 1\r\n...\r\n", 0, ""},
    YamlText{"SecondDocument", "Boss:\r\n  a: 1\r\n---\r\nOther:\r\n  b: 2\r\n", 3, "---"},
    YamlText{"SecondDocumentAfterAnEnd", "Boss:\r\n  a: 1\r\n...\r\nOther: 2\r\n", 4, "Other: 2"},
    YamlText{"SecondDocumentBroken", "Boss: 1\n---\nb: [1, 2\n", 2, "---"},
    YamlText{"EmptyDocument", "---\r\n", 1, "---"}),
    mm::test::CaseName());

INSTANTIATE_TEST_SUITE_P(Aliases, YamlProblems, ::testing::Values(
    YamlText{"AfterTheAnchor", "Boss:\r\n  a: &x 1\r\n  b: *x\r\n", 0, ""},
    YamlText{"AfterACollectionsAnchor", "Boss:\r\n  a: &x [1, {c: 2}]\r\n  b: *x\r\n", 0, ""},
    YamlText{"BeforeTheAnchor", "Boss:\r\n  a: *x\r\n  b: &x 1\r\n", 2, "  a: *x"},
    YamlText{"OfNoAnchor", "Boss:\r\n  Faction: *boss  #[x]***\r\n", 2, "  Faction: *boss  #[x]***"},
    YamlText{"InsideItsOwnAnchor", "Boss:\r\n  a: &x\r\n  - 1\r\n  - *x\r\n", 4, "  - *x"},
    YamlText{"AsAKeyOfAScalar", "Boss:\r\n  a: &k b\r\n  *k : 2\r\n", 0, ""},
    YamlText{"AsAKeyOfAMapping", "Boss:\r\n  a: &k {b: 1}\r\n  *k : 2\r\n", 3, "  *k : 2"}),
    mm::test::CaseName());

INSTANTIATE_TEST_SUITE_P(Tags, YamlProblems, ::testing::Values(
    YamlText{"StandardTagsThatFit", "Boss:\r\n  a: !!int 0x1F\r\n  b: !!int -1_000\r\n  c: !!int 1:30\r\n  d: !!int 0b101\r\n  e: !!int 017\r\n  f: !!float 1.5e+3\r\n  g: !!float -.inf\r\n  h: !!float 190:20:30.15\r\n  i: !!bool yes\r\n  j: !!str 12\r\n  k: !!null ~\r\n  l: !!timestamp 2001-12-14 21:59:43.10 -5\r\n  m: !!timestamp 2002-12-14\r\n  n: !!binary R0lGODlh\r\n  o: !!seq [1]\r\n  p: !!map {q: 1}\r\n  r: !!omap [s: 1, t: 2]\r\n  u: !!pairs [v: 1, v: 2]\r\n  w: !!set {x, y}\r\n  z: ! 12\r\n  aa: !<tag:yaml.org,2002:str> b\r\n", 0, ""},
    YamlText{"LocalTag", "Boss:\r\n  Type: ZOMBIE\r\n  Faction: !Boss  #[x]***\r\n", 3, "  Faction: !Boss  #[x]***"},
    YamlText{"TagOfAnotherPrefix", "%TAG !e! tag:example.com,2000:\r\n---\r\nBoss:\r\n  a: !e!x 1\r\n", 4, "  a: !e!x 1"},
    YamlText{"VerbatimUnknownTag", "Boss:\r\n  a: !<tag:yaml.org,2002:boss> 1\r\n", 2, "  a: !<tag:yaml.org,2002:boss> 1"},
    YamlText{"TagOnTheRoot", "!Boss\r\nBoss:\r\n  a: 1\r\n", 1, "!Boss"},
    YamlText{"IntOfText", "Boss:\r\n  a: !!int boss\r\n", 2, "  a: !!int boss"},
    YamlText{"IntEightIsNotOctal", "Boss:\r\n  a: !!int 08\r\n", 2, "  a: !!int 08"},
    YamlText{"IntWithBadBase60", "Boss:\r\n  a: !!int 1:60\r\n", 2, "  a: !!int 1:60"},
    YamlText{"FloatOfText", "Boss:\r\n  a: !!float 1.5x\r\n", 2, "  a: !!float 1.5x"},
    YamlText{"FloatWithoutDigits", "Boss:\r\n  a: !!float .\r\n", 2, "  a: !!float ."},
    YamlText{"BoolOfY", "Boss:\r\n  a: !!bool y\r\n", 2, "  a: !!bool y"},
    YamlText{"NullOfText", "Boss:\r\n  a: !!null x\r\n", 2, "  a: !!null x"},
    YamlText{"BinaryOfBadLength", "Boss:\r\n  a: !!binary R0lGOD\r\n", 2, "  a: !!binary R0lGOD"},
    YamlText{"TimestampWithoutTime", "Boss:\r\n  a: !!timestamp 2001-1-1\r\n", 2, "  a: !!timestamp 2001-1-1"},
    YamlText{"MapOnAScalar", "Boss:\r\n  a: !!map x\r\n", 2, "  a: !!map x"},
    YamlText{"StrOnAMapping", "Boss:\r\n  a: !!str {b: 1}\r\n", 2, "  a: !!str {b: 1}"},
    YamlText{"OmapEntryOfTwoPairs", "Boss:\r\n  a: !!omap\r\n  - b: 1\r\n  - c: 1\r\n    d: 2\r\n", 4, "  - c: 1"},
    YamlText{"PairsEntryOfAScalar", "Boss:\r\n  a: !!pairs [b]\r\n", 2, "  a: !!pairs [b]"}),
    mm::test::CaseName());

INSTANTIATE_TEST_SUITE_P(Keys, YamlProblems, ::testing::Values(
    YamlText{"MappingAsKey", "Boss:\r\n  {a: 1}: 2\r\n", 2, "  {a: 1}: 2"},
    YamlText{"SequenceAsKey", "Boss:\r\n  ? [a]\r\n  : 2\r\n", 2, "  ? [a]"},
    YamlText{"FlowMappingAsTheName", "#**header**\r\n{Boss}:  #[x]***\r\n  Type: ZOMBIE\r\n", 2, "{Boss}:  #[x]***"},
    YamlText{"QuotedKeyOfTheName", "'yes':\r\n  a: 1\r\n", 0, "", "yes"},
    YamlText{"TaggedStrKeyOfTheName", "!!str on:\r\n  a: 1\r\n", 0, "", "on"},
    YamlText{"TaggedIntKeyOfTheName", "!!int 5:\r\n  a: 1\r\n", 1, "!!int 5:", "5"}),
    mm::test::CaseName());

INSTANTIATE_TEST_SUITE_P(Name, YamlProblems, ::testing::Values(
    YamlText{"OtherName", "#**header**\r\nBoss2:  #[x]***\r\n  a: 1\r\n", 2, "Boss2:  #[x]***"},
    YamlText{"NameSecond", "Other: 1\r\nBoss:\r\n  a: 1\r\n", 1, "Other: 1"},
    YamlText{"MoreAfterTheName", "Boss:\r\n  a: 1\r\nOther:\r\n  b: 2\r\n", 0, ""},
    YamlText{"RootSequence", "#**header**\r\n- Boss:  #[x]***\r\n    a: 1\r\n", 2, "- Boss:  #[x]***"},
    YamlText{"RootScalar", "#**header**\r\nBoss\r\n", 2, "Boss"},
    YamlText{"EmptyRootMapping", "#**header**\r\n{}\r\n", 2, "{}"},
    YamlText{"NameTurnedIntoAComment", "#**header**\r\n#Boss:  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n", 3, "  Type: ZOMBIE  #[y]***", "#Boss"},
    YamlText{"AnchorBeforeTheKey", "#**header**\r\n&a b:  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n", 2, "&a b:  #[x]***", "&a b"}),
    mm::test::CaseName());

// A plain name that YAML 1.1 reads as another type is given back to the plug-in in that type's
// spelling, or as no name at all.
struct PlainName {
    const char* name;
    std::string typed;
    bool loads;
};

class PlainNames : public ::testing::TestWithParam<PlainName> { };

TEST_P(PlainNames, LoadOnlyWhenReadBackAsTyped)
{
    const std::string text = "#**header**\r\n" + GetParam().typed + ":  #[x]***\r\n  Type: ZOMBIE  #[y]***\r\n";
    const std::optional<mm::shell::YamlProblem> problem = mm::shell::yaml_problem(text, GetParam().typed);
    if (GetParam().loads) {
        EXPECT_FALSE(problem) << problem->line << ": " << problem->text;
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->line, 2);
    EXPECT_EQ(problem->text, GetParam().typed + ":  #[x]***");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Name, PlainNames, ::testing::Values(
    PlainName{"Yes", "yes", false},
    PlainName{"OffCapital", "Off", false},
    PlainName{"TrueUpper", "TRUE", false},
    PlainName{"Null", "null", false},
    PlainName{"Tilde", "~", false},
    PlainName{"Octal", "010", false},
    PlainName{"Hexadecimal", "0x1F", false},
    PlainName{"Underscores", "1_000", false},
    PlainName{"PlusSign", "+1", false},
    PlainName{"MinusZero", "-0", false},
    PlainName{"Exponent", "1e3", false},
    PlainName{"TrailingZero", "1.50", false},
    PlainName{"NoWhole", ".5", false},
    PlainName{"SmallFraction", "0.001", false},
    PlainName{"Infinity", ".inf", false},
    PlainName{"Date", "2024-01-01", false},
    PlainName{"Plain", "Boss1", true},
    PlainName{"Chinese", "骷髅王", true},
    PlainName{"Blank", "Skeleton King", true},
    PlainName{"Punctuation", "a-b_c(1)[2]{3}'#%&+,;=@!~", true},
    PlainName{"YesAsPartOfAWord", "yess", true},
    PlainName{"Y", "y", true},
    PlainName{"Number", "1", true},
    PlainName{"Negative", "-5", true},
    PlainName{"Zero", "0", true},
    PlainName{"Decimal", "1.5", true},
    PlainName{"PointZero", "12.0", true},
    PlainName{"ShortDate", "2024-1-1", true}),
    mm::test::CaseName());
// clang-format on

}  // namespace
