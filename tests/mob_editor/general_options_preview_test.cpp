/*
 * Drives one live editor window through a scripted run of clicks, choices and hovers, and checks
 * for each step whether the preview box was rewritten and whether the display list changed. A
 * window observer counts the rewrites, while a table gives the action and the two expected
 * answers. The steps share the window and run in table order: the second clear finds an empty list
 * because the first one emptied it.
 */
#include "mob_editor/mob_general_options.h"

#include "mob_editor/general_option_names.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mm::test::ProgramFixture;
using mm::ui::Window;
namespace names = mm::mob_editor::general_option_names;

constexpr std::string_view preview_box = "预览配置生物实体预览编辑框";

// Counts the rewrites of the mob preview box.
class PreviewWrites final : public mm::ui::WindowObserver {
public:
    void control_changed(const mm::ui::Control& control, mm::ui::ChangeKind what) override
    {
        // The observer is attached to the whole window, so both the control's name and the kind of
        // change have to match.
        if (control.name() == preview_box && what == mm::ui::ChangeKind::Text)
            ++count;
    }
    int count = 0;
};

TEST(GeneralOptionsPreview, EditHandlersRebuildThePreviewEvenWhenNothingChanges)
{
    ProgramFixture fixture;
    Window& window = fixture.open_editor();
    auto display = [&] { return mm::test::items_of(window.list_box(names::display_list)); };
    auto choose = [&](mm::ui::ComboBoxName combo, int index) { window.combo_box(combo).user_choose(index); };
    struct Case {
        const char* name;
        std::function<void()> act;
        bool rebuilds;
        bool changes_list;
    };
    const std::vector<Case> cases = {
        {"YesNoAdd", [&] { window.button(names::yes_no_add_button).user_click(); }, true, true},
        {"NumericAddWithEmptyValue",
         [&] {
             choose(names::numeric_combo, 4);
             window.edit_box(names::numeric_value_box).user_type("");
             window.button(names::numeric_add_button).user_click();
         },
         true, false},
        {"DeleteWithoutSelection", [&] { window.button(names::delete_button).user_click(); }, true, false},
        {"Clear", [&] { window.button(names::clear_button).user_click(); }, true, true},
        {"ClearWhenEmpty", [&] { window.button(names::clear_button).user_click(); }, true, false},
        {"ChooseRow", [&] { choose(names::yes_no_combo, 3); }, false, false},
        {"HoverYesNo", [&] { window.control(names::yes_no_combo).user_hover(); }, false, false},
        {"HoverNumeric", [&] { window.control(names::numeric_combo).user_hover(); }, false, false},
        {"HoverDespawn", [&] { window.control(names::despawn_combo).user_hover(); }, false, false},
    };
    PreviewWrites writes;
    // Attached after the window has opened, so writes made while opening are not counted. The
    // observer is a local passed by address and has to be detached before it goes out of scope.
    window.add_observer(&writes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writes.count = 0;
        const auto before = display();
        c.act();
        // Compared as yes or no: a handler that writes the box twice passes like one that writes
        // it once.
        EXPECT_EQ(writes.count > 0, c.rebuilds);
        EXPECT_EQ(display() != before, c.changes_list);
    }
    window.remove_observer(&writes);
    // The steps after the last clear leave the list alone, so no Options section may remain in the
    // preview.
    EXPECT_EQ(window.edit_box(preview_box).text().find("Options:"), std::string::npos);
}

}  // namespace
