// The drop-table text as the builder writes it from the pages' controls.

#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_text.h"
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

// The boxes and lists are filled through `editor`, and the tests compare the text that ends up in
// the preview, so a refresh that builds the right text but fails to show it would also fail here.
class DroptableTextTest : public DroptableFixture, public testing::Test {
protected:
    // Refreshes first and reads the preview second; a control changed after this call shows only
    // after another call.
    std::string build()
    {
        refresh_droptable_preview(editor);
        return preview();
    }
};

// With nothing filled in, neither a name line nor any section heading may appear. The header
// constant brings its own line break, because the other tests append the next line straight after
// it.
TEST_F(DroptableTextTest, EmptyPagesGiveTheHeaderLineAlone)
{
    EXPECT_TEXT_EQ(std::string(droptable_header), build());
}

struct BaseCase {
    const char* name;
    // Applied from first to last, so a case can type in a different order from the one it expects
    // in the text. Boxes left out stay empty and must give no line.
    std::vector<std::pair<ui::EditBoxName, std::string>> typed;
    std::string expected_after_header;
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class BaseLines : public DroptableTextTest, public testing::WithParamInterface<BaseCase> { };

TEST_P(BaseLines, WriteEachFilledBoxInTableOrder)
{
    for (const auto& [box, value] : GetParam().typed)
        editor.edit_box(box).set_text(value);
    EXPECT_TEXT_EQ(std::string(droptable_header) + GetParam().expected_after_header, build());
}

// Each line is the key, a colon, one space, the value, two spaces and the mark; all but the name
// line are indented by two spaces. In BlanksCountAsContent the value is a single space, so four
// spaces stand between "MaxItems:" and "#": one after the colon, the value itself, and two before
// the mark.
INSTANTIATE_TEST_SUITE_P(
    DroptableTextTest, BaseLines,
    testing::Values(
        BaseCase {"NameAlone", {{n::name_box, "宝箱"}}, "宝箱:  #[掉落表内部名]***\r\n"},
        BaseCase {"LuckRangeUnchanged",
                  {{n::bonus_luck_items_box, "2to5"}},
                  "  BonusLuckItems: 2to5  #[每行掉落数量被乘以的击杀者幸运调整值]***\r\n"},
        // Typed in reverse order: the text keeps the table's order.
        BaseCase {"AllInTableOrder",
                  {{n::bonus_luck_items_box, "3"},
                   {n::bonus_level_items_box, "1to2"},
                   {n::min_items_box, "1"},
                   {n::max_items_box, "4"},
                   {n::total_items_box, "2"},
                   {n::name_box, "boss_loot"}},
                  "boss_loot:  #[掉落表内部名]***\r\n"
                  "  TotalItems: 2  #[随机掉落物数量]***\r\n"
                  "  MaxItems: 4  #[掉落物的最大数量]***\r\n"
                  "  MinItems: 1  #[掉落物的最小数量]***\r\n"
                  "  BonusLevelItems: 1to2  #[每行掉落数量被乘以的掉落数量等级调整值]***\r\n"
                  "  BonusLuckItems: 3  #[每行掉落数量被乘以的击杀者幸运调整值]***\r\n"},
        // Blanks are content and go in untrimmed; a count without a name is still written.
        BaseCase {"BlanksCountAsContent",
                  {{n::max_items_box, " "}, {n::min_items_box, " 2 "}},
                  "  MaxItems:    #[掉落物的最大数量]***\r\n"
                  "  MinItems:  2   #[掉落物的最小数量]***\r\n"}),
    test::CaseName());

// A filled list gives a heading, its items in list order and an unindented closing line. Condition
// items are stored bare and get their indent, dash and mark from the builder, while drop lines are
// stored complete and go in as they are.
TEST_F(DroptableTextTest, SectionsFollowTheBaseLinesInOrder)
{
    editor.edit_box(n::name_box).set_text("t");
    // Filled in reverse order: drops, trigger conditions, caster conditions.
    editor.list_box(n::drop_yaml_list).add_item("  - exp 1-3 0.5  #[给予原版经验]***");
    editor.list_box(n::drop_yaml_list).add_item("  - money 10 1  #[给予金钱[需经济插件]]***");
    editor.list_box(n::trigger_condition_list).add_item("luck{amount=0} true");
    editor.list_box(n::caster_condition_list).add_item("biome{b=SNOWY_PLAINS} true");
    editor.list_box(n::caster_condition_list).add_item("raining false");
    // The header is spelled out here instead of using the constant, so an accidental change to the
    // constant fails this test even though the others would follow it.
    EXPECT_TEXT_EQ("#**Mythicmobs掉落表生成**禁止删除本行**检测用**\r\n"
                   "t:  #[掉落表内部名]***\r\n"
                   "  Conditions:  #[作用于施法者本身的条件]***\r\n"
                   "  - biome{b=SNOWY_PLAINS} true  #[作用于施法者本身的条件]***\r\n"
                   "  - raining false  #[作用于施法者本身的条件]***\r\n"
                   "#[作用于施法者本身的条件内容]***\r\n"
                   "  TriggerConditions:  #[作用于击杀实体的实体的条件]***\r\n"
                   "  - luck{amount=0} true  #[作用于击杀实体的实体的条件]***\r\n"
                   "#[作用于击杀实体的实体的条件内容]***\r\n"
                   "  Drops:  #[掉落物]***\r\n"
                   "  - exp 1-3 0.5  #[给予原版经验]***\r\n"
                   "  - money 10 1  #[给予金钱[需经济插件]]***\r\n"
                   "#[掉落物内容]***\r\n",
                   build());
}

// The Drops section follows the hidden list alone: rows in the list view without lines write
// nothing, lines without rows are written.
TEST_F(DroptableTextTest, DropsFollowTheHiddenListNotTheListView)
{
    // A row in the view alone must not even produce the Drops heading.
    editor.list_view(n::drop_view).insert_row("给予原版经验");
    EXPECT_TEXT_EQ(std::string(droptable_header), build());
    // Emptied so that the next check has the opposite state: a hidden line with no visible row.
    editor.list_view(n::drop_view).clear();
    editor.list_box(n::drop_yaml_list).add_item("  - exp 1 1  #[给予原版经验]***");
    EXPECT_TEXT_EQ(std::string(droptable_header) + "  Drops:  #[掉落物]***\r\n  - exp 1 1  #[给予原版经验]***\r\n#[掉落物内容]***\r\n",
                   build());
}

// Rebuilding replaces the whole text; nothing of an earlier text stays.
TEST_F(DroptableTextTest, RebuildReplacesTheWholeText)
{
    // Puts foreign text in the preview, which a builder that appends would keep.
    editor.edit_box(n::preview_box).set_text("old text\r\n");
    editor.list_box(n::trigger_condition_list).add_item("x");
    // The result is ignored; this call only leaves a TriggerConditions section in the preview for
    // the next build to remove.
    build();
    editor.list_box(n::trigger_condition_list).clear();
    // Once the list is empty again, its heading and closing line must go along with the item.
    EXPECT_TEXT_EQ(std::string(droptable_header), build());
}

}  // namespace
}  // namespace mm::droptable_editor
