// Pictures of the mob option pages 特定实体 and 特定组选项, and checks that their captions and
// combo items fit and that nothing overlaps, whichever kind, group or option is chosen.

#include "gui_support.h"
#include "program_fixture.h"

#include "mob_editor/general_option_names.h"
#include "mob_editor/specific_option_names.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mm::test {
namespace {

namespace n = mob_editor::specific_option_names;
namespace options = mob_editor::general_option_names;

// Walks the option pages through the ui model and checks them in two ways: captions against the Qt
// view, and positions by arithmetic on the model's geometry. page_controls picks the controls that
// both checks work on, and expect_apart does the arithmetic for whatever is visible at that
// moment. A choice therefore has to be made, and the view settled, before the checks are called.
// The editor must have been opened first, because editor() dereferences the window directly.
class SpecificOptionsOnScreen : public ProgramOnScreen {
protected:
    ui::Window& editor() { return *program.editor_window(); }

    // The controls on the pages 特定实体 (1) and 特定组选项 (2).
    std::vector<const ui::Control*> page_controls()
    {
        std::vector<const ui::Control*> out;
        for (const auto& [control, page] : controls_on_pages(options::options_pages.text())) {
            // The page is that of the ancestor lying directly on the page control, so controls
            // nested deeper are kept or dropped together with their page. Page 0 is left out.
            if (page >= 1)
                out.push_back(control);
        }
        return out;
    }

    // Shown siblings neither overlap nor leave their parent; a page offers about 772 x 143.
    void expect_apart()
    {
        const std::vector<const ui::Control*> controls = page_controls();
        for (const ui::Control* control : controls) {
            // Hidden controls are skipped here and again as partners below, so fields that take
            // turns in the same place do not count as overlapping.
            if (!control->visible())
                continue;
            const ui::Geometry& g = control->geometry();
            const bool on_pages = control->parent()->name() == options::options_pages.text();
            // A control directly on the page control has less room than that control's full size,
            // so 13 is taken off the width and 37 off the height: 785 x 180 leaves 772 x 143.
            // Inside any other parent the full size counts.
            const int width = on_pages ? control->parent()->geometry().width - 13 : control->parent()->geometry().width;
            const int height = on_pages ? control->parent()->geometry().height - 37 : control->parent()->geometry().height;
            EXPECT_GE(g.left, 0) << control->name();
            EXPECT_GE(g.top, 0) << control->name();
            EXPECT_LE(g.left + g.width, width) << control->name();
            EXPECT_LE(g.top + g.height, height) << control->name();
            for (const ui::Control* other : controls) {
                // Coordinates are relative to the parent and each page starts again at its own
                // corner, so only siblings on the same page can be compared.
                if (other == control || !other->visible() || other->parent() != control->parent() || other->page() != control->page())
                    continue;
                const ui::Geometry& o = other->geometry();
                // One clear side is enough, and touching edges count as apart: a control at left
                // 10 with width 90 ends at 100, and a neighbour starting at 100 passes.
                const bool apart = g.left + g.width <= o.left || o.left + o.width <= g.left || g.top + g.height <= o.top || o.top + o.height <= g.top;
                EXPECT_TRUE(apart) << control->name() << " / " << other->name();
            }
        }
    }
};

TEST_F(SpecificOptionsOnScreen, OptionPagesScreenshots)
{
    qt_front::WindowView& view = open_editor_view();
    // The outer page control is switched first, since the option pages' own page control is a
    // separate one with its own current page.
    editor().page_control("生物实体高级选择夹").user_choose(1);
    const auto saved = save_page_screenshots(view, options::options_pages.text(), "mob_options_page");
    // Pages 0, 1 and 2, so page 0 is pictured here although page_controls leaves it out.
    ASSERT_EQ(saved.size(), 3U);
    for (const auto& path : saved)
        EXPECT_FALSE(QImage(QString::fromStdString(path.string())).isNull()) << path.string();

    // The pose with both inputs, and the dyeable group's colours.
    editor().page_control(options::options_pages).user_choose(1);
    // The option is chosen before its value is typed, and the picture is taken after the add, so
    // it shows the page with the entry made.
    editor().combo_box(n::option_combo).user_choose(14);
    editor().edit_box(n::value_box).user_type("0,50,0");
    editor().button(n::add_button).user_click();
    EXPECT_FALSE(QImage(QString::fromStdString(save_screenshot(view, "mob_options_page_01_pose.png").string())).isNull());
    editor().page_control(options::options_pages).user_choose(2);
    editor().combo_box(n::group_combo).user_choose(1);
    EXPECT_FALSE(QImage(QString::fromStdString(save_screenshot(view, "mob_options_page_02_colours.png").string())).isNull());
}

TEST_F(SpecificOptionsOnScreen, TextsFitAndNothingOverlapsForEveryChoice)
{
    qt_front::WindowView& view = open_editor_view();
    // Both pages work alike: an owner combo, kind or group, decides what its option combo offers.
    // Pairing the names lets one loop cover both.
    for (auto [owner_combo, option_combo] : {std::pair {n::kind_combo.text(), n::option_combo.text()},
                                             std::pair {n::group_combo.text(), n::group_option_combo.text()}}) {
        ui::ComboBox& owners = editor().combo_box(owner_combo);
        for (int owner = 0; owner < owners.count(); ++owner) {
            SCOPED_TRACE(owners.item(owner));
            owners.user_choose(owner);
            ui::ComboBox& choices = editor().combo_box(option_combo);
            // The count is read after the owner has been chosen, because the options belong to
            // that owner; a count taken earlier could be that of the previous one.
            for (int option = 0; option < choices.count(); ++option) {
                SCOPED_TRACE(choices.item(option));
                choices.user_choose(option);
                // Settling comes after both choices, so the captions are measured on the widgets
                // as they stand for this pair. The two traces above name the owner and the option
                // in a failure message.
                show_and_settle(view);
                expect_captions_fit(view, page_controls());
                expect_apart();
            }
        }
    }
}

}  // namespace
}  // namespace mm::test
