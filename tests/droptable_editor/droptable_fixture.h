#pragma once

// The real editor, opened headless, with short helpers for working the drop-table pages.

#include "droptable_editor/droptable_names.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::droptable_editor {

// Ends in CRLF, so an expected text can append its next line directly.
inline constexpr std::string_view droptable_header = "#**Mythicmobs掉落表生成**禁止删除本行**检测用**\r\n";

class DroptableFixture {
protected:
    const std::string& preview() const { return editor.edit_box(droptable_names::preview_box).text(); }
    std::vector<std::string> items(ui::ListBoxName list) const { return mm::test::items_of(editor.list_box(list)); }
    std::vector<std::vector<std::string>> rows() const
    {
        return mm::test::rows_of(editor.list_view(droptable_names::drop_view));
    }
    void click(ui::ButtonName button) { editor.button(button).user_click(); }
    void type(ui::EditBoxName box, std::string text) { editor.edit_box(box).user_type(std::move(text)); }
    void choose(ui::ComboBoxName combo, int index) { editor.combo_box(combo).user_choose(index); }

    test::ProgramFixture program;
    // Bound from program, which must therefore stay declared above it.
    ui::Window& editor = program.open_editor();
};

}  // namespace mm::droptable_editor
