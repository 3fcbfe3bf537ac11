// Pictures of the mob pages 掉落物 and 伤害调整 with entries in their lists, the chance label and
// the drop list as the user works them through the widgets, and captions that fit in every state.

#include "gui_support.h"
#include "list_widgets.h"
#include "program_fixture.h"

#include "editor/drop_kinds.h"
#include "mob_editor/drop_damage_names.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mm::test {
namespace {

namespace n = mob_editor::drop_damage_names;

// Fills the two pages through the ui controls' user_ methods, then looks at the result from both
// sides: pictures and caption widths on the Qt view, and list contents on widgets and model. The
// editor window exists only after open_editor_view has clicked the load button, so each test calls
// that first; fill_lists dereferences the window without a check. The last test goes the other way
// and types into the Qt widgets themselves, so it covers the path from widget to handler that
// fill_lists does not take.
class DropDamageOnScreen : public ProgramOnScreen {
protected:
    void fill_lists()
    {
        ui::Window& window = *program.editor_window();
        // The kind is chosen before its fields are typed, because each kind has its own set of
        // input boxes. Kind 8 is entered through id, name, amount and chance, kind 7 further down
        // through the command box.
        window.combo_box(n::drop_kind_combo).user_choose(8);
        window.edit_box(n::id_box).user_type("SWORD");
        window.edit_box(n::name_box).user_type("烈焰之剑");
        window.edit_box(n::amount_box).user_type("1-2");
        window.edit_box(n::chance_box).user_type("0.125");
        window.button(n::drop_add_button).user_click();
        window.combo_box(n::drop_kind_combo).user_choose(7);
        window.edit_box(n::command_box).user_type("give %p% diamond 1");
        window.button(n::drop_add_button).user_click();
        window.combo_box(n::damage_combo).user_choose(10);
        // The answer has to be queued before the click, since the add button's handler asks for
        // the value while the click is still being handled. One answer belongs to each add, here
        // 0.5 for entry 10 and 0 for entry 13.
        desktop.queue_answer("0.5");
        window.button(n::damage_add_button).user_click();
        window.combo_box(n::damage_combo).user_choose(13);
        desktop.queue_answer("0");
        window.button(n::damage_add_button).user_click();
    }
};

TEST_F(DropDamageOnScreen, PagesWithEntriesScreenshots)
{
    qt_front::WindowView& editor = open_editor_view();
    fill_lists();
    const auto saved = save_page_screenshots(editor, n::mob_pages.text(), "mob_drops_damage");
    // Stops the test here if too few pages were saved, because the loop below uses the page
    // numbers as indexes into the result.
    ASSERT_GT(saved.size(), static_cast<std::size_t>(n::damage_page));
    for (int page : {n::drops_page, n::damage_page})
        EXPECT_FALSE(QImage(QString::fromStdString(saved[static_cast<std::size_t>(page)].string())).isNull());

    // Every drop kind's set of input boxes, each in its own picture.
    program.editor_window()->page_control(n::mob_pages).set_current(n::drops_page);
    // The kind number goes into the file name, so kind 7 gives mob_drops_kind_7.png and no picture
    // overwrites another.
    for (int kind : {0, 1, 7, 8, 11}) {
        program.editor_window()->combo_box(n::drop_kind_combo).user_choose(kind);
        const auto shot = save_screenshot(editor, "mob_drops_kind_" + std::to_string(kind) + ".png");
        EXPECT_FALSE(QImage(QString::fromStdString(shot.string())).isNull());
    }
}

TEST_F(DropDamageOnScreen, CaptionsFitForEveryDropKind)
{
    qt_front::WindowView& editor = open_editor_view();
    fill_lists();
    program.editor_window()->page_control(n::mob_pages).set_current(n::drops_page);
    show_and_settle(editor);
    // The damage page is measured once with its two entries; the drops page is measured inside the
    // loop, as its boxes change with the kind.
    expect_captions_fit(editor, controls_on_page(n::mob_pages.text(), n::damage_page));
    // The bound comes from the table of kinds, so a kind added there is measured without a change
    // here.
    for (int kind = 0; kind < static_cast<int>(editor::drop_kinds.size()); ++kind) {
        SCOPED_TRACE(kind);
        program.editor_window()->combo_box(n::drop_kind_combo).user_choose(kind);
        show_and_settle(editor);
        expect_captions_fit(editor, controls_on_page(n::mob_pages.text(), n::drops_page));
    }
}

// The user's typing and clicks on the widgets reach the handlers, and the widgets show the result.
TEST_F(DropDamageOnScreen, WidgetsFollowTheUsersDrops)
{
    qt_front::WindowView& editor = open_editor_view();
    program.editor_window()->page_control(n::mob_pages).set_current(n::drops_page);
    show_and_settle(editor);

    auto* chance = editor.widget_as<QLineEdit>(n::chance_box.text());
    auto* label = editor.widget_as<QLabel>(n::chance_label.text());
    auto* amount = editor.widget_as<QLineEdit>(n::amount_box.text());
    auto* view = editor.widget_as<QTableView>(n::drops_view.text());
    auto* add = editor.widget_as<QPushButton>(n::drop_add_button.text());
    // A missing widget ends the test here, before the key clicks and reads below would dereference
    // a null pointer.
    ASSERT_TRUE(chance && label && amount && view && add);

    QTest::keyClicks(amount, "3");
    QTest::keyClicks(chance, "0.2");
    EXPECT_EQ(label->text().toStdString(), "几率:  20%");
    // Key clicks add to what the box already holds: 0.2 followed by 5 reads 0.25, so the label
    // goes from 20% to 25% before anything is added to the list.
    QTest::keyClicks(chance, "5");
    EXPECT_EQ(label->text().toStdString(), "几率:  25%");
    add->click();
    // An assertion and not an expectation, because the cell reads below need row 0 to exist.
    ASSERT_EQ(shown_rows(*view), 1);
    EXPECT_EQ(shown_text(*view, 0, 0).toStdString(), "给予插件 SkillAPI 的经验");
    EXPECT_EQ(shown_text(*view, 0, 4).toStdString(), "3");
    EXPECT_EQ(shown_text(*view, 0, 5).toStdString(), "0.25");
    // The table is read from its widget, the YAML list from the model. Both must carry the same
    // drop: amount 3 and chance 0.25, with the kind's caption at the end of the YAML line.
    const ui::ListBox& yaml = program.editor_window()->list_box(n::drops_yaml_list);
    ASSERT_EQ(yaml.count(), 1);
    EXPECT_EQ(yaml.item(0), "  - skillapi-exp 3 0.25  #[给予插件 SkillAPI 的经验]***");

    editor.widget_as<QPushButton>(n::drop_clear_button.text())->click();
    EXPECT_EQ(shown_rows(*view), 0);
}

}  // namespace
}  // namespace mm::test
