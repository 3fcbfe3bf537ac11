// Pictures of the mob pages, and checks that their captions fit and nothing overlaps.

#include "gui_support.h"
#include "program_fixture.h"

#include "mob_editor/mob_names.h"
#include "shell/program.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mm::test {
namespace {

namespace n = mob_editor::mob_names;

class MobPagesOnScreen : public ProgramOnScreen {
protected:
    qt_front::WindowView& open_editor()
    {
        start_view().widget_as<QPushButton>(shell::start_names::load_button)->click();
        return view_of(program.editor_window());
    }

    // The controls on the mob pages, with the page of the mob page control each lies on.
    std::vector<std::pair<const ui::Control*, int>> mob_controls() const
    {
        std::vector<std::pair<const ui::Control*, int>> out;
        const ui::Control& pages = program.editor_window()->control(n::mob_pages);
        for (const auto& control : program.editor_window()->controls()) {
            const ui::Control* top = control.get();
            while (top->parent() && top->parent() != &pages)
                top = top->parent();
            if (top->parent() == &pages)
                out.emplace_back(control.get(), top->page());
        }
        return out;
    }
};

TEST_F(MobPagesOnScreen, MobPagesScreenshots)
{
    qt_front::WindowView& editor = open_editor();
    const auto saved = save_page_screenshots(editor, n::mob_pages, "mob_page");
    ASSERT_EQ(saved.size(), 11U);
    for (const auto& path : saved)
        EXPECT_EQ(QImage(QString::fromStdString(path.string())).size(), QSize(1212, 557)) << path.string();

    // The base page with the boss-bar fields shown and the disguise kind chosen.
    program.editor_window()->check_box(n::boss_bar_switch).user_click();
    program.editor_window()->radio_box(n::disguise_kind_radio).user_click();
    program.editor_window()->edit_box(n::name_box).user_type("火焰骷髅");
    const auto shown = save_screenshot(editor, "mob_page_00_boss_bar.png");
    EXPECT_FALSE(QImage(QString::fromStdString(shown.string())).isNull());
}

// A caption wider than its widget would be cut off on screen.
TEST_F(MobPagesOnScreen, CaptionsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor();
    program.editor_window()->check_box(n::boss_bar_switch).user_click();
    show_and_settle(editor);
    for (const auto& [control, page] : mob_controls()) {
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

// Shown siblings neither overlap nor leave their parent; a page offers about 790 x 460.
TEST_F(MobPagesOnScreen, ControlsStayInsideTheirParentsWithoutOverlap)
{
    open_editor();
    const ui::Window& window = *program.editor_window();
    window.check_box(n::boss_bar_switch).user_click();
    const auto controls = mob_controls();
    for (const auto& [control, page] : controls) {
        if (!control->visible())
            continue;
        const ui::Geometry& g = control->geometry();
        int width = 786;
        int height = 456;
        if (control->parent()->name() != n::mob_pages) {
            width = control->parent()->geometry().width;
            height = control->parent()->geometry().height;
        }
        EXPECT_GE(g.left, 0) << control->name();
        EXPECT_GE(g.top, 0) << control->name();
        EXPECT_LE(g.left + g.width, width) << control->name();
        EXPECT_LE(g.top + g.height, height) << control->name();
        for (const auto& [other, other_page] : controls) {
            if (other == control || !other->visible() || other->parent() != control->parent() || other_page != page)
                continue;
            const ui::Geometry& o = other->geometry();
            const bool apart = g.left + g.width <= o.left || o.left + o.width <= g.left || g.top + g.height <= o.top ||
                               o.top + o.height <= g.top;
            EXPECT_TRUE(apart) << control->name() << " / " << other->name();
        }
    }
}

}  // namespace
}  // namespace mm::test
