#include "shell/program.h"

#include "common/text.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

namespace {

using mm::test::ProgramFixture;
namespace names = mm::shell::start_names;

TEST(StartUp, StartWindowIsOpenWithItsLayout)
{
    ProgramFixture f;
    auto open = f.windows.open_windows();
    ASSERT_EQ(open.size(), 1u);
    auto& w = f.start_window();
    EXPECT_EQ(open[0], &w);
    EXPECT_EQ(w.title(), "Tarvessa[Mythicmobs-5.4.1.jar]编辑器");
    EXPECT_EQ(w.geometry().width, 427);
    EXPECT_EQ(w.geometry().height, 344);
    EXPECT_EQ(w.label("标签1").caption(), "当前版本");
    EXPECT_EQ(w.label(names::current_version_label).caption(), "2.5");
    EXPECT_EQ(w.label("标签2").caption(), "最新版本");
    EXPECT_EQ(w.label(names::latest_version_label).caption(), "");
    EXPECT_EQ(w.button(names::source_button).caption(), "资料来源");
    EXPECT_EQ(w.button(names::load_button).caption(), "载入");
    EXPECT_EQ(w.group_box("分组框2").caption(), "皮肤");
    EXPECT_EQ(w.combo_box(names::skin_combo).item(w.combo_box(names::skin_combo).selected()), "重金属");
    EXPECT_EQ(mm::test::items_of(w.combo_box(names::skin_combo)), (std::vector<std::string> {"重金属", "淡蓝", "黑"}));
    EXPECT_EQ(w.button(names::skin_button).parent(), &w.control("分组框2"));
    EXPECT_EQ(w.group_box("分组框1").caption(), "更新记录");
}

TEST(StartUp, ChangeLogRunsFromFirstToCurrentRelease)
{
    ProgramFixture f;
    auto& w = f.start_window();
    const std::string log = w.edit_box(names::change_log).text();
    // Releases are separated by a line of exactly 25 hyphens between CR LF pairs, oldest release
    // first.
    auto blocks = mm::common::split_text(log, "\r\n" + std::string(25, '-') + "\r\n");
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_NE(blocks.front().find("0.1"), std::string::npos);
    EXPECT_NE(blocks.front().find("2023.10.21"), std::string::npos);
    // Ties the log to the version label: raising the shown version without adding a last block for
    // it fails here.
    EXPECT_NE(blocks.back().find(w.label(names::current_version_label).caption()), std::string::npos);
    EXPECT_NE(blocks.back().find("2024.3.10"), std::string::npos);
    for (const auto& block : blocks) {
        auto lines = mm::common::split_text(block, "\r\n");
        // Stops before the indexing below when a block is too short. The lines are the release
        // heading, the fixed caption and the first numbered entry.
        ASSERT_GE(lines.size(), 3u) << block;
        EXPECT_EQ(lines[1], "更新内容：");
        EXPECT_EQ(lines[2].substr(0, 3), "1. ");
    }
}

TEST(StartUp, SourceButtonOpensTheDocumentationPage)
{
    ProgramFixture f;
    f.start_window().button(names::source_button).user_click();
    ASSERT_EQ(f.desktop.opened_urls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(f.desktop.opened_urls[0].rfind("https://", 0), 0u);
}

TEST(StartUp, LoadOpensTheEditorThenClosesTheStartWindow)
{
    ProgramFixture f;
    auto& editor = f.open_editor();
    auto open = f.windows.open_windows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0], &editor);
    EXPECT_EQ(editor.title(), "Tarvessa[Mythicmobs]编辑器 ");
    EXPECT_EQ(editor.geometry().width, 1212);
    EXPECT_EQ(editor.geometry().height, 557);
    // The fixture still hands out the start window after it was closed; closing takes it off the
    // open list.
    EXPECT_FALSE(f.windows.is_open(f.start_window()));
    f.windows.close(editor);
    EXPECT_TRUE(f.windows.open_windows().empty());
}

TEST(StartUp, ClosingTheStartWindowLeavesNoWindow)
{
    ProgramFixture f;
    f.windows.close(f.start_window());
    EXPECT_TRUE(f.windows.open_windows().empty());
    // The editor is created by the load button, so without that click there is none.
    EXPECT_EQ(f.program.editor_window(), nullptr);
}

}  // namespace
