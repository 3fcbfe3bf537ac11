/*
 * Drives the real editor window through saving: tests type into boxes, click a generate button,
 * then compare the files on disk and the recorded messages with what the window showed. SaveTest
 * supplies the temporary program folder and the opened editor, and the parameterised fixtures
 * derive from it. Tests for refused saves take a picture of the whole root folder with tree before
 * the click and expect the same picture after it. Others make the disk itself fail and check that
 * existing files and folders survive. The last tests cover the button that opens the folder of the
 * chosen kind.
 */
#include "shell/save_and_drop.h"

#include "droptable_editor/droptable_kind.h"
#include "item_editor/item_kind.h"
#include "mob_editor/mob_kind.h"
#include "shell/editor_kinds.h"

#include "common/encoding.h"
#include "item_editor/item_names.h"
#include "mob_editor/mob_names.h"
#include "shell/file_saving.h"
#include "shell/save_test_support.h"
#include "support/case_name.h"
#include "support/name_check.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace item_names = mm::item_editor::item_names;
namespace mob_names = mm::mob_editor::mob_names;
using SaveKind = mm::editor::EditorKind;
using mm::test::ProgramFixture;
using mm::test::save_kind;
using mm::test::TempDir;

// A file that cannot be read gives a marker text, so a missing file shows as a failed comparison
// rather than an exception.
std::string bytes_of(const fs::path& path)
{
    return mm::common::read_file_bytes(path).value_or("<unreadable>");
}

// Every file and folder below the root with its content ("<folder>" for folders).
std::map<std::string, std::string> tree(const fs::path& root)
{
    // A map keyed by relative path, because the directory iterator promises no order; two pictures
    // of the same tree then compare equal.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = mm::shell::path_text(fs::relative(entry.path(), root));
        // Folders get a marker instead of content, so an added or removed empty folder also
        // changes the picture.
        out[name] = entry.is_directory() ? "<folder>" : bytes_of(entry.path());
    }
    return out;
}

// The program directory is a folder inside a temporary root, so that a name escaping the data
// folder (or the program directory) would show up in the root's tree.
class SaveTest : public ::testing::Test {
protected:
    // The initialisers depend on one another: the program folder is made inside root, the fixture
    // f is given that folder, and the editor comes from f. The members below must stay declared in
    // this order.
    SaveTest()
        : program_dir(make_program_dir(root.path()))
        , f(program_dir)
        , editor(f.open_editor())
    {
    }

    // Static because it runs in the initialiser list, before the later members exist. The Chinese
    // folder name puts non-ASCII text into each path the tests save to.
    static fs::path make_program_dir(const fs::path& root)
    {
        const fs::path dir = root / mm::shell::text_path("程序");
        fs::create_directory(dir);
        return dir;
    }

    // Types as a user would, so the preview is made by the editor and not by the test. An empty
    // argument leaves that box empty.
    void fill_item(const std::string& name, const std::string& id)
    {
        editor.edit_box(item_names::name_box).user_type(name);
        editor.edit_box(item_names::id_box).user_type(id);
    }

    void click(const SaveKind& kind) { editor.button(kind.save_button).user_click(); }

    // Builds the path from the name exactly as typed and does not check that the name is usable.
    fs::path saved_path(const SaveKind& kind, const std::string& name) const
    {
        return program_dir / mm::shell::text_path(kind.folder) / mm::shell::text_path(name + ".yml");
    }

    // Typing changes this text, so a test that compares two versions copies the first into a
    // string before it types again.
    const std::string& preview(const SaveKind& kind) const { return editor.edit_box(kind.preview_box).text(); }

    TempDir root;
    fs::path program_dir;
    ProgramFixture f;
    mm::ui::Window& editor;
};

TEST_F(SaveTest, NamesExistWithTheirKinds)
{
    using mm::ui::ControlKind;
    mm::test::expect_names_exist(editor, {mm::shell::save_names::open_folder_button, mm::shell::save_names::drop_target});
    // Every generate button and preview box is in the frame, whether or not its pages are built.
    for (const SaveKind* row : mm::test::save_kinds()) {
        const SaveKind& kind = *row;
        EXPECT_EQ(editor.control(kind.save_button).kind(), ControlKind::Button) << kind.save_button.text();
        EXPECT_EQ(editor.control(kind.preview_box).kind(), ControlKind::EditBox) << kind.preview_box.text();
    }
}

// A kind's generate button stays without a handler until its pages are built; a kind whose pages
// land moves to the built list.
TEST_F(SaveTest, OnlyKindsWithAllTheirBoxesAreWired)
{
    // The list has to match the kinds whose pages exist. A kind missing from it fails the test as
    // soon as it is wired, and a kind listed too early fails as well.
    const std::vector<std::string_view> built = {"mob", "item", "droptable"};
    for (const SaveKind* row : mm::test::save_kinds()) {
        const SaveKind& kind = *row;
        const bool expect_built = std::find(built.begin(), built.end(), kind.key) != built.end();
        EXPECT_EQ(mm::shell::save_kind_is_built(editor, kind), expect_built) << kind.key;
        // Checks the handler apart from the built test above, so a kind that counts as built but
        // was not connected is noticed.
        EXPECT_EQ(editor.has_handler(kind.save_button, mm::ui::Event::Clicked), expect_built) << kind.key;
    }
}

TEST_F(SaveTest, MobWithoutNameShowsTheMessageAndWritesNothing)
{
    const SaveKind& mob = save_kind("mob");
    editor.edit_box(mob_names::display_name_box).user_type("骷髅王");
    // An empty preview stops a save without a message, so this makes sure the missing name is what
    // stops it.
    ASSERT_FALSE(preview(mob).empty());
    const auto before = tree(root.path());
    click(mob);
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {"红色字体为必填项"});
    EXPECT_EQ(tree(root.path()), before);
}

TEST_F(SaveTest, MobSavedTwiceIsReplacedWithoutAsking)
{
    const SaveKind& mob = save_kind("mob");
    editor.edit_box(mob_names::name_box).user_type("Boss1");
    editor.edit_box(mob_names::display_name_box).user_type("&c☠ 骷髅王 龍");
    click(mob);
    const std::string first = preview(mob);
    EXPECT_TEXT_EQ(first, bytes_of(saved_path(mob, "Boss1")));

    editor.edit_box(mob_names::health_box).user_type("500");
    const std::string second = preview(mob);
    // Without a real change between the two saves, the second click could do nothing and the test
    // would still pass.
    ASSERT_NE(second, first);
    click(mob);
    const std::string saved = bytes_of(saved_path(mob, "Boss1"));
    EXPECT_TEXT_EQ(second, saved);
    // The header line first, so no byte-order mark before it; CR LF kept; ☠ and 龍 byte for byte.
    EXPECT_EQ(saved.rfind("#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\n", 0), 0u);
    EXPECT_NE(saved.find("  Display: '&c☠ 骷髅王 龍'"), std::string::npos) << saved;
    // Visits each line feed and looks at the byte before it, so a single line ending that lost its
    // CR is reported with its position.
    for (std::size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 1))
        EXPECT_EQ(saved[at - 1], '\r') << "bare LF at byte " << at;
    EXPECT_EQ(f.desktop.messages, (std::vector<std::string> {"配置以生成", "配置以生成"}));
    EXPECT_TRUE(f.desktop.prompts.empty());
    // Compares the whole folder, so a temporary file left behind would fail here as well as a
    // wrong content.
    EXPECT_EQ(tree(program_dir / "Mobs"), (std::map<std::string, std::string> {{"Boss1.yml", second}}));
}

// The file is written whatever it holds; a text that no YAML parser reads is reported with the
// line where parsing stopped.
struct YamlCase {
    const char* name;
    std::string faction;
    std::string message;
};

class SavedYaml : public SaveTest, public ::testing::WithParamInterface<YamlCase> { };

TEST_P(SavedYaml, IsWrittenAndReportedWhenItDoesNotParse)
{
    const SaveKind& mob = save_kind("mob");
    editor.edit_box(mob_names::name_box).user_type("Boss1");
    // The value goes into the file unquoted, which is what lets it break the YAML. In 亡灵#1 the #
    // has no blank before it and stays part of the value, while a colon followed by a blank, or a
    // leading *, does not read as plain text.
    editor.edit_box(mob_names::faction_box).user_type(GetParam().faction);
    click(mob);
    EXPECT_TEXT_EQ(preview(mob), bytes_of(saved_path(mob, "Boss1")));
    EXPECT_NE(bytes_of(saved_path(mob, "Boss1")).find("  Faction: " + GetParam().faction + "  #[阵营名]***\r\n"),
              std::string::npos);
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {GetParam().message});
    EXPECT_EQ(tree(program_dir / "Mobs").size(), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, SavedYaml, ::testing::Values(
    YamlCase{"PlainValue", "亡灵#1", "配置以生成"},
    YamlCase{"AliasOfNoAnchor", "*boss", "配置以生成\r\n但该文件不是有效的YAML，插件将无法载入它。解析停在第4行：  Faction: *boss  #[阵营名]***"},
    YamlCase{"ColonAndBlank", "亡灵: 首领", "配置以生成\r\n但该文件不是有效的YAML，插件将无法载入它。解析停在第4行：  Faction: 亡灵: 首领  #[阵营名]***"}),
    mm::test::CaseName());
// clang-format on

// Names typed into a kind's name box that the plug-in would not load as typed: the file is written
// all the same, and the message names the line where loading stops. A name that loads gets the
// saved message alone.
struct TypedName {
    const char* name;
    std::string_view kind;
    std::string typed;
    int line;  // 0: loads
    std::string line_text;
};

// Covers names that are fine as file names but mean something else in YAML: in "Boss #1" the blank
// and # start a comment that hides the colon, and yes reads as a boolean instead of a name.
class SavedName : public SaveTest, public ::testing::WithParamInterface<TypedName> { };

TEST_P(SavedName, IsWrittenAndWarnedOfWhenItWouldNotLoad)
{
    const SaveKind& kind = save_kind(GetParam().kind);
    // Fills the other required boxes, such as the item's id, so the save is not stopped before the
    // name is looked at. The name box is left out because it gets the row's name below.
    for (mm::ui::EditBoxName box : kind.required_boxes) {
        if (!box.empty() && box != kind.name_box)
            editor.edit_box(box).user_type("DIAMOND_SWORD");
    }
    editor.edit_box(kind.name_box).user_type(GetParam().typed);
    click(kind);
    EXPECT_TEXT_EQ(preview(kind), bytes_of(saved_path(kind, GetParam().typed)));
    const std::string expected = GetParam().line == 0 ? "配置以生成" : "配置以生成\r\n但该文件不是有效的YAML，插件将无法载入它。解析停在第" + std::to_string(GetParam().line) + "行：" + GetParam().line_text;
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {expected});
    // One entry means the warning case leaves the saved file and nothing else.
    EXPECT_EQ(tree(program_dir / kind.folder).size(), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, SavedName, ::testing::Values(
    TypedName{"CommentAfterTheName", "mob", "Boss #1", 2, "Boss #1:  #[实体名]***"},
    TypedName{"FlowMapping", "mob", "{Boss}", 2, "{Boss}:  #[实体名]***"},
    TypedName{"LocalTag", "mob", "!Boss", 2, "!Boss:  #[实体名]***"},
    TypedName{"Directive", "mob", "%Boss", 2, "%Boss:  #[实体名]***"},
    TypedName{"Anchor", "mob", "&boss", 2, "&boss:  #[实体名]***"},
    TypedName{"QuoteLeftOpen", "mob", "'boss", 2, "'boss:  #[实体名]***"},
    TypedName{"SequenceEntry", "mob", "- boss", 2, "- boss:  #[实体名]***"},
    TypedName{"StandardTagThatDoesNotFit", "mob", "!!int boss", 2, "!!int boss:  #[实体名]***"},
    TypedName{"AnchorThenName", "mob", "&a b", 2, "&a b:  #[实体名]***"},
    // The name line is a comment: loading finds the type where the name should be.
    TypedName{"Comment", "mob", "#Boss", 3, "  Type: ALLAY  #[种类=悦灵]***"},
    TypedName{"Boolean", "mob", "yes", 2, "yes:  #[实体名]***"},
    TypedName{"ItemCommentAfterTheName", "item", "Sword #2", 2, "Sword #2:  #[内部名]***"},
    TypedName{"ItemFlowMapping", "item", "{Sword}", 2, "{Sword}:  #[内部名]***"},
    TypedName{"DropTableFlowSequence", "droptable", "[Chest]", 2, "[Chest]:  #[掉落表内部名]***"},
    TypedName{"Plain", "mob", "Boss1", 0, ""},
    TypedName{"Chinese", "mob", "骷髅王☠", 0, ""},
    TypedName{"Punctuation", "mob", "a-b_c(1)[2]{3}'#%&+,;=@!~", 0, ""},
    TypedName{"Decimal", "mob", "1.5", 0, ""},
    TypedName{"ItemChinese", "item", "神剑", 0, ""},
    TypedName{"DropTableChinese", "droptable", "冰原☆宝箱", 0, ""}),
    mm::test::CaseName());
// clang-format on

// A killed save leaves its temporary file; the next save into that folder removes it, and only
// it: other names, folders, fresh temporary files (a save in progress) and other folders stay.
TEST_F(SaveTest, StaleTemporaryFilesOfOursAreRemovedOnTheNextSave)
{
    const SaveKind& mob = save_kind("mob");
    const fs::path mobs = program_dir / "Mobs";
    const auto an_hour_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Near misses of the temporary name: a further suffix, no leading dot, a letter before the
    // digits, no digits, and eleven digits. All are made old, so their names alone must keep them.
    const std::vector<std::string> kept = {".mm-save-42.tmp.bak", "mm-save-7.tmp", ".mm-save-x1.tmp",
                                           ".mm-save-.tmp", ".mm-save-12345678901.tmp", "Boss0.yml"};
    for (const std::string& name : kept) {
        // The unnamed stream closes at the end of this statement. The time has to be set after
        // that, as a later write would make the file fresh again.
        std::ofstream(mobs / name, std::ios::binary) << "other";
        fs::last_write_time(mobs / name, an_hour_ago);
    }
    // The one entry that should go: a regular file in the folder being saved to, with a fitting
    // name of ten digits and an old time.
    std::ofstream(mobs / ".mm-save-3735928559.tmp", std::ios::binary) << std::string(4096, 'x');
    fs::last_write_time(mobs / ".mm-save-3735928559.tmp", an_hour_ago);
    // Has a fitting name but keeps its fresh time, which is how a save still running is told from
    // one that was killed.
    std::ofstream(mobs / ".mm-save-5.tmp", std::ios::binary) << "in progress";
    // Has a fitting name and an old time but is a folder, so the clean-up must check the type too.
    fs::create_directory(mobs / ".mm-save-6.tmp");
    fs::last_write_time(mobs / ".mm-save-6.tmp", an_hour_ago);
    std::ofstream(program_dir / "Items" / ".mm-save-8.tmp", std::ios::binary) << "other folder";
    fs::last_write_time(program_dir / "Items" / ".mm-save-8.tmp", an_hour_ago);

    editor.edit_box(mob_names::name_box).user_type("Boss1");
    click(mob);
    // Lists by hand what must remain. The old file with the ten digits is absent from it, so the
    // comparison fails if it is still there.
    std::map<std::string, std::string> expected;
    for (const std::string& name : kept)
        expected[name] = "other";
    expected[".mm-save-5.tmp"] = "in progress";
    expected[".mm-save-6.tmp"] = "<folder>";
    expected["Boss1.yml"] = preview(mob);
    EXPECT_EQ(tree(mobs), expected);
    EXPECT_EQ(bytes_of(program_dir / "Items" / ".mm-save-8.tmp"), "other folder");
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {"配置以生成"});
}

struct MissingItemField {
    const char* name;
    std::string item_name;
    std::string item_id;
};

// Each row leaves one or both of the item's required boxes empty; with both empty there is still a
// single message.
class ItemRequiredFields : public SaveTest, public ::testing::WithParamInterface<MissingItemField> { };

TEST_P(ItemRequiredFields, ShowTheMessageAndWriteNothing)
{
    // Taken before typing, so the comparison also shows that filling the boxes writes nothing.
    const auto before = tree(root.path());
    fill_item(GetParam().item_name, GetParam().item_id);
    click(save_kind("item"));
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {"红色字体为必填项"});
    EXPECT_EQ(tree(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Save, ItemRequiredFields,
                         ::testing::Values(MissingItemField {"IdWithoutName", "", "DIAMOND_SWORD"},
                                           MissingItemField {"NameWithoutId", "神剑", ""},
                                           MissingItemField {"Neither", "", ""}),
                         mm::test::CaseName());

TEST_F(SaveTest, ItemSavedTwiceIsReplacedWithoutAsking)
{
    const SaveKind& item = save_kind("item");
    fill_item("神剑", "DIAMOND_SWORD");
    click(item);
    const std::string first = preview(item);
    EXPECT_EQ(bytes_of(saved_path(item, "神剑")), first);

    editor.edit_box(item_names::display_box).user_type("&6神剑");
    const std::string second = preview(item);
    ASSERT_NE(second, first);
    click(item);
    EXPECT_TEXT_EQ(second, bytes_of(saved_path(item, "神剑")));
    EXPECT_EQ(f.desktop.messages, (std::vector<std::string> {"配置以生成", "配置以生成"}));
    EXPECT_TRUE(f.desktop.prompts.empty());
    EXPECT_EQ(tree(program_dir / "Items").size(), 1u);
}

TEST_F(SaveTest, ItemFileHoldsThePreviewBytes)
{
    const SaveKind& item = save_kind("item");
    fill_item("龍☠", "NETHERITE_SWORD");
    editor.edit_box(item_names::display_box).user_type("&c☠ 龍之剑 ✦");
    // A two-line text joined by CR LF, so the check below also covers line breaks that come from
    // the user's own input.
    editor.edit_box(item_names::lore_box).user_type("第一行 ☠\r\n第二行 龍");
    click(item);
    const std::string saved = bytes_of(saved_path(item, "龍☠"));
    EXPECT_TEXT_EQ(preview(item), saved);
    EXPECT_EQ(saved.rfind("#**Mythicmobs物品配置生成**禁止删除本行**检测用**\r\n", 0), 0u);
    EXPECT_NE(saved.find("☠ 龍之剑 ✦"), std::string::npos);
    // CR LF kept, no bare LF.
    EXPECT_NE(saved.find("\r\n"), std::string::npos);
    for (std::size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 1))
        EXPECT_EQ(saved[at - 1], '\r') << "bare LF at byte " << at;
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {"配置以生成"});
}

TEST_F(SaveTest, EmptyPreviewStopsSilently)
{
    const SaveKind& item = save_kind("item");
    fill_item("神剑", "DIAMOND_SWORD");
    // Both required boxes are filled and the preview is then cleared directly, so the save passes
    // the required check and meets the empty preview.
    editor.edit_box(item.preview_box).set_text("");
    const auto before = tree(root.path());
    click(item);
    EXPECT_TRUE(f.desktop.messages.empty());
    EXPECT_EQ(tree(root.path()), before);
}

struct UnsafeName {
    const char* name;
    std::string input;
};

class UnsafeNames : public SaveTest, public ::testing::WithParamInterface<UnsafeName> { };

// Takes the picture from the root above the program folder. From Items, ../x would land in the
// program folder and ../../x in the root, and both places are inside the compared tree.
TEST_P(UnsafeNames, AreRefusedAndNothingIsWritten)
{
    const SaveKind& item = save_kind("item");
    fill_item(GetParam().input, "DIAMOND_SWORD");
    // Shows there is something to save, so the refusal comes from the name.
    ASSERT_FALSE(preview(item).empty());
    const auto before = tree(root.path());
    click(item);
    ASSERT_EQ(f.desktop.messages.size(), 1u);
    // The reason is taken from check_file_name itself, so this fixes the opening words and the
    // refusal but leaves the wording of the reason to that function.
    const std::string expected = "名称不能用作文件名：" + mm::shell::check_file_name(GetParam().input, 4).reason();
    EXPECT_EQ(f.desktop.messages[0], expected);
    EXPECT_EQ(tree(root.path()), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Save, UnsafeNames, ::testing::Values(
    UnsafeName{"ParentFolder", "../x"},
    UnsafeName{"TwoUp", "../../x"},
    UnsafeName{"Subfolder", "a/b"},
    UnsafeName{"Backslash", "a\\b"},
    UnsafeName{"Absolute", "/tmp/x"},
    UnsafeName{"DeviceName", "con"},
    UnsafeName{"DeviceWithExtension", "LPT1.txt"},
    UnsafeName{"Colon", "a:b"},
    UnsafeName{"DotDot", ".."},
    UnsafeName{"TrailingDot", "boss."},
    UnsafeName{"TrailingBlank", "boss "},
    UnsafeName{"ControlCharacter", "a\x01" "b"},
    UnsafeName{"Wildcard", "*"}),
    mm::test::CaseName());
// clang-format on

TEST_F(SaveTest, MissingFolderReportsTheFailure)
{
    const SaveKind& item = save_kind("item");
    // Removed after the editor was opened, so the folder disappears while the program runs; the
    // save must report it and not make the folder again.
    fs::remove_all(program_dir / "Items");
    fill_item("神剑", "DIAMOND_SWORD");
    click(item);
    const std::string path = mm::shell::path_text(saved_path(item, "神剑"));
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {"配置未能生成，无法写入文件：" + path + "（文件夹不存在）"});
    EXPECT_FALSE(fs::exists(program_dir / "Items"));
}

// Runs as root too: a regular file where the folder should be cannot be written into.
TEST_F(SaveTest, FolderReplacedByAFileReportsTheFailureAndKeepsIt)
{
    const SaveKind& item = save_kind("item");
    fs::remove_all(program_dir / "Items");
    {
        std::ofstream(program_dir / "Items", std::ios::binary) << "keep me";
    }
    fill_item("神剑", "DIAMOND_SWORD");
    click(item);
    ASSERT_EQ(f.desktop.messages.size(), 1u);
    const std::string& message = f.desktop.messages[0];
    // The opening words and path are compared at the start of the message and the reason is
    // searched for separately, so text around the reason may vary.
    EXPECT_EQ(message.rfind("配置未能生成，无法写入文件：" + mm::shell::path_text(saved_path(item, "神剑")), 0), 0u)
        << message;
    EXPECT_NE(message.find("不是文件夹"), std::string::npos) << message;
    EXPECT_EQ(bytes_of(program_dir / "Items"), "keep me");
}

TEST_F(SaveTest, FailedReplaceKeepsTheOldFile)
{
    const SaveKind& item = save_kind("item");
    fill_item("神剑", "DIAMOND_SWORD");
    click(item);
    const fs::path target = saved_path(item, "神剑");
    // Kept from a first save that works, so there is an old file to lose when the second one
    // fails.
    const std::string old_bytes = bytes_of(target);

    // Read-only folder: permission bits alone, so root is not stopped by them.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root from writing";
    // Takes the write permission from owner, group and others, so no new file can be made in the
    // folder.
    fs::permissions(program_dir / "Items", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    editor.edit_box(item_names::display_box).user_type("changed");
    click(item);
    // Given back before the checks, so the folder can be cleaned up with the temporary root
    // whatever they find.
    fs::permissions(program_dir / "Items", fs::perms::owner_write, fs::perm_options::add);
    // One message from the first save and one from the failed one; the last must be the failure.
    EXPECT_EQ(f.desktop.messages.size(), 2u);
    EXPECT_EQ(f.desktop.messages.back(),
              "配置未能生成，无法写入文件：" + mm::shell::path_text(target) + "（没有写入权限）");
    EXPECT_EQ(bytes_of(target), old_bytes);
    EXPECT_EQ(tree(program_dir / "Items").size(), 1u);
}

// Runs as root too: a folder under the target's name cannot be replaced by the file.
TEST_F(SaveTest, FolderUnderTheFileNameIsKept)
{
    const SaveKind& item = save_kind("item");
    // Makes a folder that bears the file's full name, with another folder inside it, so replacing
    // it would lose content the picture below records.
    fs::create_directories(saved_path(item, "神剑") / "inside");
    const auto before = tree(root.path());
    fill_item("神剑", "DIAMOND_SWORD");
    click(item);
    EXPECT_EQ(f.desktop.messages,
              std::vector<std::string> {"配置未能生成，无法写入文件：" + mm::shell::path_text(saved_path(item, "神剑")) + "（同名的文件夹已存在）"});
    EXPECT_EQ(tree(root.path()), before);
}

struct FolderCase {
    const char* name;
    mm::ui::RadioBoxName radio;
    const char* folder;
};

class OpenFolder : public SaveTest, public ::testing::WithParamInterface<FolderCase> { };

TEST_P(OpenFolder, OpensTheChosenKindsFolder)
{
    // The click on the radio box makes the choice that the button reads; nothing is opened until
    // the button is clicked.
    editor.radio_box(GetParam().radio).user_click();
    editor.button(mm::shell::save_names::open_folder_button).user_click();
    EXPECT_EQ(f.desktop.opened_folders, std::vector<fs::path> {program_dir / GetParam().folder});
    EXPECT_TRUE(f.desktop.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Save, OpenFolder,
                         ::testing::Values(FolderCase {"Mob", mm::mob_editor::mob_kind.read_radio, "Mobs"},
                                           FolderCase {"Item", mm::item_editor::item_kind.read_radio, "Items"},
                                           FolderCase {"DropTable", mm::droptable_editor::droptable_kind.read_radio, "DropTables"},
                                           FolderCase {"Skill", mm::shell::skill_kind.read_radio, "Skills"}),
                         mm::test::CaseName());

TEST_F(SaveTest, OpenFolderWithNoChoiceDoesNothing)
{
    // The mob choice is set when the editor opens, so the radio boxes must be cleared by hand to
    // reach a state with no choice.
    for (mm::ui::RadioBoxName radio : {mm::mob_editor::mob_kind.read_radio, mm::item_editor::item_kind.read_radio,
                                       mm::droptable_editor::droptable_kind.read_radio, mm::shell::skill_kind.read_radio})
        editor.radio_box(radio).set_checked(false);
    editor.button(mm::shell::save_names::open_folder_button).user_click();
    EXPECT_TRUE(f.desktop.opened_folders.empty());
}

TEST_F(SaveTest, MobIsTheFolderChosenAtStart)
{
    // Clicks no radio box first, so the folder opened is the one for the choice the window starts
    // with.
    editor.button(mm::shell::save_names::open_folder_button).user_click();
    EXPECT_EQ(f.desktop.opened_folders, std::vector<fs::path> {program_dir / "Mobs"});
}

}  // namespace
