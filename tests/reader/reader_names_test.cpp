#include "reader/reading_pipeline.h"

#include "shell/editor_kinds.h"

#include "support/window_fixture.h"
#include "ui/window.h"

#include <gtest/gtest.h>

namespace {

using mm::ui::ControlKind;

TEST(ReaderNames, EveryControlTheReadersUseExistsWithItsKind)
{
    mm::test::ProgramFixture program;
    const mm::ui::Window& window = program.open_editor();
    auto expect_kind = [&window](std::string_view name, ControlKind kind) {
        const mm::ui::Control* control = window.find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind(), kind) << name;
    };
    expect_kind(mm::reader::reader_names::parse_buffer, ControlKind::EditBox);
    expect_kind(mm::reader::reader_names::preview_pages, ControlKind::PageControl);
    expect_kind(mm::reader::reader_names::main_pages, ControlKind::PageControl);
    for (const mm::editor::EditorKind* kind : mm::shell::editor_kinds) {
        if (kind->header_line.empty())
            continue;
        expect_kind(kind->preview_box, ControlKind::EditBox);
        expect_kind(kind->sub_pages, ControlKind::PageControl);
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
