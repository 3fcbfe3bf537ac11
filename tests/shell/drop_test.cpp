/*
 * Drops files onto the editor window and checks the messages, the skill preview box and which
 * controls change. A test first clicks a read radio button, because that choice decides what the
 * dropped path is taken for, and then passes path text to the drop target. The outcome is read
 * back from the desktop's message list and the editor's edit boxes. Files live in a temporary
 * directory that belongs to the test.
 */
#include "shell/save_and_drop.h"

#include "droptable_editor/droptable_kind.h"
#include "item_editor/item_kind.h"
#include "mob_editor/mob_kind.h"
#include "shell/editor_kinds.h"
#include "shell/file_saving.h"
#include "support/case_name.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace names = mm::shell::save_names;
using mm::test::ProgramFixture;
using mm::test::TempDir;

constexpr std::string_view notice = "清除相对应的配置内容,并读取相对应的配置文件";

// Every control change while it is attached, as "name" (the change kind left out).
class ChangeLog final : public mm::ui::WindowObserver {
public:
    explicit ChangeLog(mm::ui::Window& window)
        : m_window(window)
    {
        m_window.add_observer(this);
    }
    ~ChangeLog() override { m_window.remove_observer(this); }
    // The window is registered with this object itself, so a copy would be unregistered and still
    // call remove_observer when destroyed.
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;

    void control_changed(const mm::ui::Control& control, mm::ui::ChangeKind /*what*/) override
    {
        changed.push_back(control.name());
    }

    std::vector<std::string> changed;

private:
    mm::ui::Window& m_window;
};

class DropTest : public ::testing::Test {
protected:
    DropTest()
        : editor(f.open_editor())
    {
    }

    // Binary mode keeps CR LF, zero bytes and invalid UTF-8 as given. The temporary stream closes
    // at the end of its statement, so the file is complete before its path is returned.
    fs::path put(const std::string& name, const std::string& bytes)
    {
        const fs::path path = files.path() / mm::shell::text_path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    void drop(const std::string& paths) { editor.drop_target(names::drop_target).user_drop(paths); }

    const std::string& skill_text() const { return editor.edit_box(mm::shell::skill_kind.preview_box).text(); }

    TempDir files;
    // Must stay declared before editor, which is initialised from open_editor() on this fixture.
    ProgramFixture f;
    mm::ui::Window& editor;
};

struct ChoiceCase {
    const char* name;
    mm::ui::RadioBoxName radio;
};

class EveryChoice : public DropTest, public ::testing::WithParamInterface<ChoiceCase> { };

TEST_P(EveryChoice, AnnouncesTheDropFirst)
{
    editor.radio_box(GetParam().radio).user_click();
    // No such file is created, so the notice has to come even when there is nothing to read.
    drop(mm::shell::path_text(files.path() / "missing.yml"));
    ASSERT_FALSE(f.desktop.messages.empty());
    EXPECT_EQ(f.desktop.messages.front(), notice);
    drop(mm::shell::path_text(put("second.yml", "text\r\n")));
    // Counts the notice alone, since a reader may add messages of its own: two drops give 2.
    EXPECT_EQ(std::count(f.desktop.messages.begin(), f.desktop.messages.end(), std::string(notice)), 2);
}

INSTANTIATE_TEST_SUITE_P(Drop, EveryChoice,
                         ::testing::Values(ChoiceCase {"Mob", mm::mob_editor::mob_kind.read_radio}, ChoiceCase {"Item", mm::item_editor::item_kind.read_radio},
                                           ChoiceCase {"DropTable", mm::droptable_editor::droptable_kind.read_radio},
                                           ChoiceCase {"Skill", mm::shell::skill_kind.read_radio}),
                         mm::test::CaseName());

struct SkillFile {
    const char* name;
    // The zero-byte row passes its length, 6 + 2 + 1 + 5 = 14, because a plain literal would end
    // at the zero. The box then shows the 8 bytes before it.
    std::string bytes;
    std::string shown;
};

class SkillFiles : public DropTest, public ::testing::WithParamInterface<SkillFile> { };

TEST_P(SkillFiles, AreShownAndNothingElseChanges)
{
    editor.radio_box(mm::shell::skill_kind.read_radio).user_click();
    // A previous text must go even when the new file gives none.
    editor.edit_box(mm::shell::skill_kind.preview_box).set_text("旧的技能");
    const fs::path path = put("技能☠.yml", GetParam().bytes);
    // Attached after the radio click and set_text, so the log holds just what the drop changes.
    ChangeLog log(editor);
    drop(mm::shell::path_text(path));
    EXPECT_EQ(skill_text(), GetParam().shown);
    // One entry means the box changed once and no other control did.
    EXPECT_EQ(log.changed, std::vector<std::string> {std::string(mm::shell::skill_kind.preview_box.text())});
    EXPECT_EQ(f.desktop.messages, std::vector<std::string> {std::string(notice)});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drop, SkillFiles, ::testing::Values(
    SkillFile{"CrLfText", "Skill1:\r\n  Skills:\r\n  - damage{a=10}\r\n", "Skill1:\r\n  Skills:\r\n  - damage{a=10}\r\n"},
    SkillFile{"OutsideGb2312", "名字: ☠龍✦\r\n", "名字: ☠龍✦\r\n"},
    SkillFile{"CutAtZeroByte", std::string("before\r\n\0after", 14), "before\r\n"},
    SkillFile{"NotUtf8", "abc\xFF\xFE", ""},
    SkillFile{"Empty", "", ""}),
    mm::test::CaseName());
// clang-format on

TEST_F(DropTest, SkillDropThatNamesNoFileEmptiesTheBox)
{
    editor.radio_box(mm::shell::skill_kind.read_radio).user_click();
    const std::string first = mm::shell::path_text(put("a.yml", "a\r\n"));
    const std::string second = mm::shell::path_text(put("b.yml", "b\r\n"));
    // A missing file, a directory, and two existing files in one drop, separated by CR LF.
    const std::vector<std::string> drops = {
        mm::shell::path_text(files.path() / "missing.yml"),
        mm::shell::path_text(files.path()),
        first + "\r\n" + second + "\r\n",
    };
    for (const std::string& paths : drops) {
        // Refilled on each pass, so an empty box afterwards is the work of that drop.
        editor.edit_box(mm::shell::skill_kind.preview_box).set_text("旧的技能");
        drop(paths);
        EXPECT_EQ(skill_text(), "") << paths;
    }
    EXPECT_EQ(f.desktop.messages, std::vector<std::string>(drops.size(), std::string(notice)));
}

TEST_F(DropTest, ItemChoiceHandsAMobFileToTheItemReader)
{
    editor.radio_box(mm::item_editor::item_kind.read_radio).user_click();
    // The first line is the mob heading, which the item reader answers with its own refusal.
    drop(mm::shell::path_text(put("Boss1.yml", "#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\nBoss1:\r\n")));
    ASSERT_GE(f.desktop.messages.size(), 2u);
    EXPECT_EQ(f.desktop.messages[0], notice);
    EXPECT_EQ(f.desktop.messages[1], "未检测到正确的本辅助生成的物品配置");
    EXPECT_EQ(skill_text(), "");
}

}  // namespace
