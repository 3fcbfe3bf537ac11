// The table of editor kinds against the real editor layout and the shell's loops over it.

#include "shell/editor_kinds.h"

#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

namespace {

using mm::editor::EditorKind;

class EditorKinds : public ::testing::Test {
protected:
    mm::test::ProgramFixture fixture;
    mm::ui::Window& editor = fixture.open_editor();
};

TEST_F(EditorKinds, EveryControlARowNamesExistsWithItsKind)
{
    for (const EditorKind* kind : mm::shell::editor_kinds) {
        const std::vector<mm::ui::AnyName> named = {
            kind->name_box,
            kind->preview_box,
            kind->preview_button,
            kind->save_button,
            kind->read_radio,
            kind->required_boxes[0],
            kind->required_boxes[1],
            kind->sub_pages,
        };
        for (const mm::ui::AnyName name : named) {
            if (!name.text.empty()) {
                EXPECT_TRUE(editor.has(name)) << kind->key << ": " << name.text;
            }
        }
    }
}

TEST_F(EditorKinds, KeysFoldersRadiosAndPagesAreEachTheirOwn)
{
    std::set<std::string_view> keys, folders, radios;
    std::set<int> pages;
    for (const EditorKind* kind : mm::shell::editor_kinds) {
        EXPECT_TRUE(keys.insert(kind->key).second) << kind->key;
        if (!kind->folder.empty()) {
            EXPECT_TRUE(folders.insert(kind->folder).second) << kind->key;
        }
        if (!kind->read_radio.empty()) {
            EXPECT_TRUE(radios.insert(kind->read_radio.text()).second) << kind->key;
            EXPECT_NE(kind->read_dropped, nullptr) << kind->key;
        }
        if (kind->main_page >= 0) {
            EXPECT_TRUE(pages.insert(kind->main_page).second) << kind->key;
        }
        // A kind that reads its own files has what the reading needs.
        if (!kind->header_line.empty()) {
            EXPECT_NE(kind->reset, nullptr) << kind->key;
            EXPECT_NE(kind->read_values, nullptr) << kind->key;
            EXPECT_NE(kind->build_text, nullptr) << kind->key;
            EXPECT_FALSE(kind->warning.empty()) << kind->key;
        }
    }
    EXPECT_EQ(folders, (std::set<std::string_view> {"Mobs", "Items", "DropTables", "Skills"}));
}

TEST_F(EditorKinds, EachKindsMainPageShowsItsPreviewAndFirstSubPage)
{
    for (const EditorKind* kind : mm::shell::editor_kinds) {
        if (kind->main_page < 0)
            continue;
        if (!kind->sub_pages.empty())
            editor.page_control(kind->sub_pages).set_current(1);
        editor.page_control("整体高级选择夹").user_choose(kind->main_page == 0 ? 1 : 0);
        editor.page_control("整体高级选择夹").user_choose(kind->main_page);
        EXPECT_EQ(editor.page_control("预览配置高级选择夹").current(), kind->main_page) << kind->key;
        if (!kind->sub_pages.empty()) {
            EXPECT_EQ(editor.page_control(kind->sub_pages).current(), 0) << kind->key;
        }
    }
}

}  // namespace
