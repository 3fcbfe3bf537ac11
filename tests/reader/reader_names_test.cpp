#include "reader/reading_pipeline.h"

#include "shell/editor_kinds.h"

#include "support/name_check.h"
#include "support/window_fixture.h"
#include "ui/window.h"

#include <gtest/gtest.h>

namespace {

TEST(ReaderNames, EveryControlTheReadersUseExistsWithItsKind)
{
    mm::test::ProgramFixture program;
    const mm::ui::Window& window = program.open_editor();
    namespace names = mm::reader::reader_names;
    mm::test::expect_names_exist(window, {names::parse_buffer, names::preview_pages, names::main_pages});
    for (const mm::editor::EditorKind* kind : mm::shell::editor_kinds) {
        if (kind->header_line.empty())
            continue;
        EXPECT_TRUE(window.has(kind->preview_box)) << kind->preview_box;
        EXPECT_TRUE(window.has(kind->sub_pages)) << kind->sub_pages;
        // The kind's preview box and pages sit on the pages its page index brings to the front.
        EXPECT_EQ(window.control(kind->preview_box).page(), kind->main_page) << kind->preview_box;
        EXPECT_EQ(window.control(kind->sub_pages).page(), kind->main_page) << kind->sub_pages;
    }
}

TEST(ReaderNames, ParseBufferHasNoChangeHandler)
{
    mm::test::ProgramFixture program;
    EXPECT_FALSE(program.open_editor().has_handler(mm::reader::reader_names::parse_buffer, mm::ui::Event::Changed));
}

}  // namespace
