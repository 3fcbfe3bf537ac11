/*
 * Checks the table of drop kinds that turns a chosen row and the typed inputs into a drop line and
 * the cells of a display row. A row index leads to a kind through drop_kind_at, and that kind then
 * decides which inputs are required, where each one lands in the line and which cells are filled.
 * Row numbers are therefore part of the contract: reordering the table breaks the expectations
 * here. The tests call these functions directly with plain strings, so no window is needed.
 */
#include "editor/drop_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace drops = mm::editor;
using drops::DropInput;

// One set of inputs for every kind, each text distinct so a misplaced field shows.
drops::DropInputs sample_inputs()
{
    // Designated initializers must follow the declaration order of the fields, so reordering
    // DropInputs stops this from compiling.
    return {.command = "say hi", .id = "ns", .name = "sword", .amount = "1-3", .chance = "0.5"};
}

// The line and the cells are checked from the same inputs, so a kind cannot write one field to the
// text and show another in the list.
TEST(DropKinds, EveryRowWritesItsLineAndCells)
{
    struct Case {
        const char* name;
        int row;
        std::string line;
        // Cell order is label, command, id, name, amount, chance. A kind fills only the cells of
        // the inputs it uses; row 11 shows "ns" in the id cell and leaves the name cell empty.
        std::vector<std::string> cells;
    };
    // The input names do not always match the keys in the line. In row 8 the id input "ns" goes to
    // type= and the name input "sword" goes to id=, while row 9 writes the name to type=. Row 7
    // puts the command in double quotes.
    const Case cases[] = {
        {"SkillApiExp", 0, "  - skillapi-exp 1-3 0.5  #[给予插件 SkillAPI 的经验]***", {"给予插件 SkillAPI 的经验", "", "", "", "1-3", "0.5"}},
        {"Oraxen", 1, "  - oraxen sword 1-3 0.5  #[给予插件 Oraxen 的物品]***", {"给予插件 Oraxen 的物品", "", "", "sword", "1-3", "0.5"}},
        {"McMmoExp", 2, "  - mcmmo-exp 1-3 0.5  #[给予插件 McMMO 的经验]***", {"给予插件 McMMO 的经验", "", "", "", "1-3", "0.5"}},
        {"VanillaExp", 3, "  - exp 1-3 0.5  #[给予原版经验]***", {"给予原版经验", "", "", "", "1-3", "0.5"}},
        {"Money", 4, "  - money 1-3 0.5  #[给予金钱[需经济插件]]***", {"给予金钱[需经济插件]", "", "", "", "1-3", "0.5"}},
        {"MythicItem", 5, "  - sword 1-3 0.5  #[掉落 Mythicmobs物品]***", {"掉落 Mythicmobs物品", "", "", "sword", "1-3", "0.5"}},
        {"PhatLoot", 6, "  - phatloot sword 1-3 0.5  #[掉落 PhatLoot 物品]***", {"掉落 PhatLoot 物品", "", "", "sword", "1-3", "0.5"}},
        {"ConsoleCommand", 7, "  - cmd{c=\"say hi\"} 1-3 0.5  #[在控制台执行命令]***", {"在控制台执行命令", "say hi", "", "", "1-3", "0.5"}},
        {"MmoItems", 8, "  - mmoitems{type=ns;id=sword} 1-3 0.5  #[掉落 MMOItems 物品]***", {"掉落 MMOItems 物品", "", "ns", "sword", "1-3", "0.5"}},
        {"SpawnMob", 9, "  - mythicmob{type=sword} 1-3 0.5  #[在当前位置生成指定实体[支持Mythic实体]]***", {"在当前位置生成指定实体[支持Mythic实体]", "", "", "sword", "1-3", "0.5"}},
        {"ItemsAdder", 10, "  - ns:sword 1-3 0.5  #[掉落 ItemsAdder 物品]***", {"掉落 ItemsAdder 物品", "", "ns", "sword", "1-3", "0.5"}},
        {"VanillaItem", 11, "  - ns 1-3 0.5  #[掉落 原版物品]***", {"掉落 原版物品", "", "ns", "", "1-3", "0.5"}},
        {"DropTable", 12, "  - sword 1-3 0.5  #[掉落 指定掉落表]***", {"掉落 指定掉落表", "", "", "sword", "1-3", "0.5"}},
    };
    // A kind added to the table without a case here fails at once instead of going untested.
    ASSERT_EQ(drops::drop_kinds.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const drops::DropKind* kind = drops::drop_kind_at(c.row);
        // Must be an ASSERT, since the lines below dereference the pointer.
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(drops::drop_line(*kind, sample_inputs()), c.line);
        EXPECT_EQ(drops::drop_row_cells(*kind, sample_inputs()), c.cells);
    }
}

TEST(DropKinds, EachRowNeedsExactlyItsInputs)
{
    // Needed inputs per row in the order command, id, name (amount and chance always).
    struct Case {
        int row;
        bool command, id, name;
    };
    // The needs match the cells filled in the test above. Rows 8 and 10 need both id and name, and
    // row 11 is the one that needs an id without a name.
    const Case cases[] = {
        {0, false, false, false},
        {1, false, false, true},
        {2, false, false, false},
        {3, false, false, false},
        {4, false, false, false},
        {5, false, false, true},
        {6, false, false, true},
        {7, true, false, false},
        {8, false, true, true},
        {9, false, false, true},
        {10, false, true, true},
        {11, false, true, false},
        {12, false, false, true},
    };
    ASSERT_EQ(drops::drop_kinds.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Dereferenced without a null check; the size assertion above and the row numbers 0 to 12
        // keep the lookup inside the table.
        const drops::DropKind& kind = *drops::drop_kind_at(c.row);
        EXPECT_EQ(drops::drop_kind_needs(kind, DropInput::Command), c.command);
        EXPECT_EQ(drops::drop_kind_needs(kind, DropInput::Id), c.id);
        EXPECT_EQ(drops::drop_kind_needs(kind, DropInput::Name), c.name);
        EXPECT_TRUE(drops::drop_kind_needs(kind, DropInput::Amount));
        EXPECT_TRUE(drops::drop_kind_needs(kind, DropInput::Chance));
    }
}

TEST(DropKinds, FilledMeansEveryNeededInputNonEmptyWithoutTrimming)
{
    // Row 8 needs everything except the command, so one kind covers both a required and an ignored
    // input.
    const drops::DropKind& mmoitems = *drops::drop_kind_at(8);
    drops::DropInputs inputs = sample_inputs();
    EXPECT_TRUE(drops::drop_inputs_filled(mmoitems, inputs));

    inputs.command.clear();  // not needed by row 8
    EXPECT_TRUE(drops::drop_inputs_filled(mmoitems, inputs));

    // Each pass starts from a full set and empties one field through a member pointer, so a false
    // result can only come from that field.
    for (std::string drops::DropInputs::*field :
         {&drops::DropInputs::id, &drops::DropInputs::name, &drops::DropInputs::amount, &drops::DropInputs::chance}) {
        drops::DropInputs missing = sample_inputs();
        (missing.*field).clear();
        EXPECT_FALSE(drops::drop_inputs_filled(mmoitems, missing));
    }

    drops::DropInputs blanks = {.command = "", .id = " ", .name = " ", .amount = " ", .chance = " "};
    EXPECT_TRUE(drops::drop_inputs_filled(mmoitems, blanks));
    // The six spaces after the brace are a separator, the blank amount, a separator, the blank
    // chance and the two spaces before the mark.
    EXPECT_EQ(drops::drop_line(mmoitems, blanks), "  - mmoitems{type= ;id= }      #[掉落 MMOItems 物品]***");
}

// Row 9 adds a version suffix to its combo text. The label, which goes into the line's mark and
// the first cell, stays without it, so the two fields are not interchangeable.
TEST(DropKinds, ComboItemsDifferFromLabelsOnlyInRowNine)
{
    for (std::size_t row = 0; row < drops::drop_kinds.size(); ++row) {
        SCOPED_TRACE(row);
        const drops::DropKind& kind = drops::drop_kinds[row];
        if (row == 9)
            EXPECT_EQ(kind.combo_item, "在当前位置生成指定实体[支持Mythic实体][4.14.0]");
        else
            EXPECT_EQ(kind.combo_item, kind.label);
    }
}

TEST(DropKinds, IndexOutsideTheOfferedRowsHasNoKind)
{
    // Both ends are covered: 13 is the first index past a table of 13 kinds, and a negative index
    // must not wrap round to a large unsigned one.
    EXPECT_EQ(drops::drop_kind_at(-1), nullptr);
    EXPECT_EQ(drops::drop_kind_at(13), nullptr);
    EXPECT_NE(drops::drop_kind_at(12), nullptr);
    // The optional second argument limits how many leading rows are offered. With this count row
    // 11 is still found and row 12, the drop-table kind, is not.
    EXPECT_EQ(drops::drop_kind_at(12, drops::droptable_drop_kind_count), nullptr);
    // Compares addresses: the lookup hands out the table's own entry, not a copy.
    EXPECT_EQ(drops::drop_kind_at(11, drops::droptable_drop_kind_count), &drops::drop_kinds[11]);
}

TEST(DropKinds, ChanceLabelShowsThePercentage)
{
    struct Case {
        const char* name;
        std::string chance;
        std::string label;
    };
    // The number is multiplied by 100 and shown without trailing zeros: 0.125 gives 12.5 and 1
    // gives 100. Reading stops at the first character that does not belong to a number, so "0.3x"
    // counts as 0.3, and text with no leading number counts as 0. Full-width digits are read like
    // ordinary ones.
    const Case cases[] = {
        {"Empty", "", "几率:  0%"},
        {"Quarter", "0.25", "几率:  25%"},
        {"Whole", "1", "几率:  100%"},
        {"Eighth", "0.125", "几率:  12.5%"},
        {"NoLeadingNumber", "abc", "几率:  0%"},
        {"LeadingNumberOnly", "0.3x", "几率:  30%"},
        {"FullWidthDigits", "０.５", "几率:  50%"},
        {"Blank", " ", "几率:  0%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drops::chance_label_text(c.chance), c.label);
    }
}

}  // namespace
