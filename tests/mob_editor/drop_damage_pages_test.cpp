/*
 * Drives the drops page and the damage modifier page of the mob editor and checks their layout,
 * their start state and what their buttons do. Each test opens its own editor window through the
 * fixture, types and clicks in it, and reads the result from the lists and the preview box. Both
 * sections keep a visible list and a hidden yaml list that have to change together, which is why
 * the tests look at both after adding, deleting or clearing. Adding a modifier asks for its value
 * in an input box, so its reply has to be queued before the click.
 */
#include "mob_editor/mob_drops_damage_pages.h"

#include "editor/drop_kinds.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/mob_names.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mm::test::ProgramFixture;
using mm::ui::Control;
using mm::ui::ControlKind;
using mm::ui::Window;
namespace names = mm::mob_editor::drop_damage_names;
namespace mob = mm::mob_editor;
using Names = std::initializer_list<mm::ui::AnyName>;

class DropDamagePages : public ::testing::Test {
protected:
    DropDamagePages()
        : window(fixture.open_editor())
    {
    }

    std::vector<std::string> drop_lines() const { return mm::test::items_of(window.list_box(names::drops_yaml_list)); }
    // One inner vector per row, with the cells in column order: 0 drop kind, 1 command, 2 item
    // type, 3 item name, 4 amount, 5 chance.
    std::vector<std::vector<std::string>> drop_rows() const { return mm::test::rows_of(window.list_view(names::drops_view)); }
    std::vector<std::string> damage_display() const { return mm::test::items_of(window.list_box(names::damage_display_list)); }
    std::vector<std::string> damage_yaml() const { return mm::test::items_of(window.list_box(names::damage_yaml_list)); }
    const std::string& preview() const { return window.edit_box(mob::mob_names::preview_box).text(); }

    // Takes the kind as a position in the combo, which is also its index in drop_kinds. The name,
    // id and command boxes stay as they are, so for a kind that needs one of them the test has to
    // fill it first, or no drop is added.
    void add_drop(int kind, std::string amount, std::string chance)
    {
        window.combo_box(names::drop_kind_combo).user_choose(kind);
        window.edit_box(names::amount_box).user_type(std::move(amount));
        window.edit_box(names::chance_box).user_type(std::move(chance));
        window.button(names::drop_add_button).user_click();
    }

    // The controls of one page of the mob page control, the page's own and those inside them.
    std::vector<const Control*> page_controls(int page) const
    {
        // The number of the page is read from the direct child of the page control, so for each
        // control the loop climbs to that ancestor but collects the control itself. Hidden
        // controls are collected too; a caller that wants only visible ones has to filter.
        const Control& pages = window.control(names::mob_pages);
        std::vector<const Control*> out;
        for (const auto& control : window.controls()) {
            const Control* c = control.get();
            while (c->parent() && c->parent() != &pages)
                c = c->parent();
            // A control whose chain of parents never meets the page control ends here with no
            // parent and is left out.
            if (c->parent() == &pages && c->page() == page)
                out.push_back(control.get());
        }
        return out;
    }

    // Has to be declared before window, which is bound to the editor that this object opens.
    ProgramFixture fixture;
    Window& window;
};

TEST_F(DropDamagePages, EveryNameTheCodeUsesExistsWithItsKind)
{
    // Covers what is entered in all_names, so a new control name has to be added to that table to
    // be checked.
    mm::test::expect_names_exist(window, names::all_names);
}

TEST_F(DropDamagePages, CombosHoldTheTableLabels)
{
    // The expected items are built from the table in its order, because the tests and the page
    // treat a combo position as an index into drop_kinds.
    std::vector<std::string> drop_items;
    for (const mm::editor::DropKind& kind : mm::editor::drop_kinds)
        drop_items.emplace_back(kind.combo_item);
    EXPECT_EQ(mm::test::items_of(window.combo_box(names::drop_kind_combo)), drop_items);

    std::vector<std::string> cause_items;
    for (const mob::DamageCause& cause : mob::damage_causes)
        cause_items.emplace_back(cause.label);
    EXPECT_EQ(mm::test::items_of(window.combo_box(names::damage_combo)), cause_items);
}

TEST_F(DropDamagePages, CaptionsAndPlacesOfTheControls)
{
    struct Case {
        mm::ui::AnyName control;
        mm::ui::AnyName parent;
        std::string_view caption;
    };
    // The middle entry is the direct parent: an input box lies in its group box, and the group box
    // lies on the page control. The chance label already shows 0% before anything is typed.
    const Case cases[] = {
        {names::drop_kind_combo, names::drop_kind_group, ""},
        {names::amount_box, names::amount_group, ""},
        {names::chance_box, names::chance_group, ""},
        {names::chance_label, names::chance_group, "几率:  0%"},
        {names::name_box, names::name_group, ""},
        {names::id_box, names::id_group, ""},
        {names::command_box, names::command_group, ""},
        {names::drops_view, names::drops_group, ""},
        {names::amount_group, names::mob_pages, "数量"},
        {names::chance_group, names::mob_pages, "几率"},
        {names::name_group, names::mob_pages, "物品名[内部名][实体名]"},
        {names::id_group, names::mob_pages, "物品类型[物品ID][命名空间]"},
        {names::command_group, names::mob_pages, "指令"},
        {names::drop_add_button, names::mob_pages, "添加"},
        {names::drop_delete_button, names::mob_pages, "删除"},
        {names::drop_clear_button, names::mob_pages, "清空"},
        {names::damage_group, names::mob_pages, "伤害调整"},
        {names::damage_combo, names::damage_group, ""},
        {names::damage_add_button, names::damage_group, "添加"},
        {names::damage_delete_button, names::damage_group, "删除"},
        {names::damage_clear_button, names::damage_group, "清空"},
        {names::damage_tip_label, names::damage_group, "提示"},
        {names::damage_display_list, names::damage_group, ""},
        {names::damage_yaml_list, names::damage_group, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control.text));
        EXPECT_EQ(window.control(c.control).parent(), &window.control(c.parent));
        EXPECT_EQ(window.control(c.control).caption(), c.caption);
    }
    const auto& view = window.list_view(names::drops_view);
    // DeleteKeepsRowsAndLinesInStep reads cells by number, so moving a column here means changing
    // the indices there.
    EXPECT_EQ(view.columns(),
              (std::vector<std::string> {"掉落类型", "指令", "物品类型[物品ID]", "物品名[内部名]", "数量", "几率"}));
    EXPECT_EQ(view.column_widths(), (std::vector<int> {192, 200, 150, 150, 50, 50}));
    EXPECT_EQ(window.control(names::drops_yaml_list).page(), names::drops_page);
    EXPECT_EQ(window.control(names::damage_group).page(), names::damage_page);
    EXPECT_EQ(window.page_control(names::mob_pages).pages()[names::drops_page], "掉落物");
    EXPECT_EQ(window.page_control(names::mob_pages).pages()[names::damage_page], "伤害调整");
}

TEST_F(DropDamagePages, StartState)
{
    EXPECT_EQ(window.combo_box(names::drop_kind_combo).selected(), 0);
    EXPECT_EQ(window.combo_box(names::damage_combo).selected(), 0);
    for (mm::ui::EditBoxName shown : {names::amount_box, names::chance_box})
        EXPECT_TRUE(window.control(shown).visible()) << shown.text();
    // The braced list is given the type Names because edit boxes and list boxes have different
    // name types and need AnyName in common.
    for (mm::ui::AnyName hidden : Names {names::name_box, names::id_box, names::command_box, names::drops_yaml_list,
                                         names::damage_yaml_list})
        EXPECT_FALSE(window.control(hidden).visible()) << hidden.text;
    // Only the boxes inside are hidden for a kind that does not need them; the group boxes around
    // them stay visible.
    for (mm::ui::GroupBoxName group :
         {names::amount_group, names::chance_group, names::name_group, names::id_group, names::command_group})
        EXPECT_TRUE(window.control(group).visible()) << group.text();
    EXPECT_TRUE(drop_rows().empty());
    EXPECT_TRUE(drop_lines().empty());
    EXPECT_TRUE(damage_display().empty());
    EXPECT_TRUE(damage_yaml().empty());
}

// Every control of the two pages lies inside its parent, and no two shown side by side overlap,
// whichever drop kind shows its boxes.
TEST_F(DropDamagePages, ControlsFitTheirParentWithoutOverlapping)
{
    // An ASSERT inside this lambda leaves only the lambda, so the test still goes on to the next
    // page or drop kind.
    auto check_page = [&](int page) {
        std::vector<const Control*> controls = page_controls(page);
        // Keeps the loops from passing on an empty or nearly empty list, as would happen with a
        // wrong page number.
        ASSERT_GE(controls.size(), 7u);
        for (const Control* c : controls) {
            const auto& g = c->geometry();
            const auto& p = c->parent()->geometry();
            // Direct children of the page control are held to fixed limits of 785 by 455 instead
            // of the size of the page control itself. Deeper controls are held to the size of
            // their parent.
            bool on_pages = c->parent()->kind() == ControlKind::PageControl;
            EXPECT_GE(g.left, 0) << c->name();
            EXPECT_GE(g.top, 0) << c->name();
            EXPECT_LE(g.left + g.width, on_pages ? 785 : p.width) << c->name();
            EXPECT_LE(g.top + g.height, on_pages ? 455 : p.height) << c->name();
            for (const Control* o : controls) {
                // Positions count from the parent, so only controls with the same parent and page
                // can be compared. Hidden ones are skipped, since they may share a place with a
                // visible control.
                if (o == c || !c->visible() || !o->visible() || o->parent() != c->parent() || o->page() != c->page())
                    continue;
                const auto& h = o->geometry();
                // Touching edges count as apart: a control at left 10 with width 20 ends at 30,
                // and a neighbour starting at 30 passes.
                bool apart = g.left + g.width <= h.left || h.left + h.width <= g.left || g.top + g.height <= h.top || h.top + h.height <= g.top;
                EXPECT_TRUE(apart) << c->name() << " overlaps " << o->name();
            }
        }
    };
    check_page(names::damage_page);
    // The choice of the kind changes which boxes are visible, so the drops page is checked once
    // per kind, while a single check does for the damage page.
    for (int kind = 0; kind < static_cast<int>(mm::editor::drop_kinds.size()); ++kind) {
        SCOPED_TRACE(kind);
        window.combo_box(names::drop_kind_combo).user_choose(kind);
        check_page(names::drops_page);
    }
}

TEST_F(DropDamagePages, ChoosingAKindShowsItsBoxesAndKeepsHiddenText)
{
    for (int kind = 0; kind < static_cast<int>(mm::editor::drop_kinds.size()); ++kind) {
        SCOPED_TRACE(kind);
        window.combo_box(names::drop_kind_combo).user_choose(kind);
        // Compares for equality, so a box that is needed but hidden fails just as one that is
        // shown without need.
        for (const auto& [input, box] : names::drop_input_boxes)
            EXPECT_EQ(window.control(box).visible(), mm::editor::drop_kind_needs(mm::editor::drop_kinds[static_cast<std::size_t>(kind)], input)) << box;
    }
    // Kind 7 shows the command box and kind 0 hides it again; the typed text has to outlast that.
    window.combo_box(names::drop_kind_combo).user_choose(7);
    window.edit_box(names::command_box).user_type("say hi");
    window.combo_box(names::drop_kind_combo).user_choose(0);
    EXPECT_EQ(window.edit_box(names::command_box).text(), "say hi");

    // A selection outside the table (as a reader may leave it) changes nothing.
    window.combo_box(names::drop_kind_combo).user_choose(-1);
    // The boxes stay as kind 0 left them: amount shown, command hidden.
    EXPECT_TRUE(window.control(names::amount_box).visible());
    EXPECT_FALSE(window.control(names::command_box).visible());
}

TEST_F(DropDamagePages, EveryListActionRebuildsThePreviewEvenWhenNothingChanges)
{
    window.edit_box(mob::mob_names::preview_box).set_text("");
    EXPECT_TRUE(preview().empty());
    // The chance is filled but the amount is not, so in the first action below the empty amount is
    // what stops the add.
    window.edit_box(names::chance_box).user_type("0.5");
    window.combo_box(names::drop_kind_combo).user_choose(3);
    EXPECT_TRUE(preview().empty()) << "the chance label and the kind choice rebuild nothing";

    // Only AddModifierCancelled opens an input box, so one cancelled reply is enough. The check
    // for pending answers at the end proves that it was used.
    fixture.desktop.queue_answer(std::nullopt);
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"AddWithEmptyAmount", [&] { window.button(names::drop_add_button).user_click(); }},
        {"DeleteDropWithoutSelection", [&] { window.button(names::drop_delete_button).user_click(); }},
        {"ClearEmptyDrops", [&] { window.button(names::drop_clear_button).user_click(); }},
        {"AddModifierCancelled", [&] { window.button(names::damage_add_button).user_click(); }},
        {"DeleteModifierWithoutSelection", [&] { window.button(names::damage_delete_button).user_click(); }},
        {"ClearEmptyModifiers", [&] { window.button(names::damage_clear_button).user_click(); }},
    };
    for (const auto& [name, action] : actions) {
        SCOPED_TRACE(name);
        // Blanked before each action, so the text found afterwards belongs to that action.
        window.edit_box(mob::mob_names::preview_box).set_text("");
        action();
        // rfind with position 0 looks only at the start of the text, so a result of 0 means that
        // the text begins with this header.
        EXPECT_EQ(preview().rfind("#**Mythicmobs生物实体生成**", 0), 0u);
        // A section without entries must not leave its heading behind, and the same holds for the
        // modifiers in the next check.
        EXPECT_EQ(preview().find("Drops:"), std::string::npos);
        EXPECT_EQ(preview().find("DamageModifiers:"), std::string::npos);
    }
    EXPECT_TRUE(drop_lines().empty());
    EXPECT_TRUE(damage_yaml().empty());
    EXPECT_EQ(fixture.desktop.pending_answers(), 0u);
}

TEST_F(DropDamagePages, DeleteKeepsRowsAndLinesInStep)
{
    // Kind, amount and chance differ in all three drops, so a row paired with the wrong line
    // cannot pass by accident.
    add_drop(3, "1", "0.1");
    add_drop(4, "2", "0.2");
    add_drop(0, "3", "0.3");
    // The middle row is deleted because it leaves a neighbour on both sides; removing a different
    // index from one of the lists would then show.
    window.list_view(names::drops_view).user_select(1);
    window.button(names::drop_delete_button).user_click();
    // The sizes are asserted first because the loop reads both lists with the same index.
    ASSERT_EQ(drop_rows().size(), 2u);
    ASSERT_EQ(drop_lines().size(), 2u);
    for (std::size_t i = 0; i < drop_rows().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(drop_lines()[i].find(drop_rows()[i][0]), std::string::npos);
        // For the first row this looks for the amount 1 and the chance 0.1, one blank apart,
        // followed by two blanks and the start of the trailing comment.
        EXPECT_NE(drop_lines()[i].find(" " + drop_rows()[i][4] + " " + drop_rows()[i][5] + "  #["), std::string::npos);
    }
    // The drop added last, of kind 0, has moved up from row 2 to row 1.
    EXPECT_EQ(drop_rows()[1][0], "给予插件 SkillAPI 的经验");
}

// Each clear button empties both lists of its section; the inputs stay.
TEST_F(DropDamagePages, ClearButtonsEmptyBothListsOfTheirSection)
{
    // Kind 5 needs a name, and the name box is still empty, so this add is refused. The second one
    // after typing gem succeeds, which is why a single line is expected below.
    add_drop(5, "1", "1");
    window.edit_box(names::name_box).user_type("gem");
    add_drop(5, "1", "1");
    // The value for the modifier; without a queued reply the click below would have nothing to
    // answer its input box with.
    fixture.desktop.queue_answer("2");
    window.button(names::damage_add_button).user_click();
    ASSERT_EQ(drop_lines().size(), 1u);
    ASSERT_EQ(damage_yaml().size(), 1u);

    window.button(names::drop_clear_button).user_click();
    EXPECT_TRUE(drop_rows().empty());
    EXPECT_TRUE(drop_lines().empty());
    // The modifier has to survive the clearing of the drops, which shows that the two sections are
    // cleared apart.
    EXPECT_EQ(damage_yaml().size(), 1u);
    // Clearing removes entries, not input, so the next drop can be added from the same text.
    EXPECT_EQ(window.edit_box(names::name_box).text(), "gem");

    window.button(names::damage_clear_button).user_click();
    EXPECT_TRUE(damage_display().empty());
    EXPECT_TRUE(damage_yaml().empty());
}

TEST_F(DropDamagePages, ModifierAsksWithTheCauseLabelAndProposesOne)
{
    // Position 13 is the cause with the key FIRE_TICK. Its label appears in the prompt, in the
    // display line and in the comment of the yaml line.
    window.combo_box(names::damage_combo).user_choose(13);
    fixture.desktop.queue_answer("1");
    window.button(names::damage_add_button).user_click();
    ASSERT_EQ(fixture.desktop.prompts.size(), 1u);
    EXPECT_EQ(fixture.desktop.prompts[0].prompt, "火焰燃烧造成的伤害\r\n默认：1");
    EXPECT_EQ(fixture.desktop.prompts[0].initial, "1");
    // The blank at the end is part of the display line and has to be kept.
    EXPECT_EQ(damage_display(), (std::vector<std::string> {"[火焰燃烧造成的伤害] [数值: 1] "}));
    // The yaml line carries the key and the typed value, then two blanks and a comment with the
    // section name and the label.
    EXPECT_EQ(damage_yaml(), (std::vector<std::string> {"  - FIRE_TICK 1  #[[伤害调整]火焰燃烧造成的伤害]***"}));

    // No cause chosen: no input box, nothing added.
    window.combo_box(names::damage_combo).set_selected(-1);
    window.button(names::damage_add_button).user_click();
    // Still the one prompt and the one line from the first click.
    EXPECT_EQ(fixture.desktop.prompts.size(), 1u);
    EXPECT_EQ(damage_yaml().size(), 1u);
}

TEST_F(DropDamagePages, HoverTipsOfAmountAndChance)
{
    // A reference to the live control, so tips set by the hovering below are seen through it.
    const auto& tips = window.balloon_tip(names::balloon_tip);
    // Tips appear only on hovering; before that the control has none to give.
    EXPECT_FALSE(tips.tip_for(names::amount_box.text()).has_value());
    window.control(names::amount_box).user_hover();
    window.control(names::chance_box).user_hover();
    // Asserted because the checks below dereference the optional.
    ASSERT_TRUE(tips.tip_for(names::amount_box.text()).has_value());
    ASSERT_TRUE(tips.tip_for(names::chance_box.text()).has_value());
    // Only the first line of the amount tip is fixed here, while the chance tip is compared as a
    // whole.
    EXPECT_EQ(tips.tip_for(names::amount_box.text())->rfind("[掉落物数量,支持范围值,格式为: 1-3 ]\r\n", 0), 0u);
    EXPECT_EQ(*tips.tip_for(names::chance_box.text()),
              "[值必须在0到1之间]\r\n[必须位于数量后方[也就是必须填写数量]]\r\n[所有掉落类型都支持几率]\r\n[默认值为1]\r\n[1 = 100%]");
}

}  // namespace
