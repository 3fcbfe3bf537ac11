// Pictures of the mob pages AI自定义实体的行动 and AI自定义实体的目标选择 with goals and targets added
// through the widgets, and captions and combo items that fit their widgets.

#include "gui_support.h"
#include "list_widgets.h"
#include "program_fixture.h"

#include "mob_editor/ai_names.h"

#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mm::test {
namespace {

namespace n = mob_editor::ai_names;

class AiPagesOnScreen : public ProgramOnScreen {
protected:
    void choose(qt_front::WindowView& view, ui::ComboBoxName combo, int index)
    {
        // A user's choice reaches the model as the widget's activated signal.
        QComboBox* widget = view.widget_as<QComboBox>(combo.text());
        widget->setCurrentIndex(index);
        emit widget->activated(index);
    }

    void click(qt_front::WindowView& view, ui::ButtonName button)
    {
        view.widget_as<QPushButton>(button.text())->click();
    }

    // A goal of each shape and a few targets, added by clicking the widgets.
    void fill_lists(qt_front::WindowView& view)
    {
        click(view, n::goal_all_entities_add);
        choose(view, n::goal_creatures_combo, 7);
        for (const char* reply : {"16", "1.2", "1"})
            desktop.queue_answer(reply);
        click(view, n::goal_creatures_add);
        choose(view, n::goal_creatures_combo, 21);
        desktop.queue_answer("x1,y1,z1;x2,y2,z2;x3,y3,z3;");
        click(view, n::goal_creatures_add);
        choose(view, n::goal_ranged_combo, 0);
        for (const char* reply : {"1", "60", "20", "15"})
            desktop.queue_answer(reply);
        click(view, n::goal_ranged_add);
        click(view, n::goal_creepers_add);

        choose(view, n::target_all_entities_combo, 3);
        click(view, n::target_all_entities_add);
        choose(view, n::target_faction_combo, 3);
        desktop.queue_answer("阵营名");
        click(view, n::target_faction_add);
        click(view, n::target_tamed_add);
    }
};

TEST_F(AiPagesOnScreen, PagesWithEntriesScreenshots)
{
    qt_front::WindowView& editor = open_editor_view();
    fill_lists(editor);
    EXPECT_EQ(desktop.pending_answers(), 0u);
    EXPECT_EQ(shown_rows(*editor.widget_as<QListView>(n::goal_display_list.text())), 5);
    EXPECT_EQ(shown_rows(*editor.widget_as<QListView>(n::target_display_list.text())), 3);
    EXPECT_EQ(shown_text(*editor.widget_as<QListView>(n::goal_display_list.text()), 1).toStdString(),
              "[躲避玩家] [目标离生物本身的距离: 16] [逃跑的速度: 1.2] [安全速度: 1]  [仅限生物可用]");

    const auto saved = save_page_screenshots(editor, n::mob_pages.text(), "mob_ai");
    ASSERT_GT(saved.size(), static_cast<std::size_t>(n::target_page));
    for (int page : {n::goal_page, n::target_page})
        EXPECT_FALSE(QImage(QString::fromStdString(saved[static_cast<std::size_t>(page)].string())).isNull());
}

// A caption or combo item wider than its widget would be cut off on screen.
TEST_F(AiPagesOnScreen, CaptionsAndItemsFitTheirWidgets)
{
    qt_front::WindowView& editor = open_editor_view();
    show_and_settle(editor);
    for (int page : {n::goal_page, n::target_page}) {
        SCOPED_TRACE(page);
        const auto controls = controls_on_page(n::mob_pages.text(), page);
        EXPECT_GE(controls.size(), 15u);
        expect_captions_fit(editor, controls);
    }
}

}  // namespace
}  // namespace mm::test
