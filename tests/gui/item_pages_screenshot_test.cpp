// Pictures of the item pages, and checks that their captions and texts fit the widgets.

#include "gui_support.h"
#include "program_fixture.h"

#include "item_editor/item_names.h"
#include "shell/program.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mm::test {
namespace {

namespace n = item_editor::item_names;

using ItemPagesOnScreen = ProgramOnScreen;

// The two calls use different prefixes, so the second set of pictures does not overwrite the
// first. Only the first set is measured; the second is just counted. A picture that cannot be read
// back has an empty size and fails the comparison too.
TEST_F(ItemPagesOnScreen, ItemPagesScreenshots)
{
    qt_front::WindowView& editor = open_editor_view();
    const auto saved = save_page_screenshots(editor, n::item_pages.text(), "item_page");
    ASSERT_EQ(saved.size(), 6U);
    const auto slot_pages = save_page_screenshots(editor, n::attribute_display_pages.text(), "item_attribute_slot");
    ASSERT_EQ(slot_pages.size(), 7U);
    for (const auto& path : saved)
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1212, 557)) << path.string();
}

TEST_F(ItemPagesOnScreen, CaptionsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor_view();
    // Widths are compared with the widgets as laid out, so the view is shown first.
    show_and_settle(editor);
    expect_captions_fit(editor, controls_in(n::item_pages.text()));
}

}  // namespace
}  // namespace mm::test
