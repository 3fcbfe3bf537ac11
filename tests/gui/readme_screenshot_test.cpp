// The picture of the editor that the README shows: a filled mob page with its preview. Written to
// the test output folder, and also into MM_DOCS_DIR when it is set (the README's docs/ folder).

#include "gui_support.h"
#include "program_fixture.h"

#include "mob_editor/mob_names.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace mm::test {
namespace {

namespace n = mob_editor::mob_names;

using ReadmeOnScreen = ProgramOnScreen;

TEST_F(ReadmeOnScreen, FilledMobPage)
{
    qt_front::WindowView& editor = open_editor_view();
    ui::Window& window = *program.editor_window();
    window.edit_box(n::name_box).user_type("SkeletonKing");
    window.combo_box(n::kind_combo).user_choose(65);
    window.edit_box(n::display_name_box).user_type("&6&l骷髅王");
    window.edit_box(n::health_box).user_type("300");
    window.edit_box(n::damage_box).user_type("12");
    window.edit_box(n::armor_box).user_type("8");
    window.edit_box(n::faction_box).user_type("亡灵");
    window.check_box(n::threat_check).user_click();
    window.edit_box(n::kill_message_box).user_type("<target.name> 倒在了骷髅王的剑下");
    window.button(n::kill_message_add_button).user_click();
    const std::string preview = window.edit_box(n::preview_box).text();
    ASSERT_NE(preview.find("SkeletonKing:"), std::string::npos) << preview;
    ASSERT_NE(preview.find("SKELETON"), std::string::npos) << preview;

    const auto path = save_screenshot(editor, "readme_editor.png");
    const QImage shot(QString::fromStdString(path.string()));
    EXPECT_EQ(shot.size(), QSize(1212, 557));
    if (const char* docs = std::getenv("MM_DOCS_DIR"); docs && *docs) {
        const std::filesystem::path target = std::filesystem::path(docs) / "editor.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(target.string()), "PNG")) << target.string();
    }
}

}  // namespace
}  // namespace mm::test
