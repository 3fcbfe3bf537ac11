// Pictures of the item pages, and checks that their captions and texts fit the widgets.

#include "gui_support.h"
#include "program_fixture.h"

#include "item_editor/item_names.h"
#include "shell/program.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>

namespace mm::test {
namespace {

namespace n = item_editor::item_names;

class ItemPagesOnScreen : public ProgramOnScreen {
protected:
    qt_front::WindowView& open_editor()
    {
        start_view().widget_as<QPushButton>(shell::start_names::load_button)->click();
        return view_of(program.editor_window());
    }

    // The controls that lie on the item pages.
    std::vector<const ui::Control*> item_controls() const
    {
        std::vector<const ui::Control*> out;
        const ui::Control& pages = program.editor_window()->control(n::item_pages);
        for (const auto& control : program.editor_window()->controls()) {
            for (const ui::Control* p = control->parent(); p; p = p->parent()) {
                if (p == &pages) {
                    out.push_back(control.get());
                    break;
                }
            }
        }
        return out;
    }
};

TEST_F(ItemPagesOnScreen, ItemPagesScreenshots)
{
    qt_front::WindowView& editor = open_editor();
    const auto saved = save_page_screenshots(editor, n::item_pages, "item_page");
    ASSERT_EQ(saved.size(), 6U);
    const auto slot_pages = save_page_screenshots(editor, n::attribute_display_pages, "item_attribute_slot");
    ASSERT_EQ(slot_pages.size(), 7U);
    for (const auto& path : saved)
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1212, 557)) << path.string();
}

// A caption wider than its widget would be cut off on screen.
TEST_F(ItemPagesOnScreen, CaptionsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor();
    show_and_settle(editor);
    for (const ui::Control* control : item_controls()) {
        QWidget* widget = editor.widget_for(control->name());
        if (!widget || !control->visible())
            continue;
        const QFontMetrics metrics(widget->font());
        int needed = 0;
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            needed = metrics.horizontalAdvance(group->title()) + 16;
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            needed = button->sizeHint().width();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            needed = metrics.horizontalAdvance(label->text());
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                needed = std::max(needed, metrics.horizontalAdvance(combo->itemText(i)) + 30);
        }
        EXPECT_LE(needed, widget->width()) << control->name();
    }
}

}  // namespace
}  // namespace mm::test
