// The drop-table pages' handlers, driven the way a user works them.

#include "common/settings.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_pages.h"
#include "droptable_fixture.h"
#include "support/case_name.h"
#include "support/name_check.h"
#include "support/text_diff.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace mm::droptable_editor {
namespace {

namespace n = droptable_names;
using Items = std::vector<std::string>;
using Rows = std::vector<std::vector<std::string>>;

// Works as a mark because a rebuilt preview starts with droptable_header, even when every page is
// empty, so no rebuild can give this text back.
constexpr std::string_view sentinel = "not rebuilt";

// Tests here count on starting with empty pages: several compare the whole preview with the bare
// header or with the header and a single section, so anything left over from elsewhere would fail
// them.
class DroptablePagesTest : public DroptableFixture, public testing::Test {
protected:
    // Marks the preview so that a later rebuild shows.
    void mark_preview() { editor.edit_box(n::preview_box).set_text(std::string(sentinel)); }
    // Has a meaning only after mark_preview(): without the mark the preview differs from the
    // sentinel anyway and this returns true. It tells that a rebuild ran, not that its result is
    // right, so tests that care about the text compare preview() as well.
    bool rebuilt() const { return preview() != sentinel; }

    // Sets the inputs that all kinds share and stops before the add button, so a caller can still
    // fill the command, id or name box, or check visibility, before it clicks. Those three boxes
    // keep whatever they held.
    void fill_drop(int kind, std::string amount, std::string chance)
    {
        choose(n::drop_kind_combo, kind);
        type(n::drop_amount_box, std::move(amount));
        type(n::drop_chance_box, std::move(chance));
    }
};

// ---------------------------------------------------------------------------------------------
// 基础

TEST_F(DroptablePagesTest, EveryBaseBoxRebuildsOnChange)
{
    // The mark is set again for each field; with one mark before the loop, the first box's rebuild
    // would make all later boxes pass. Typing an empty text must count as a change too, even where
    // the box is already empty.
    for (const editor::FieldLine& field : droptable_base_fields) {
        mark_preview();
        type(field.box, "");
        EXPECT_TRUE(rebuilt()) << field.box;
    }
    // The loop left every base box empty, so the name line is all that may follow the header. The
    // name stands before the colon as the key itself, while its tag stays fixed.
    type(n::name_box, "宝箱");
    EXPECT_TEXT_EQ(std::string(droptable_header) + "宝箱:  #[掉落表内部名]***\r\n", preview());
}

TEST_F(DroptablePagesTest, PreviewButtonRebuilds)
{
    // With no field filled the preview could already be the bare header, and a dead button would
    // pass. The mark makes the header appear only if the click rebuilt it.
    mark_preview();
    click(n::preview_button);
    EXPECT_TEXT_EQ(std::string(droptable_header), preview());
}

// ---------------------------------------------------------------------------------------------
// Conditions: both pages behave alike.

struct ConditionPage {
    // One page's controls together with the two texts its YAML section is made of: key is the
    // mapping key and title the text inside the comment tags. A test written against these members
    // runs unchanged for both pages.
    const char* name;
    ui::EditBoxName box;
    ui::ListBoxName list;
    ui::ButtonName add;
    ui::ButtonName remove;
    ui::ButtonName clear;
    std::string_view key;
    std::string_view title;
};

class ConditionPages : public DroptablePagesTest, public testing::WithParamInterface<ConditionPage> {
protected:
    // May be bound while the fixture is being constructed, because gtest sets the parameter before
    // it creates the test object and keeps it alive until the test has ended.
    const ConditionPage& page = GetParam();

    // Typing replaces what the box held, so calls in a row add separate conditions even though the
    // box is not emptied by the add button.
    void add(std::string condition)
    {
        type(page.box, std::move(condition));
        click(page.add);
    }

    // Gives the whole expected preview when this list is the only thing filled. For {"a"} on the
    // caster page that is the header, "  Conditions:" with its tag, "  - a" with the same tag, and
    // a closing marker at column 0 whose title ends in 内容. Do not call it with an empty list: the
    // page then writes no section at all, not an empty one.
    std::string section(const Items& conditions) const
    {
        std::string text(droptable_header);
        text += "  " + std::string(page.key) + ":  #[" + std::string(page.title) + "]***\r\n";
        for (const std::string& c : conditions)
            text += "  - " + c + "  #[" + std::string(page.title) + "]***\r\n";
        text += "#[" + std::string(page.title) + "内容]***\r\n";
        return text;
    }
};

// The third add repeats the first, so duplicates must be kept, and the second has blanks in front,
// inside and behind that must reach both the list and the YAML untrimmed. The input box still
// holds the last condition, so another click would add it again.
TEST_P(ConditionPages, AddAppendsAsTypedAndKeepsTheInput)
{
    add("biome{b=PLAINS} true");
    add(" raining  false ");
    add("biome{b=PLAINS} true");
    EXPECT_EQ(items(page.list), (Items {"biome{b=PLAINS} true", " raining  false ", "biome{b=PLAINS} true"}));
    EXPECT_EQ(editor.edit_box(page.box).text(), "biome{b=PLAINS} true");
    EXPECT_TEXT_EQ(section({"biome{b=PLAINS} true", " raining  false ", "biome{b=PLAINS} true"}), preview());
}

// A pasted line break cannot add a YAML line that was never entered.
TEST_P(ConditionPages, PastedLineBreaksStayOnOneLine)
{
    // Only the carriage return and the line feed go; the two blanks and the dash after them stay,
    // which turns the input into "cond1  - evil", a single list entry on a single YAML line.
    add("cond1\r\n  - evil");
    EXPECT_EQ(items(page.list), (Items {"cond1  - evil"}));
    EXPECT_TEXT_EQ(section({"cond1  - evil"}), preview());
}

// An empty condition is refused before the rebuild. The drop page differs here: its add button
// rebuilds even when it adds nothing, see AnyEmptyInputAddsNothing.
TEST_P(ConditionPages, EmptyInputAddsNothingAndDoesNotRebuild)
{
    add("a");
    type(page.box, "");
    // Must come after the add of "a", which rebuilds the preview and would wipe out an earlier
    // mark.
    mark_preview();
    click(page.add);
    EXPECT_EQ(items(page.list), (Items {"a"}));
    EXPECT_EQ(preview(), sentinel);
}

// Delete rebuilds whether or not it removed anything, so the first click is checked by the mark
// and by the unchanged list. Only after index 0 is selected does the second click take "first"
// away.
TEST_P(ConditionPages, DeleteRemovesTheSelectedConditionOnly)
{
    add("first");
    add("second");
    mark_preview();
    click(page.remove);  // nothing selected
    EXPECT_TRUE(rebuilt());
    EXPECT_EQ(items(page.list), (Items {"first", "second"}));
    editor.list_box(page.list).user_select(0);
    click(page.remove);
    EXPECT_EQ(items(page.list), (Items {"second"}));
    EXPECT_TEXT_EQ(section({"second"}), preview());
}

// When the list is empty the heading and the closing marker vanish with the conditions, so the
// preview falls back to the bare header.
TEST_P(ConditionPages, ClearEmptiesTheListAndDropsTheSection)
{
    add("first");
    add("second");
    click(page.clear);
    EXPECT_TRUE(items(page.list).empty());
    EXPECT_TEXT_EQ(std::string(droptable_header), preview());
    // Clear rebuilds also on an empty list.
    mark_preview();
    click(page.clear);
    EXPECT_TEXT_EQ(std::string(droptable_header), preview());
}

INSTANTIATE_TEST_SUITE_P(
    DroptablePagesTest, ConditionPages,
    testing::Values(ConditionPage {"Caster", n::caster_condition_box, n::caster_condition_list,
                                   n::caster_condition_add_button, n::caster_condition_delete_button,
                                   n::caster_condition_clear_button, "Conditions", "作用于施法者本身的条件"},
                    ConditionPage {"Trigger", n::trigger_condition_box, n::trigger_condition_list,
                                   n::trigger_condition_add_button, n::trigger_condition_delete_button,
                                   n::trigger_condition_clear_button, "TriggerConditions", "作用于击杀实体的实体的条件"}),
    test::CaseName());

// The two pages have like controls and differ only in names, so a handler tied to the wrong list
// would go unseen while one page is tested alone. Here both lists are filled and one is cleared.
TEST_F(DroptablePagesTest, ConditionListsStayApart)
{
    type(n::caster_condition_box, "c");
    click(n::caster_condition_add_button);
    type(n::trigger_condition_box, "t");
    click(n::trigger_condition_add_button);
    click(n::caster_condition_clear_button);
    EXPECT_TRUE(items(n::caster_condition_list).empty());
    EXPECT_EQ(items(n::trigger_condition_list), (Items {"t"}));
}

// Compares the whole list of opened addresses, so a click that opened the page twice would fail as
// well. Help changes no setting and therefore must leave the preview alone.
TEST_F(DroptablePagesTest, ConditionsHelpOpensTheConditionsPage)
{
    mark_preview();
    click(n::conditions_help_button);
    EXPECT_EQ(program.desktop.opened_urls, (Items {std::string(settings::conditions_url)}));
    EXPECT_FALSE(rebuilt());
}

// ---------------------------------------------------------------------------------------------
// Drops

struct DropCase {
    // What one row of the drop-kind combo should do: which boxes it shows, the YAML line it adds
    // and the list row beside it.
    const char* name;
    // Index of the kind in the combo. The line and the cells belong to that position, so a change
    // in the combo's order has to be followed here.
    int kind;
    bool command, id, item_name;  // which of the three optional boxes the kind shows
    std::string line;  // with command "say hi", id "ns", name "sword", amount 1-3, chance 0.5
    // Six cells in column order: the tag's text without its brackets, command, id, name, amount,
    // chance. An input the kind does not use gives an empty cell.
    std::vector<std::string> cells;
};

class DropKinds : public DroptablePagesTest, public testing::WithParamInterface<DropCase> { };

TEST_P(DropKinds, ShowTheirInputsAndAddTheirLine)
{
    // All three optional boxes are filled before the kind is chosen, also those it hides. The
    // expected line thus shows that only the kind's own inputs are used: money gives "  - money
    // 1-3 0.5" although "sword" was typed.
    const DropCase& drop = GetParam();
    type(n::drop_command_box, "say hi");
    type(n::drop_id_box, "ns");
    type(n::drop_name_box, "sword");
    fill_drop(drop.kind, "1-3", "0.5");
    EXPECT_EQ(editor.edit_box(n::drop_command_box).visible(), drop.command);
    EXPECT_EQ(editor.edit_box(n::drop_id_box).visible(), drop.id);
    EXPECT_EQ(editor.edit_box(n::drop_name_box).visible(), drop.item_name);
    EXPECT_TRUE(editor.edit_box(n::drop_amount_box).visible());
    EXPECT_TRUE(editor.edit_box(n::drop_chance_box).visible());

    click(n::drop_add_button);
    EXPECT_EQ(items(n::drop_yaml_list), (Items {drop.line}));
    EXPECT_EQ(rows(), (Rows {drop.cells}));
    EXPECT_TEXT_EQ(std::string(droptable_header) + "  Drops:  #[掉落物]***\r\n" + drop.line + "\r\n#[掉落物内容]***\r\n",
                   preview());
    // The boxes keep their text and the combo its choice.
    EXPECT_EQ(editor.edit_box(n::drop_amount_box).text(), "1-3");
    EXPECT_EQ(editor.combo_box(n::drop_kind_combo).selected(), drop.kind);
}

// A kind's add needs every input it shows; each left empty in turn adds nothing but rebuilds.
TEST_P(DropKinds, AnyEmptyInputAddsNothing)
{
    const DropCase& drop = GetParam();
    std::vector<ui::EditBoxName> needed = {n::drop_amount_box, n::drop_chance_box};
    if (drop.command)
        needed.push_back(n::drop_command_box);
    if (drop.id)
        needed.push_back(n::drop_id_box);
    if (drop.item_name)
        needed.push_back(n::drop_name_box);
    choose(n::drop_kind_combo, drop.kind);
    // One round for each needed box, with that box empty and the others holding "x". MmoItems
    // shows an id and a name, so it takes four rounds; money takes two. Since no round adds
    // anything, both lists must still be empty at every step.
    for (const ui::EditBoxName empty : needed) {
        for (const ui::EditBoxName box : needed)
            type(box, box == empty ? "" : "x");
        mark_preview();
        click(n::drop_add_button);
        EXPECT_TRUE(rebuilt()) << empty;
        EXPECT_EQ(rows().size(), 0U) << empty;
        EXPECT_EQ(items(n::drop_yaml_list).size(), 0U) << empty;
    }
}

// Rows 0 to 11 in combo order. Two kinds write no keyword of their own: MythicItem puts the bare
// name after the dash and VanillaItem the bare id, so just the tag at the end tells them from a
// keyword line.
INSTANTIATE_TEST_SUITE_P(
    DroptablePagesTest, DropKinds,
    testing::Values(
        DropCase {"SkillApiExp", 0, false, false, false, "  - skillapi-exp 1-3 0.5  #[给予插件 SkillAPI 的经验]***", {"给予插件 SkillAPI 的经验", "", "", "", "1-3", "0.5"}},
        DropCase {"OraxenItem", 1, false, false, true, "  - oraxen sword 1-3 0.5  #[给予插件 Oraxen 的物品]***", {"给予插件 Oraxen 的物品", "", "", "sword", "1-3", "0.5"}},
        DropCase {"McmmoExp", 2, false, false, false, "  - mcmmo-exp 1-3 0.5  #[给予插件 McMMO 的经验]***", {"给予插件 McMMO 的经验", "", "", "", "1-3", "0.5"}},
        DropCase {"VanillaExp", 3, false, false, false, "  - exp 1-3 0.5  #[给予原版经验]***", {"给予原版经验", "", "", "", "1-3", "0.5"}},
        DropCase {"Money", 4, false, false, false, "  - money 1-3 0.5  #[给予金钱[需经济插件]]***", {"给予金钱[需经济插件]", "", "", "", "1-3", "0.5"}},
        DropCase {"MythicItem", 5, false, false, true, "  - sword 1-3 0.5  #[掉落 Mythicmobs物品]***", {"掉落 Mythicmobs物品", "", "", "sword", "1-3", "0.5"}},
        DropCase {"PhatLoot", 6, false, false, true, "  - phatloot sword 1-3 0.5  #[掉落 PhatLoot 物品]***", {"掉落 PhatLoot 物品", "", "", "sword", "1-3", "0.5"}},
        DropCase {"Command", 7, true, false, false, "  - cmd{c=\"say hi\"} 1-3 0.5  #[在控制台执行命令]***", {"在控制台执行命令", "say hi", "", "", "1-3", "0.5"}},
        DropCase {"MmoItems", 8, false, true, true, "  - mmoitems{type=ns;id=sword} 1-3 0.5  #[掉落 MMOItems 物品]***", {"掉落 MMOItems 物品", "", "ns", "sword", "1-3", "0.5"}},
        DropCase {"MythicMob", 9, false, false, true, "  - mythicmob{type=sword} 1-3 0.5  #[在当前位置生成指定实体[支持Mythic实体]]***", {"在当前位置生成指定实体[支持Mythic实体]", "", "", "sword", "1-3", "0.5"}},
        DropCase {"ItemsAdder", 10, false, true, true, "  - ns:sword 1-3 0.5  #[掉落 ItemsAdder 物品]***", {"掉落 ItemsAdder 物品", "", "ns", "sword", "1-3", "0.5"}},
        DropCase {"VanillaItem", 11, false, true, false, "  - ns 1-3 0.5  #[掉落 原版物品]***", {"掉落 原版物品", "", "ns", "", "1-3", "0.5"}}),
    test::CaseName());

// Outside rows 0 to 11 the selection changes no visibility and the add adds nothing.
TEST_F(DroptablePagesTest, NoKindSelectedAddsNothingAndKeepsVisibility)
{
    // Kind 7 makes the command box visible, and the lines below fill everything that kind needs.
    // The missing selection is then the sole reason why the add is refused.
    choose(n::drop_kind_combo, 7);
    fill_drop(7, "1", "1");
    type(n::drop_command_box, "say hi");
    editor.combo_box(n::drop_kind_combo).user_choose(-1);
    EXPECT_TRUE(editor.edit_box(n::drop_command_box).visible());
    mark_preview();
    click(n::drop_add_button);
    EXPECT_TRUE(rebuilt());
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(items(n::drop_yaml_list).empty());
}

// The row view and the YAML list are tied by index alone. From exp, exp, money, deleting row 1 has
// to leave exp, money in both; if one list kept its entry, later deletes would remove a line other
// than the one selected.
TEST_F(DroptablePagesTest, SameDropTwiceThenDeletesKeepRowsAndLinesInStep)
{
    fill_drop(3, "1", "1");
    click(n::drop_add_button);
    click(n::drop_add_button);
    fill_drop(4, "10", "0.2");
    click(n::drop_add_button);
    ASSERT_EQ(rows().size(), 3U);
    EXPECT_EQ(items(n::drop_yaml_list)[0], items(n::drop_yaml_list)[1]);

    mark_preview();
    click(n::drop_delete_button);  // nothing selected
    EXPECT_TRUE(rebuilt());
    EXPECT_EQ(rows().size(), 3U);

    editor.list_view(n::drop_view).user_select(1);
    click(n::drop_delete_button);
    EXPECT_EQ(items(n::drop_yaml_list),
              (Items {"  - exp 1 1  #[给予原版经验]***", "  - money 10 0.2  #[给予金钱[需经济插件]]***"}));
    ASSERT_EQ(rows().size(), 2U);
    EXPECT_EQ(rows()[0][0], "给予原版经验");
    EXPECT_EQ(rows()[1][0], "给予金钱[需经济插件]");
    EXPECT_EQ(rows()[1][4], "10");
}

// The second clear finds both lists empty and must still replace the mark, so the rebuild does not
// depend on anything having been removed.
TEST_F(DroptablePagesTest, ClearEmptiesBothDropListsAndRebuilds)
{
    fill_drop(0, "5", "1");
    click(n::drop_add_button);
    click(n::drop_clear_button);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(items(n::drop_yaml_list).empty());
    EXPECT_TEXT_EQ(std::string(droptable_header), preview());
    mark_preview();
    click(n::drop_clear_button);
    EXPECT_TEXT_EQ(std::string(droptable_header), preview());
}

// Text left in a box the kind does not need stays there and never reaches its line.
TEST_F(DroptablePagesTest, HiddenBoxKeepsItsTextAndIsIgnored)
{
    // Kind 8 shows the id and name boxes, so they are filled the way a user could fill them; the
    // change to kind 7 then hides both.
    choose(n::drop_kind_combo, 8);
    type(n::drop_id_box, "ns");
    type(n::drop_name_box, "sword");
    fill_drop(7, "1", "1");
    EXPECT_FALSE(editor.edit_box(n::drop_id_box).visible());
    EXPECT_FALSE(editor.edit_box(n::drop_name_box).visible());
    EXPECT_EQ(editor.edit_box(n::drop_id_box).text(), "ns");
    type(n::drop_command_box, "give @p diamond");
    click(n::drop_add_button);
    EXPECT_EQ(items(n::drop_yaml_list), (Items {"  - cmd{c=\"give @p diamond\"} 1 1  #[在控制台执行命令]***"}));
    EXPECT_EQ(rows(), (Rows {{"在控制台执行命令", "give @p diamond", "", "", "1", "1"}}));
}

struct ChanceCase {
    const char* name;
    std::string typed;
    std::string label;
};

class ChanceLabel : public DroptablePagesTest, public testing::WithParamInterface<ChanceCase> { };

TEST_P(ChanceLabel, ShowsTheChanceAsAPercentage)
{
    // Moves the label to another value first. Without it the emptied case would type an empty text
    // into an empty box and prove nothing about going back to 0%.
    type(n::drop_chance_box, "0.3");
    type(n::drop_chance_box, GetParam().typed);
    EXPECT_EQ(editor.label(n::drop_chance_label).caption(), GetParam().label);
}

// The caption is the number at the start of the text times 100: 0.125 gives 12.5%, and "0.2abc"
// gives 20% because reading stops at the first letter. Full-width digits count like plain ones,
// and text without a number gives 0%.
INSTANTIATE_TEST_SUITE_P(DroptablePagesTest, ChanceLabel,
                         testing::Values(ChanceCase {"Quarter", "0.25", "几率:  25%"},
                                         ChanceCase {"Whole", "1", "几率:  100%"},
                                         ChanceCase {"Eighth", "0.125", "几率:  12.5%"},
                                         ChanceCase {"Half", "0.5", "几率:  50%"},
                                         ChanceCase {"NoNumber", "abc", "几率:  0%"},
                                         ChanceCase {"LeadingNumber", "0.2abc", "几率:  20%"},
                                         ChanceCase {"FullWidthDigits", "０．５", "几率:  50%"},
                                         ChanceCase {"Emptied", "", "几率:  0%"}),
                         test::CaseName());

// The label is only shown: the line carries the chance as typed, and the label changes nothing else.
TEST_F(DroptablePagesTest, ChanceLabelRebuildsNothing)
{
    // No kind is chosen in this test, so the added line also shows that the combo starts on row 0.
    // The chance stays "0.50" in the line and is not shortened to "0.5".
    mark_preview();
    type(n::drop_chance_box, "0.50");
    EXPECT_EQ(preview(), sentinel);
    type(n::drop_amount_box, "1");
    click(n::drop_add_button);
    EXPECT_EQ(items(n::drop_yaml_list), (Items {"  - skillapi-exp 1 0.50  #[给予插件 SkillAPI 的经验]***"}));
}

TEST_F(DroptablePagesTest, AmountAndChanceHoverPopUpTheirHelp)
{
    // The reference is taken before any hover and read again afterwards, so the same object has to
    // gain the tips. They are looked up by box name, which keeps the two help texts apart.
    const ui::BalloonTip& tips = editor.balloon_tip(n::balloon_tip);
    EXPECT_FALSE(tips.tip_for(n::drop_amount_box.text()).has_value());
    mark_preview();
    editor.control(n::drop_amount_box).user_hover();
    editor.control(n::drop_chance_box).user_hover();
    EXPECT_FALSE(rebuilt());
    EXPECT_TEXT_EQ("[掉落物数量,支持范围值,格式为: 1-3 ]\r\n[- 掉落类型 数量 几率]\r\n[举例：- 掉落类型 1-3 几率]\r\n"
                   "[数量可以是小数(在 MM 4.14.2 以下取整)]\r\n[填写数量后才可以填写几率]\r\n"
                   "[除命令外, 所有掉落类型都支持数量]\r\n[默认值为1]\r\n"
                   "[在 MM 4.14.2, 小数将表示有多少概率额外掉落一个物品]\r\n"
                   "[    5.4, 表示必定掉落5个物品, 40%几率额外掉落1个物品]\r\n"
                   "[    9.85, 表示必定掉落9个物品, 85%几率额外掉落1个物品]",
                   tips.tip_for(n::drop_amount_box.text()).value_or(""));
    EXPECT_TEXT_EQ("[值必须在0到1之间]\r\n[必须位于数量后方[也就是必须填写数量]]\r\n[所有掉落类型都支持几率]\r\n"
                   "[默认值为1]\r\n[1 = 100%]",
                   tips.tip_for(n::drop_chance_box.text()).value_or(""));
}

}  // namespace
}  // namespace mm::droptable_editor
