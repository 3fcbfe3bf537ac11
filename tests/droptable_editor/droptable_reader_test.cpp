/*
 * Writes drop-table files to disk, reads them through the program's own reader and compares what
 * the window's controls, the messages and the rebuilt preview then show. A file with the exact
 * header line resets the pages before its values go in; one without it brings a warning and is
 * read on top of what is there. In both cases the preview is rebuilt from the controls at the end,
 * which lets the tests compare it with the file's text. DropLineRows leaves the window out and
 * checks how a single drop line is split into cells.
 */
#include "droptable_editor/droptable_reader.h"

#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_kind.h"
#include "droptable_editor/droptable_names.h"
#include "editor/drop_kinds.h"
#include "reader/reader_test_support.h"
#include "support/case_name.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/text_diff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace names = mm::droptable_editor::droptable_names;
using mm::droptable_editor::droptable_header_line;
using mm::test::crlf_lines;
using Cells = std::vector<std::string>;

// Compared as a whole message. When it is the sole message, the file had the header and nothing in
// it was reported as lost.
constexpr std::string_view load_message = "掉落表文件载入成功,开始分析文件";
// Takes the place of load_message when no line equals the header; reading goes on after it.
constexpr std::string_view warning = "未检测到正确的本辅助生成的掉落表";
constexpr std::string_view chance_label = "掉落表_除掉落表外的掉落类型数量几率_标签";

// What a user sees on the drop-table pages: every edit box, both condition lists, both drop lists.
struct DroptablePagesState {
    // Control name to text, so a failed comparison can name the box it concerns.
    std::map<std::string, std::string> boxes;
    std::vector<std::string> caster_conditions;
    std::vector<std::string> trigger_conditions;
    // Entry i here and row i of drop_rows describe the same drop; the page deletes from both by
    // that index.
    std::vector<std::string> drop_lines;
    std::vector<Cells> drop_rows;
    // Compares every member, input boxes included. It suits two reads of the same file, but not
    // the pages before saving against the pages after reading, because the reset empties the input
    // boxes.
    bool operator==(const DroptablePagesState&) const = default;
};

// Copies everything out of the controls, so a state taken earlier stays as it was while later
// files change the window. The boxes are those the reset empties, which include the base fields
// that tests look up with at().
DroptablePagesState state_of(const mm::ui::Window& window)
{
    DroptablePagesState state;
    for (const mm::ui::EditBoxName box : mm::droptable_editor::droptable_reset_boxes)
        state.boxes[std::string(box.text())] = window.edit_box(box).text();
    state.caster_conditions = mm::test::items_of(window.list_box(names::caster_condition_list));
    state.trigger_conditions = mm::test::items_of(window.list_box(names::trigger_condition_list));
    state.drop_lines = mm::test::items_of(window.list_box(names::drop_yaml_list));
    state.drop_rows = mm::test::rows_of(window.list_view(names::drop_view));
    return state;
}

// Has no gtest base of its own, so each suite can add testing::Test or TestWithParam beside it
// without getting two of them.
class DroptableFixture : public mm::test::ReaderFixture {
public:
    void drop_droptable_file(const std::filesystem::path& path)
    {
        mm::reader::read_config_file(context, mm::droptable_editor::droptable_kind, path.string());
    }

    void type(mm::ui::EditBoxName box, std::string text) { window.edit_box(box).user_type(std::move(text)); }
    void click(mm::ui::ButtonName button) { window.button(button).user_click(); }
    const std::string& preview() const { return window.edit_box(names::preview_box).text(); }
    const std::vector<std::string>& messages() const { return program.desktop.messages; }

    // One drop of a kind through the page's own combo, inputs and add button.
    void add_drop(int kind, const mm::editor::DropInputs& inputs)
    {
        // The kind comes first, as it decides which boxes are shown and used. All five inputs are
        // then typed, also the empty ones, so that nothing from the previous drop stays in a box.
        // The last drop's text does remain in the boxes afterwards.
        window.combo_box(names::drop_kind_combo).user_choose(kind);
        type(names::drop_command_box, inputs.command);
        type(names::drop_id_box, inputs.id);
        type(names::drop_name_box, inputs.name);
        type(names::drop_amount_box, inputs.amount);
        type(names::drop_chance_box, inputs.chance);
        click(names::drop_add_button);
    }

    // Serves both condition pages; box and button have to belong to the same page, or the click
    // adds whatever the other page's box holds.
    void add_condition(mm::ui::EditBoxName box, mm::ui::ButtonName button, std::string text)
    {
        type(box, std::move(text));
        click(button);
    }

    // Every base field, both condition lists and one drop of every kind, with values that would
    // mislead a cut that searches from the line's start.
    void fill_every_field()
    {
        type(names::name_box, "冰霜宝箱");
        type(names::total_items_box, "1to3");
        type(names::max_items_box, "5");
        type(names::min_items_box, "1");
        type(names::bonus_level_items_box, "0.5");
        type(names::bonus_luck_items_box, "2to5");
        add_condition(names::caster_condition_box, names::caster_condition_add_button, "biome{b=ICE_SPIKES}");
        add_condition(names::caster_condition_box, names::caster_condition_add_button, "night true");
        add_condition(names::trigger_condition_box, names::trigger_condition_add_button, "luck{l=>0} true");
        // The position in this list is the kind's combo row, so the order matters and there must
        // be one entry per kind. Kind 1 becomes "oraxen sword1 1 0.5", where a search for the
        // amount from the start would stop inside "sword1". Kind 3 has the chance "5 0.5" and
        // becomes "exp 5 5 0.5": the first 5 is the amount, and all the rest up to the tag is the
        // chance.
        const std::vector<mm::editor::DropInputs> drops = {
            {"", "", "", "10", "1"},
            {"", "", "sword1", "1", "0.5"},
            {"", "", "", "2-4", "0.25"},
            {"", "", "", "5", "5 0.5"},
            {"", "", "", "100", "0.1"},
            {"", "", "冰霜之剑", "1", "1"},
            {"", "", "loot1", "1", "1"},
            {"give {player} 1 diamond", "", "", "1", "0.3"},
            {"", "SWORD", "CUTLASS", "1", "0.3"},
            {"", "", "SkeletonKing", "1", "0.01"},
            {"", "ns", "ruby", "2", "1"},
            {"", "DIAMOND", "", "1-2", "0.75"},
        };
        for (std::size_t kind = 0; kind < drops.size(); ++kind)
            add_drop(static_cast<int>(kind), drops[kind]);
    }
};

class DroptableReader : public ::testing::Test, public DroptableFixture { };

// Goes full circle: fill, save, empty, read back. The emptying step in the middle matters, since
// otherwise the values typed at the start could pass for values read from the file.
TEST_F(DroptableReader, EveryFieldConditionAndDropKindRoundTripsThroughASavedFile)
{
    fill_every_field();
    const DroptablePagesState filled = state_of(window);
    // If a kind refused its inputs it would be missing both before and after, and the comparisons
    // below would still hold. This makes sure that every kind really takes part.
    ASSERT_EQ(filled.drop_rows.size(), mm::editor::droptable_drop_kind_count);
    const std::string saved = preview();

    click("预览配置掉落表生成配置按钮");
    // The file is named after the name box, here 冰霜宝箱, and placed in the DropTables folder under
    // the program directory.
    const std::filesystem::path path = program.program_directory() / "DropTables" / "冰霜宝箱.yml";
    // Binary mode keeps the CRLF line ends as they are on disk; text mode on Windows would turn
    // them into plain line feeds and the comparison with the preview would fail.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    EXPECT_TEXT_EQ(saved, std::string(std::istreambuf_iterator<char>(in), {}));

    // A file with the header alone empties every box and list.
    drop_droptable_file(write_file("empty.yml", crlf_lines({droptable_header_line})));
    const DroptablePagesState emptied = state_of(window);
    for (const auto& [box, text] : emptied.boxes)
        EXPECT_EQ(text, "") << box;
    EXPECT_TRUE(emptied.caster_conditions.empty() && emptied.trigger_conditions.empty());
    EXPECT_TRUE(emptied.drop_lines.empty() && emptied.drop_rows.empty());
    EXPECT_TEXT_EQ(crlf_lines({droptable_header_line}), preview());

    // Drops the messages collected so far, so the check at the end sees those of the second read
    // alone.
    program.desktop.messages.clear();
    drop_droptable_file(path);
    EXPECT_TEXT_EQ(saved, preview());
    const DroptablePagesState read_back = state_of(window);
    // The members are compared one by one because the two states are not equal as a whole: the
    // condition and drop inputs still held their last text when the first one was taken.
    EXPECT_EQ(read_back.caster_conditions, filled.caster_conditions);
    EXPECT_EQ(read_back.trigger_conditions, filled.trigger_conditions);
    EXPECT_EQ(read_back.drop_lines, filled.drop_lines);
    EXPECT_EQ(read_back.drop_rows, filled.drop_rows);
    // The input boxes were emptied by the reset; the base boxes hold the file's values.
    for (const auto& field : mm::droptable_editor::droptable_base_fields)
        EXPECT_EQ(read_back.boxes.at(std::string(field.box.text())), filled.boxes.at(std::string(field.box.text()))) << field.box;
    EXPECT_EQ(messages(), std::vector<std::string> {std::string(load_message)});
}

// Blanks that a hand edit left after the tags change no value: counts, conditions and drop rows
// read as from the file itself, the drop lines keeping the blanks as read.
TEST_F(DroptableReader, BlanksAfterTheTagsChangeNoValue)
{
    fill_every_field();
    const DroptablePagesState filled = state_of(window);
    const std::string saved = preview();
    drop_droptable_file(write_file("空格.yml", mm::test::with_blanks_after_tags(saved)));
    DroptablePagesState read = state_of(window);
    EXPECT_EQ(read.caster_conditions, filled.caster_conditions);
    EXPECT_EQ(read.trigger_conditions, filled.trigger_conditions);
    // A drop line is kept whole, with the added blanks, and so differs from the typed one until
    // its ends are trimmed. Conditions, counts and row cells are cut out of their lines and need
    // no trimming.
    EXPECT_EQ(mm::test::without_blanks_at_ends(read.drop_lines), filled.drop_lines);
    EXPECT_EQ(read.drop_rows, filled.drop_rows);
    for (const auto& field : mm::droptable_editor::droptable_base_fields)
        EXPECT_EQ(read.boxes.at(std::string(field.box.text())), filled.boxes.at(std::string(field.box.text()))) << field.box;
    // The kept drop lines go back into the preview as they are, blanks included, which is why the
    // line ends are trimmed here too.
    EXPECT_TEXT_EQ(saved, mm::test::without_blanks_at_line_ends(preview()));
}

TEST_F(DroptableReader, ThreeLineFileLeavesEverythingElseEmptyAndBringsThePagesToTheFront)
{
    fill_every_field();
    // Moves the page and the drop kind away from where they might already be, so that the checks
    // below can tell the reader's page change from a start value and see that the kind is left
    // alone.
    window.page_control(names::droptable_pages).set_current(3);
    window.combo_box(names::drop_kind_combo).user_choose(7);
    const std::string file = crlf_lines({droptable_header_line, "dt1:  #[掉落表内部名]***", "  MinItems: 2  #[掉落物的最小数量]***"});
    drop_droptable_file(write_file("dt1.yml", file));

    // Walks through every box the reset empties: the name must be "dt1", the minimum "2", and any
    // other box empty, although fill_every_field had put text into them.
    for (const auto& [box, text] : state_of(window).boxes) {
        const bool read = box == names::name_box.text() || box == names::min_items_box.text();
        EXPECT_EQ(text, read ? (box == names::name_box.text() ? "dt1" : "2") : "") << box;
    }
    EXPECT_TRUE(mm::test::items_of(window.list_box(names::caster_condition_list)).empty());
    EXPECT_TRUE(mm::test::items_of(window.list_box(names::trigger_condition_list)).empty());
    EXPECT_TRUE(mm::test::items_of(window.list_box(names::drop_yaml_list)).empty());
    EXPECT_EQ(window.list_view(names::drop_view).row_count(), 0);
    EXPECT_TEXT_EQ(file, preview());
    EXPECT_EQ(window.page_control("整体高级选择夹").current(), 2);
    EXPECT_EQ(window.page_control("预览配置高级选择夹").current(), 2);
    EXPECT_EQ(window.page_control(names::droptable_pages).current(), 0);
    EXPECT_EQ(messages(), std::vector<std::string> {std::string(load_message)});
    // The reset leaves the drop-type choice and its inputs as they were; the chance label follows
    // the emptied chance box.
    EXPECT_EQ(window.combo_box(names::drop_kind_combo).selected(), 7);
    // Kind 7 uses the command box and not the name box, so the visibility still has to match the
    // kind chosen before the file was read.
    EXPECT_TRUE(window.edit_box(names::drop_command_box).visible());
    EXPECT_FALSE(window.edit_box(names::drop_name_box).visible());
    EXPECT_EQ(window.label(chance_label).caption(), "几率:  0%");
}

// One file body, the box to look at and the text it should hold. An empty expected text means that
// the line must not be taken.
struct CountCase {
    const char* name;
    std::vector<std::string> lines;  // after the header line
    mm::ui::EditBoxName box;
    std::string expected;
};

class DroptableCounts : public ::testing::TestWithParam<CountCase>, public DroptableFixture { };

TEST_P(DroptableCounts, AreCutFromTheirOwnLines)
{
    // Every file starts with the header, so the boxes are reset first and an empty result means
    // that nothing was read.
    std::string file = crlf_lines({droptable_header_line});
    for (const std::string& line : GetParam().lines)
        file += line + "\r\n";
    drop_droptable_file(write_file("c.yml", file));
    EXPECT_EQ(window.edit_box(GetParam().box).text(), GetParam().expected);
}

// A count ends where its own tag begins, so "MaxItems: 7" without a tag gives an empty box and not
// 7. The key must also open its line: "MaxItems: 9" inside a condition is part of that condition,
// even with the right tag behind it. The name has no fixed key; it is whatever stands before the
// colon and the name tag, blanks included.
INSTANTIATE_TEST_SUITE_P(
    Files, DroptableCounts,
    ::testing::Values(
        CountCase {"RangeKeptAsWritten", {"  TotalItems: 1to3  #[随机掉落物数量]***"}, names::total_items_box, "1to3"},
        CountCase {"MaxItems", {"  MaxItems: 7  #[掉落物的最大数量]***"}, names::max_items_box, "7"},
        CountCase {"BonusLevelItems", {"  BonusLevelItems: 0.5  #[每行掉落数量被乘以的掉落数量等级调整值]***"}, names::bonus_level_items_box, "0.5"},
        CountCase {"BonusLuckItems", {"  BonusLuckItems: 2to5  #[每行掉落数量被乘以的击杀者幸运调整值]***"}, names::bonus_luck_items_box, "2to5"},
        CountCase {"LostCommentTagGivesEmptyText", {"  MaxItems: 7"}, names::max_items_box, ""},
        CountCase {"KeyInsideAConditionIsNotCut",
                   {"  Conditions:  #[作用于施法者本身的条件]***", "  - x  MaxItems: 9  #[掉落物的最大数量]***  #[作用于施法者本身的条件]***",
                    "#[作用于施法者本身的条件内容]***"},
                   names::max_items_box,
                   ""},
        CountCase {"NameBeforeItsMarker", {"宝箱 A:  #[掉落表内部名]***"}, names::name_box, "宝箱 A"}),
    mm::test::CaseName());

// Both expected lists are given in each case, so a condition that lands on the other page fails
// the test as surely as one that is lost.
struct ConditionCase {
    const char* name;
    std::vector<std::string> lines;  // after the header line
    std::vector<std::string> caster;
    std::vector<std::string> trigger;
};

class DroptableConditions : public ::testing::TestWithParam<ConditionCase>, public DroptableFixture { };

TEST_P(DroptableConditions, FillTheirOwnList)
{
    std::string file = crlf_lines({droptable_header_line});
    for (const std::string& line : GetParam().lines)
        file += line + "\r\n";
    drop_droptable_file(write_file("k.yml", file));
    EXPECT_EQ(mm::test::items_of(window.list_box(names::caster_condition_list)), GetParam().caster);
    EXPECT_EQ(mm::test::items_of(window.list_box(names::trigger_condition_list)), GetParam().trigger);
}

// Conditions are more lenient than counts: without its tag, "  - raining true" is taken to the end
// of the line. Blank lines, handwritten comments and a dash with nothing behind it are passed over
// without ending the section. The closing marker is required, though; without it the whole section
// is skipped, well-formed lines included.
INSTANTIATE_TEST_SUITE_P(
    Files, DroptableConditions,
    ::testing::Values(
        ConditionCase {"BothSectionsInFileOrder",
                       {"  Conditions:  #[作用于施法者本身的条件]***", "  - night true  #[作用于施法者本身的条件]***",
                        "  - biome{b=ICE_SPIKES}  #[作用于施法者本身的条件]***", "#[作用于施法者本身的条件内容]***",
                        "  TriggerConditions:  #[作用于击杀实体的实体的条件]***", "  - luck{l=>0} true  #[作用于击杀实体的实体的条件]***",
                        "#[作用于击杀实体的实体的条件内容]***"},
                       {"night true", "biome{b=ICE_SPIKES}"},
                       {"luck{l=>0} true"}},
        ConditionCase {"LostCommentTagKeepsTheCondition",
                       {"  Conditions:  #[作用于施法者本身的条件]***", "  - raining true", "#[作用于施法者本身的条件内容]***"},
                       {"raining true"},
                       {}},
        ConditionCase {"LinesThatAreNoConditionAddNothing",
                       {"  Conditions:  #[作用于施法者本身的条件]***", "", "  # 手写的说明", "  -   #[作用于施法者本身的条件]***",
                        "  - day  #[作用于施法者本身的条件]***", "#[作用于施法者本身的条件内容]***"},
                       {"day"},
                       {}},
        ConditionCase {"SectionWithoutEndMarkerAddsNothing",
                       {"  TriggerConditions:  #[作用于击杀实体的实体的条件]***", "  - luck{l=>0} true  #[作用于击杀实体的实体的条件]***"},
                       {},
                       {}}),
    mm::test::CaseName());

struct DropLineCase {
    const char* name;
    std::string line;
    Cells cells;
    // How many kinds the line may belong to, counted from the start of the shared kind table. The
    // default is the drop-table page's own twelve; with 13 the kind that names another drop table
    // is accepted as well.
    std::size_t kind_count = mm::editor::droptable_drop_kind_count;
};

// gtest finds this through the argument's namespace and uses it in failure texts. For a struct
// without a printer it would dump raw bytes, which say nothing about the line that failed.
void PrintTo(const DropLineCase& drop_case, std::ostream* out)
{
    *out << drop_case.name << ": " << drop_case.line;
}

// Needs no window: the row depends on nothing but the line and the number of kinds.
class DropLineRows : public ::testing::TestWithParam<DropLineCase> { };

TEST_P(DropLineRows, GiveTheCellsOfTheirKind)
{
    EXPECT_EQ(mm::editor::drop_row_of_line(GetParam().line, GetParam().kind_count), GetParam().cells);
}

// The tag's text decides first and the keyword after it. "exp 5 1" with the MythicMobs tag is an
// item named exp, while "money" with an unknown tag is still money and gets that kind's own label.
// A keyword has to be a whole word, so "expert" is not exp. A line that fits no kind goes trimmed
// into the first cell and leaves the other five empty. If the tag is lost, "mcmmo-exp 20 1" keeps
// the amount 20 but has no end for the chance, which stays empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, DropLineRows,
    ::testing::Values(
        DropLineCase {"VanillaExperience", "  - exp 5 0.5  #[给予原版经验]***", {"给予原版经验", "", "", "", "5", "0.5"}},
        DropLineCase {"CommandWithBlanks", "  - cmd{c=\"say hi\"} 1 1  #[在控制台执行命令]***", {"在控制台执行命令", "say hi", "", "", "1", "1"}},
        DropLineCase {"CommandWithBraces", "  - cmd{c=\"give {p} 1\"} 2 0.5  #[在控制台执行命令]***", {"在控制台执行命令", "give {p} 1", "", "", "2", "0.5"}},
        DropLineCase {"ItemsAdder", "  - ns:sword 2 1  #[掉落 ItemsAdder 物品]***", {"掉落 ItemsAdder 物品", "", "ns", "sword", "2", "1"}},
        DropLineCase {"MmoItems", "  - mmoitems{type=SWORD;id=CUTLASS} 1 0.3  #[掉落 MMOItems 物品]***", {"掉落 MMOItems 物品", "", "SWORD", "CUTLASS", "1", "0.3"}},
        DropLineCase {"MythicMob", "  - mythicmob{type=SkeletonKing} 1 0.01  #[在当前位置生成指定实体[支持Mythic实体]]***", {"在当前位置生成指定实体[支持Mythic实体]", "", "", "SkeletonKing", "1", "0.01"}},
        DropLineCase {"MythicItemNamedLikeAKeyword", "  - exp 5 1  #[掉落 Mythicmobs物品]***", {"掉落 Mythicmobs物品", "", "", "exp", "5", "1"}},
        DropLineCase {"ValuesAreCutWhereTheLastEnded", "  - oraxen sword1 1 0.5  #[给予插件 Oraxen 的物品]***", {"给予插件 Oraxen 的物品", "", "", "sword1", "1", "0.5"}},
        DropLineCase {"EmptyName", "  - phatloot  1 0.5  #[掉落 PhatLoot 物品]***", {"掉落 PhatLoot 物品", "", "", "", "1", "0.5"}},
        DropLineCase {"Vanilla", "  - DIAMOND 1-2 0.75  #[掉落 原版物品]***", {"掉落 原版物品", "", "DIAMOND", "", "1-2", "0.75"}},
        DropLineCase {"HandEditedCommentOnAKeywordLine", "  - money 100 0.1  #[我的金币]***", {"给予金钱[需经济插件]", "", "", "", "100", "0.1"}},
        DropLineCase {"LostCommentTag", "  - mcmmo-exp 20 1", {"给予插件 McMMO 的经验", "", "", "", "20", ""}},
        DropLineCase {"KeywordMustEndTheWord", "  - expert 1 1  #[x]***", {"- expert 1 1  #[x]***", "", "", "", "", ""}},
        DropLineCase {"DropTableLineShowsItself", "  - 宝箱 1 1  #[掉落 指定掉落表]***", {"- 宝箱 1 1  #[掉落 指定掉落表]***", "", "", "", "", ""}},
        DropLineCase {"DropTableLineInAMob", "  - 宝箱 1 1  #[掉落 指定掉落表]***", {"掉落 指定掉落表", "", "", "宝箱", "1", "1"}, 13},
        DropLineCase {"DropTableLineNamedLikeAKeyword", "  - exp 1 1  #[掉落 指定掉落表]***", {"给予原版经验", "", "", "", "1", "1"}},
        DropLineCase {"UnknownLineShowsItself", "  - something  #[x]***", {"- something  #[x]***", "", "", "", "", ""}},
        DropLineCase {"EmptyLine", "", {"", "", "", "", "", ""}}),
    mm::test::CaseName());

TEST_F(DroptableReader, DropLinesOfNoKindKeepTheListsIndexParallel)
{
    const std::string file = crlf_lines({droptable_header_line, "  Drops:  #[掉落物]***", "  - something  #[x]***",
                                         "  - exp 5 0.5  #[给予原版经验]***", "#[掉落物内容]***"});
    drop_droptable_file(write_file("d.yml", file));
    ASSERT_EQ(window.list_view(names::drop_view).row_count(), 2);
    // The cell shows the line without its indent; the hidden list keeps the indent, as the preview
    // compared below needs it.
    EXPECT_EQ(window.list_view(names::drop_view).cell(0, 0), "- something  #[x]***");
    // Written back unchanged, so the file's text is what the builder gives: no loss reported.
    EXPECT_TEXT_EQ(file, preview());
    EXPECT_EQ(messages(), std::vector<std::string> {std::string(load_message)});
    // Row 0 is the unknown line. After the delete, the exp drop has to be first in both lists.
    window.list_view(names::drop_view).user_select(0);
    click(names::drop_delete_button);
    EXPECT_EQ(mm::test::items_of(window.list_box(names::drop_yaml_list)), std::vector<std::string> {"  - exp 5 0.5  #[给予原版经验]***"});
    EXPECT_EQ(window.list_view(names::drop_view).cell(0, 0), "给予原版经验");
}

// Skipping the section makes the rebuilt text differ from the file, so a second message follows
// the load message. The size is asserted first because the next line reads the entry at index 1.
TEST_F(DroptableReader, DropsSectionWithoutEndMarkerAddsNothingAndIsReported)
{
    drop_droptable_file(write_file("d.yml", crlf_lines({droptable_header_line, "  Drops:  #[掉落物]***", "  - exp 5 0.5  #[给予原版经验]***"})));
    EXPECT_TRUE(mm::test::items_of(window.list_box(names::drop_yaml_list)).empty());
    EXPECT_EQ(window.list_view(names::drop_view).row_count(), 0);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages()[1].find("无法识别"), std::string::npos);
}

// A file body without its header line. One test puts the header in front and the other leaves it
// out, so the different outcomes come from that line alone.
const std::vector<std::string> headerless_lines = {
    "  MaxItems: 3  #[掉落物的最大数量]***",
    "  Conditions:  #[作用于施法者本身的条件]***",
    "  - night true  #[作用于施法者本身的条件]***",
    "#[作用于施法者本身的条件内容]***",
    "  Drops:  #[掉落物]***",
    "  - exp 5 0.5  #[给予原版经验]***",
    "#[掉落物内容]***",
};

// Ends every line with CRLF, the last one included, so the result can follow a header line
// directly.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// The header resets the pages on each read, so the second read replaces the first. Without the
// reset the lists would hold two conditions and two drops.
TEST_F(DroptableReader, SameFileTwiceGivesTheSameControls)
{
    const auto path = write_file("a.yml", std::string(droptable_header_line) + "\r\n" + joined(headerless_lines));
    drop_droptable_file(path);
    const DroptablePagesState once = state_of(window);
    drop_droptable_file(path);
    EXPECT_TRUE(state_of(window) == once);
    // Two equal states could also both be empty; these checks show that the file was really read.
    EXPECT_EQ(once.caster_conditions, std::vector<std::string> {"night true"});
    EXPECT_EQ(once.drop_lines.size(), 1u);
}

// Without the header nothing is emptied. Boxes the file does not mention keep their text, MaxItems
// is simply set to 3 again, and each list grows by one entry per read, which leaves two equal ones
// after the second.
TEST_F(DroptableReader, FileWithoutHeaderWarnsKeepsWhatIsThereAndAppendsTwice)
{
    type(names::name_box, "旧表");
    type(names::total_items_box, "9");
    const auto path = write_file("a.yml", joined(headerless_lines));
    drop_droptable_file(path);
    drop_droptable_file(path);
    EXPECT_EQ(messages(), (std::vector<std::string> {std::string(warning), std::string(warning)}));
    EXPECT_EQ(window.edit_box(names::name_box).text(), "旧表");
    EXPECT_EQ(window.edit_box(names::total_items_box).text(), "9");
    EXPECT_EQ(window.edit_box(names::max_items_box).text(), "3");
    EXPECT_EQ(mm::test::items_of(window.list_box(names::caster_condition_list)), (std::vector<std::string>(2, "night true")));
    EXPECT_EQ(mm::test::items_of(window.list_box(names::drop_yaml_list)), (std::vector<std::string>(2, "  - exp 5 0.5  #[给予原版经验]***")));
    EXPECT_EQ(window.list_view(names::drop_view).row_count(), 2);
    // The builder runs last, also after the warning.
    EXPECT_NE(preview().find("旧表:  #[掉落表内部名]***\r\n  TotalItems: 9  #[随机掉落物数量]***\r\n  MaxItems: 3"), std::string::npos);
}

// A mob file has a header of its own, which counts as no header here. Its name line carries the
// 实体名 tag and not the drop table's, so the name box stays as typed. The Drops section has the same
// form in both file types and is taken over.
TEST_F(DroptableReader, MobFileReadsOnWithoutResetAndTakesItsDrops)
{
    type(names::name_box, "旧表");
    const std::string mob = crlf_lines({"#**Mythicmobs生物实体生成**禁止删除本行**检测用**", "骷髅王:  #[实体名]***",
                                        "  Type: SKELETON  #[种类=骷髅]***", "  Drops:  #[掉落物]***",
                                        "  - 宝箱 1 1  #[掉落 指定掉落表]***", "  - exp 5 0.5  #[给予原版经验]***",
                                        "#[掉落物内容]***"});
    drop_droptable_file(write_file("骷髅王.yml", mob));
    EXPECT_EQ(messages(), std::vector<std::string> {std::string(warning)});
    EXPECT_EQ(window.edit_box(names::name_box).text(), "旧表");
    // The drop-table line is no kind of this page and shows itself, trimmed, but still takes up
    // row 0 ahead of the exp drop.
    EXPECT_EQ(mm::test::rows_of(window.list_view(names::drop_view)),
              (std::vector<Cells> {{"- 宝箱 1 1  #[掉落 指定掉落表]***", "", "", "", "", ""}, {"给予原版经验", "", "", "", "5", "0.5"}}));
}

// matches tells whether the file should count as generated, and so whether a reset and the load
// message are expected or the warning.
struct HeaderCase {
    const char* name;
    std::string file;
    bool matches;
};

class DroptableHeader : public ::testing::TestWithParam<HeaderCase>, public DroptableFixture { };

// The 9 typed into TotalItems shows whether the reset ran, as the files do not contain that field:
// it goes with a matching header and stays without one. The name is read either way.
TEST_P(DroptableHeader, OnlyTheExactLineMatchesOnAnyLine)
{
    type(names::total_items_box, "9");
    drop_droptable_file(write_file("h.yml", GetParam().file));
    EXPECT_EQ(window.edit_box(names::name_box).text(), "dt1");
    EXPECT_EQ(window.edit_box(names::total_items_box).text(), GetParam().matches ? "" : "9");
    // Stops here when there is no message, since front() on an empty vector is undefined. Only the
    // first message is compared, so a further report about a line such as "# 说明" would not fail
    // the case.
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().front(), GetParam().matches ? load_message : warning);
}

// The header may stand on any line, here the third, but must match to the character: one blank
// behind it is enough to lose the reset.
INSTANTIATE_TEST_SUITE_P(
    Files, DroptableHeader,
    ::testing::Values(HeaderCase {"FirstLine", crlf_lines({droptable_header_line, "dt1:  #[掉落表内部名]***"}), true},
                      HeaderCase {"ThirdLine", crlf_lines({"# 说明", "", droptable_header_line, "dt1:  #[掉落表内部名]***"}), true},
                      HeaderCase {"TrailingBlank", crlf_lines({std::string(droptable_header_line) + " ", "dt1:  #[掉落表内部名]***"}), false},
                      HeaderCase {"ItemHeader", crlf_lines({"#**Mythicmobs物品配置生成**禁止删除本行**检测用**", "dt1:  #[掉落表内部名]***"}), false}),
    mm::test::CaseName());

// The two flags can be combined; the plain form, CRLF without a mark, is what the other tests
// read.
struct EncodingCase {
    const char* name;
    bool byte_order_mark;
    bool lf_only;
};

class DroptableFileEncoding : public ::testing::TestWithParam<EncodingCase>, public DroptableFixture { };

// Apart from its encoding the text is just what the builder writes. The preview must therefore
// come out with CRLF and without the mark, and no message but the load message may appear.
TEST_P(DroptableFileEncoding, ReadsAsIfWrittenWithCrLfAndNoMark)
{
    const std::string generated = crlf_lines({droptable_header_line, "dt1:  #[掉落表内部名]***", "  MaxItems: 3  #[掉落物的最大数量]***",
                                              "  Drops:  #[掉落物]***", "  - exp 5 0.5  #[给予原版经验]***", "#[掉落物内容]***"});
    std::string bytes = GetParam().lf_only ? mm::common::replace_text(generated, "\r\n", "\n") : generated;
    // These three bytes are the UTF-8 byte order mark. If they stayed in front of the first line,
    // it would no longer equal the header, and the file would bring the warning in place of a
    // reset.
    if (GetParam().byte_order_mark)
        bytes = "\xEF\xBB\xBF" + bytes;
    drop_droptable_file(write_file("e.yml", bytes));
    EXPECT_EQ(window.edit_box(names::name_box).text(), "dt1");
    EXPECT_EQ(window.edit_box(names::max_items_box).text(), "3");
    EXPECT_EQ(mm::test::items_of(window.list_box(names::drop_yaml_list)), std::vector<std::string> {"  - exp 5 0.5  #[给予原版经验]***"});
    EXPECT_TEXT_EQ(generated, preview());
    EXPECT_EQ(messages(), std::vector<std::string> {std::string(load_message)});
}

INSTANTIATE_TEST_SUITE_P(Files, DroptableFileEncoding,
                         ::testing::Values(EncodingCase {"ByteOrderMark", true, false}, EncodingCase {"LfOnly", false, true},
                                           EncodingCase {"MarkAndLf", true, true}),
                         mm::test::CaseName());

// With create false no file is written and bytes has no effect; reason is a part of the message
// that tells this failure from the other.
struct UnreadableCase {
    const char* name;
    bool create;
    std::string bytes;
    std::string reason;
};

class UnreadableDroptableFile : public ::testing::TestWithParam<UnreadableCase>, public DroptableFixture { };

// A file that cannot be read must leave the pages as they were. The 4 typed first would be gone
// after a reset, and the saved preview shows a rebuild that changed the text.
TEST_P(UnreadableDroptableFile, SaysWhyAndReadsNothing)
{
    type(names::max_items_box, "4");
    const std::string preview_before = preview();
    const auto path = GetParam().create ? write_file("u.yml", GetParam().bytes) : program.program_directory() / "缺失.yml";
    drop_droptable_file(path);
    ASSERT_EQ(messages().size(), 1u);
    // rfind with position 0 can only match at the very start, so this checks the prefix: the
    // message has to open by naming the file, without its folder.
    EXPECT_EQ(messages()[0].rfind("无法读取配置文件“" + path.filename().string() + "”：", 0), 0u) << messages()[0];
    EXPECT_NE(messages()[0].find(GetParam().reason), std::string::npos) << messages()[0];
    EXPECT_EQ(window.edit_box(names::max_items_box).text(), "4");
    EXPECT_EQ(preview(), preview_before);
}

// The second file opens with the correct header and has its invalid bytes on the next line. The
// encoding must therefore be checked over the whole text before anything is reset, or the typed 4
// would be lost.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableDroptableFile,
    ::testing::Values(UnreadableCase {"Missing", false, "", "文件不存在"},
                      UnreadableCase {"InvalidUtf8", true, std::string(droptable_header_line) + "\r\n\xFF\xFE:  #[掉落表内部名]***\r\n",
                                      "文件不是有效的UTF-8文本"}),
    mm::test::CaseName());

// Controls are looked up by name while the program runs, so the compiler does not notice when the
// window and the name constants drift apart. This test checks the names against a freshly opened
// editor, apart from any file.
TEST(DroptableReaderNames, EveryControlTheReaderUsesExistsWithItsKind)
{
    mm::test::ProgramFixture program;
    const mm::ui::Window& window = program.open_editor();
    mm::test::expect_names_exist(window, mm::droptable_editor::droptable_reset_boxes);
    for (const auto& field : mm::droptable_editor::droptable_base_fields)
        mm::test::expect_names_exist(window, {field.box});
    mm::test::expect_names_exist(window, {names::caster_condition_list, names::trigger_condition_list, names::drop_yaml_list, names::drop_view, names::preview_box, names::droptable_pages});
    // The reader fills the list view's six cells per row.
    EXPECT_EQ(window.list_view(names::drop_view).columns().size(), 6u);
}

}  // namespace
