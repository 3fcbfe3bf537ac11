// Files dropped on the real editor window reach the drop handling of the program: the notice is
// shown and, with the skill choice, the file's text appears in the skill preview.

#include "gui_support.h"
#include "program_fixture.h"

#include "qt/conversions.h"
#include "shell/editor_kinds.h"
#include "shell/save_and_drop.h"
#include "support/text_diff.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <fstream>

namespace mm::test {
namespace {

namespace names = shell::save_names;

class DropDispatchOnScreen : public ProgramOnScreen {
protected:
    std::filesystem::path put(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = files.path() / std::filesystem::path(std::u8string(name.begin(), name.end()));
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempDir files;
};

TEST_F(DropDispatchOnScreen, SkillFileDroppedOnTheWindowIsAnnouncedAndShown)
{
    qt_front::WindowView& view = open_editor_view();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* skill_radio = view.widget_as<QRadioButton>(shell::skill_kind.read_radio.text());
    ASSERT_NE(skill_radio, nullptr);
    skill_radio->click();
    ASSERT_TRUE(program.editor_window()->radio_box(shell::skill_kind.read_radio).checked());

    const std::string text = "火球术:\r\n  Skills:\r\n  - projectile{i=☠龍}\r\n";
    const auto path = put("火球术.yml", text);
    ASSERT_TRUE(drop_files(view, {path}));

    EXPECT_EQ(desktop.messages, std::vector<std::string> {"清除相对应的配置内容,并读取相对应的配置文件"});
    EXPECT_TEXT_EQ(text, program.editor_window()->edit_box(shell::skill_kind.preview_box).text());
    auto* preview = view.widget_as<QPlainTextEdit>(shell::skill_kind.preview_box.text());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->toPlainText(), qt_front::to_widget_lines(text));

    // A second drop of several files names no single file: announced again, the box emptied.
    ASSERT_TRUE(drop_files(view, {path, put("b.yml", "b\r\n")}));
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages.back(), "清除相对应的配置内容,并读取相对应的配置文件");
    EXPECT_TRUE(preview->toPlainText().isEmpty());
}

}  // namespace
}  // namespace mm::test
