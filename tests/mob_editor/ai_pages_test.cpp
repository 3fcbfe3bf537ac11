/*
 * Drives the AI goal and AI target pages of the mob editor as a user would and checks the selector
 * tables behind them. Each test gets a new editor window from the fixture; clicks go to that
 * window, while replies to input boxes are queued on the fixture's desktop before the click that
 * asks for them. Results are read back from the list boxes, the two cache boxes, the preview box
 * and the desktop's record of prompts and opened addresses. The table tests tie row positions,
 * combo items, keys and parameter records together, and the last test checks the line builders
 * without a window.
 */
#include "mob_editor/mob_ai_pages.h"

#include "common/settings.h"
#include "mob_editor/ai_lines.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/ai_selector_tables.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using mm::test::ProgramFixture;
using mm::ui::ControlKind;
using mm::ui::Window;
namespace names = mm::mob_editor::ai_names;
namespace mob = mm::mob_editor;

// Name of the edit box that receives the rebuilt mob text. A test blanks it and then looks whether
// an action has filled it again.
constexpr std::string_view preview_box = "预览配置生物实体预览编辑框";

class AiPages : public ::testing::Test {
protected:
    AiPages()
        : window(fixture.open_editor())
    {
    }

    // The list contents are read anew on each call, so a test calls these again after a click
    // instead of keeping an earlier result.
    std::vector<std::string> goals() const { return mm::test::items_of(window.list_box(names::goal_display_list)); }
    std::vector<std::string> goal_yaml() const { return mm::test::items_of(window.list_box(names::goal_yaml_list)); }
    std::vector<std::string> targets() const { return mm::test::items_of(window.list_box(names::target_display_list)); }

    void click(mm::ui::ButtonName button) { window.button(button).user_click(); }
    // Has to run before the click that opens the input box. std::nullopt stands for a cancelled
    // box, which is not the same as a reply with empty text.
    void answer(std::optional<std::string> reply) { fixture.desktop.queue_answer(std::move(reply)); }

    // Must stay declared before window: members are initialised in declaration order, and window
    // is bound to what fixture.open_editor() returns.
    ProgramFixture fixture;
    Window& window;
};

// The page of the mob page control that holds the control.
int mob_page_of(const Window& window, mm::ui::AnyName name)
{
    // The page number is read from the direct child of the page control, so a button inside a
    // group box is judged by the page of its group box.
    const mm::ui::Control* c = &window.control(name);
    const mm::ui::Control* pages = &window.control(names::mob_pages);
    // Ends at a direct child of the page control or at a control without a parent. The second case
    // gives -1, which fails the comparison with a real page index.
    while (c->parent() && c->parent() != pages)
        c = c->parent();
    return c->parent() == pages ? c->page() : -1;
}

TEST_F(AiPages, EveryNameTheCodeUsesExistsWithItsKindOnItsPage)
{
    // Checked first because mob_page_of looks the page control up for every name below.
    mm::test::expect_names_exist(window, {names::mob_pages});
    // The name tables are wrapped in spans so that both pairs have one type, which a braced list
    // in a range-for needs.
    for (const auto& [page_names, page] : {std::pair {std::span<const mm::ui::AnyName>(names::goal_page_names), names::goal_page},
                                           std::pair {std::span<const mm::ui::AnyName>(names::target_page_names), names::target_page}}) {
        mm::test::expect_names_exist(window, page_names);
        for (const mm::ui::AnyName name : page_names)
            EXPECT_EQ(mob_page_of(window, name), page) << name.text;
    }
    // Ties each page index to its tab caption: a page inserted in front of these without adjusting
    // the constants shows up here as a wrong caption.
    EXPECT_EQ(window.page_control(names::mob_pages).pages()[names::goal_page], "AI自定义实体的行动");
    EXPECT_EQ(window.page_control(names::mob_pages).pages()[names::target_page], "AI自定义实体的目标选择");
}

TEST_F(AiPages, CaptionsVisibilityAndStartState)
{
    // Goal and target groups have the same record type, so one loop covers both sections and a
    // group added to either table is checked without touching the test.
    for (std::span<const mob::AiGroup> groups :
         {std::span<const mob::AiGroup>(mob::ai_goal_groups), std::span<const mob::AiGroup>(mob::ai_target_groups)}) {
        for (const mob::AiGroup& group : groups) {
            SCOPED_TRACE(std::string(group.combo.text()));
            EXPECT_EQ(window.control(group.group_box).caption(), group.tag);
            EXPECT_EQ(window.button(group.add_button).caption(), "添加");
            // Compares addresses, so the parent has to be that very group box and not just one
            // with an equal caption.
            EXPECT_EQ(window.control(group.combo).parent(), &window.control(group.group_box));
            EXPECT_EQ(window.control(group.add_button).parent(), &window.control(group.group_box));
            // Row 0 is preselected, so an add button works without a choice beforehand. The test
            // of the clear buttons relies on this.
            EXPECT_EQ(window.combo_box(group.combo).selected(), 0);
        }
    }
    const std::vector<std::pair<mm::ui::ButtonName, std::string_view>> captions = {
        {names::goal_delete_button, "删除"},
        {names::goal_clear_button, "清空"},
        {names::goal_help_button, "AI自定义实体的行动教程网址"},
        {names::target_delete_button, "删除"},
        {names::target_clear_button, "清空"},
        {names::target_help_button, "AI自定义实体的目标选择教程网址"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(window.control(name).caption(), caption) << name.text();

    // Hidden does not mean unused: other tests read the yaml lists and write the cache boxes
    // directly. The conversion to AnyName lets list boxes and edit boxes stand in one list.
    for (mm::ui::AnyName hidden : {mm::ui::AnyName(names::goal_yaml_list), mm::ui::AnyName(names::target_yaml_list),
                                   mm::ui::AnyName(names::cache_keys_box), mm::ui::AnyName(names::cache_display_box)})
        EXPECT_FALSE(window.control(hidden).visible()) << hidden.text;
    for (mm::ui::ListBoxName shown : {names::goal_display_list, names::target_display_list})
        EXPECT_TRUE(window.control(shown).visible()) << shown.text();
    EXPECT_TRUE(goals().empty());
    EXPECT_TRUE(goal_yaml().empty());
    EXPECT_TRUE(targets().empty());
    EXPECT_TRUE(mm::test::items_of(window.list_box(names::target_yaml_list)).empty());
    EXPECT_EQ(window.edit_box(names::cache_keys_box).text(), "");
    EXPECT_EQ(window.edit_box(names::cache_display_box).text(), "");
}

TEST_F(AiPages, TablesHaveTheirRowsAndMatchTheComboItems)
{
    struct Case {
        const char* name;
        // A reference into the group table, so the checks below look at the table's own entry.
        const mob::AiGroup& group;
        std::size_t rows;
    };
    // The row counts are written out instead of taken from the tables, so a lost or doubled row is
    // noticed. They add up to 41 goals (9 + 27 + 1 + 1 + 2 + 1) and 13 targets (6 + 5 + 2).
    const std::vector<Case> cases = {
        {"GoalAllEntities", mob::ai_goal_groups[0], 9},
        {"GoalCreatures", mob::ai_goal_groups[1], 27},
        {"GoalAnimals", mob::ai_goal_groups[2], 1},
        {"GoalCreepers", mob::ai_goal_groups[3], 1},
        {"GoalRanged", mob::ai_goal_groups[4], 2},
        {"GoalPiglins", mob::ai_goal_groups[5], 1},
        {"TargetAllEntities", mob::ai_target_groups[0], 6},
        {"TargetFaction", mob::ai_target_groups[1], 5},
        {"TargetTamed", mob::ai_target_groups[2], 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.group.rows.size(), c.rows);
        std::vector<std::string> labels;
        for (const mob::AiSelector& row : c.group.rows) {
            EXPECT_FALSE(row.label.empty());
            EXPECT_FALSE(row.key.empty());
            labels.emplace_back(row.label);
        }
        // Order counts as much as content, because a row is chosen by its position in the combo. A
        // sorted combo would hold the same labels and still lead to the wrong selector.
        EXPECT_EQ(mm::test::items_of(window.combo_box(c.group.combo)), labels);
    }
    EXPECT_EQ(mob::ai_goal_parameters.size(), 30u);
    EXPECT_EQ(mob::ai_target_parameters.size(), 2u);

    // A few rows as the tables give them.
    EXPECT_EQ(mob::ai_goals_creatures[22].label, "走到指定坐标点[路程需≤实体跟随距离]");
    EXPECT_EQ(mob::ai_goals_creatures[22].key, "gotolocation");
    EXPECT_EQ(mob::ai_goals_creatures[25].key, "panicWhenOnFire");
    // The spellings minRange here and minrange in the next line belong to different selectors.
    // Bringing them to one case would break one of the two.
    EXPECT_EQ(mob::ai_goals_all_entities[8].parameters[1], "minRange");
    EXPECT_EQ(mob::ai_goals_creatures[23].parameters[1], "minrange");
    EXPECT_EQ(mob::ai_targets_faction[4].key, "SpecificFactionMonsters");
    EXPECT_EQ(mob::ai_targets_tamed[1].label, "主人的目标");
}

// Every key a row asks for has its parameter, every parameter row is asked by some row, and the
// shape and the keys agree.
TEST_F(AiPages, RowsAndParameterTablesAgree)
{
    for (const auto& [groups, parameters] :
         {std::pair {std::span<const mob::AiGroup>(mob::ai_goal_groups), std::span<const mob::AiParameter>(mob::ai_goal_parameters)},
          std::pair {std::span<const mob::AiGroup>(mob::ai_target_groups), std::span<const mob::AiParameter>(mob::ai_target_parameters)}}) {
        // Collects by address the parameter records that the rows reach, so that the loop after
        // the groups can find records no row asks for.
        std::set<const mob::AiParameter*> asked;
        for (const mob::AiGroup& group : groups) {
            // Compares where the tables start, so each group has to share the one table of its
            // section; an equal copy would fail.
            EXPECT_EQ(group.parameters.data(), parameters.data());
            for (const mob::AiSelector& row : group.rows) {
                SCOPED_TRACE(std::string(row.key));
                const auto keys = mob::ai_asked_keys(row);
                // The shape decides how many keys a row may ask for: none, exactly one, or two and
                // more. A row whose shape and key slots disagree fails in its branch.
                switch (row.shape) {
                case mob::AiShape::NoParameter:
                    EXPECT_TRUE(keys.empty());
                    EXPECT_TRUE(std::all_of(row.parameters.begin(), row.parameters.end(),
                                            [](std::string_view k) { return k.empty(); }));
                    break;
                // The single key sits in the first slot and the second slot stays blank.
                case mob::AiShape::OneParameter:
                    ASSERT_EQ(keys.size(), 1u);
                    EXPECT_FALSE(keys[0].empty());
                    EXPECT_EQ(row.parameters[1], "");
                    break;
                // One value is still asked, but the line builder for this shape,
                // ai_after_blank_yaml, takes no key for it. The lookup below is therefore left to
                // the selector.
                case mob::AiShape::AfterBlank:
                    ASSERT_EQ(keys.size(), 1u);
                    EXPECT_EQ(keys[0], "");
                    break;
                case mob::AiShape::SeveralParameters:
                    EXPECT_GE(keys.size(), 2u);
                    break;
                }
                for (std::string_view key : keys) {
                    const mob::AiParameter* parameter = mob::find_ai_parameter(parameters, row.key, key);
                    // Ends the test at a missing parameter, so a null pointer never gets into the
                    // set.
                    ASSERT_NE(parameter, nullptr) << key;
                    asked.insert(parameter);
                }
            }
        }
        // The reverse direction: a record that no row reached would never be shown to the user.
        // The loop also wants a display name, a prompt and a proposed text for each record.
        for (const mob::AiParameter& parameter : parameters) {
            SCOPED_TRACE(std::string(parameter.selectors[0]) + " " + std::string(parameter.key));
            EXPECT_TRUE(asked.count(&parameter));
            EXPECT_FALSE(parameter.shown.empty());
            EXPECT_FALSE(parameter.prompt.empty());
            EXPECT_FALSE(parameter.initial.empty());
        }
    }
    // The same key has a different record for another selector: minrange is the distance to the
    // parent entity for gotoparent and to the owner for gotoowner. A lookup by key alone would mix
    // them up.
    EXPECT_EQ(mob::find_ai_parameter(mob::ai_goal_parameters, "gotoparent", "minrange")->shown, "与父系实体所保持的距离");
    EXPECT_EQ(mob::find_ai_parameter(mob::ai_goal_parameters, "gotoowner", "minrange")->shown, "与主人所保持的距离");
    // Key s likewise differs by selector, with a default of 1 for fleesun and 1.2 for fleewolf.
    EXPECT_EQ(mob::find_ai_parameter(mob::ai_goal_parameters, "fleesun", "s")->prompt, "逃跑的速度\r\n默认：1");
    EXPECT_EQ(mob::find_ai_parameter(mob::ai_goal_parameters, "fleewolf", "s")->prompt, "逃跑的速度\r\n默认：1.2");
    // A pair that is not in the table gives null, so a caller has to test the result before using
    // it.
    EXPECT_EQ(mob::find_ai_parameter(mob::ai_goal_parameters, "bowattack", "attackspeedmax"), nullptr);
    EXPECT_EQ(mob::find_ai_parameter(mob::ai_goal_parameters, "", ""), nullptr);
}

// The input boxes of a goal, in order, with their prompts and proposed texts.
TEST_F(AiPages, GoalsAskTheirParametersInOrder)
{
    using Prompts = std::vector<std::pair<std::string, std::string>>;
    // One click of an add button, with the input boxes it has to open. Each prompt pair holds the
    // text of the box and the reply it proposes.
    struct Case {
        const char* name;
        mm::ui::ComboBoxName combo;
        int row;
        mm::ui::ButtonName button;
        Prompts prompts;
    };
    // The proposed reply need not repeat the default named in the prompt: GoToParent names no
    // default and still proposes 10, 5, 1 and true. SpawnLocation, row 8, asks four times, so four
    // replies are queued for it.
    const std::vector<Case> cases = {
        {"SpawnLocation", names::goal_all_entities_combo, 8, names::goal_all_entities_add, {{"移动速度\r\n默认：1", "1"}, {"与出生点所保持的距离\r\n默认：2", "2"}, {"寻找的最大距离\r\n\r\n默认：16", "16"}, {"是否无视当前目标走向出生点\r\n默认：true\r\n[是=true] [否=false]", "true"}}},
        {"FleeFaction", names::goal_creatures_combo, 11, names::goal_creatures_add, {{"目标离生物本身的距离\r\n默认：16", "16"}, {"逃跑的速度\r\n默认：1.2", "1.2"}, {"安全速度\r\n逃离安全距离(50个方块)的速度\r\n默认：1", "1"}, {"要逃离的阵营名\r\n默认：", "阵营名"}}},
        {"Patrol", names::goal_creatures_combo, 21, names::goal_creatures_add, {{"举例：x1,y1,z1;x2,y2,z2;x3,y3,z3;\r\n用[;]隔开\r\n默认：", "x1,y1,z1;x2,y2,z2;x3,y3,z3;"}}},
        {"GoToParent", names::goal_creatures_combo, 24, names::goal_creatures_add, {{"跟随距离\r\n默认：", "10"}, {"与父系实体所保持的距离[格方块]\r\n默认：", "5"}, {"移动速度\r\n默认：", "1"}, {"是否无视当前目标走向主人\r\n默认：\r\n[是=true] [否=false]", "true"}}},
        {"MoveToLava", names::goal_creatures_combo, 18, names::goal_creatures_add, {{"移动速度\r\n默认：0.9", "0.9"}}},
        {"BowAttack", names::goal_ranged_combo, 1, names::goal_ranged_add, {{"移动速度\r\n默认：1", "1"}, {"最慢射速\r\n默认：20", "20"}, {"攻击半径\r\n默认：15", "15"}}},
        {"CrossbowAttack", names::goal_piglins_combo, 0, names::goal_piglins_add, {{"移动速度\r\n默认：1", "1"}, {"攻击半径\r\n默认：8", "8"}}},
        {"SpecificFactionMonsters", names::target_faction_combo, 4, names::target_faction_add, {{"目标的阵营名\r\n默认：", "阵营名"}}},
        {"NoParameter", names::goal_creatures_combo, 26, names::goal_creatures_add, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The desktop keeps adding to its record of prompts, so it is emptied for each case;
        // otherwise boxes of earlier cases would count again.
        fixture.desktop.prompts.clear();
        window.combo_box(c.combo).user_choose(c.row);
        // One reply per expected box. For NoParameter the loop does not run, and the comparison
        // below then demands that no box opened.
        for (std::size_t i = 0; i < c.prompts.size(); ++i)
            answer("1");
        click(c.button);
        // A reply left over means that fewer boxes opened than expected.
        EXPECT_EQ(fixture.desktop.pending_answers(), 0u);
        Prompts asked;
        for (const auto& p : fixture.desktop.prompts)
            asked.emplace_back(p.prompt, p.initial);
        // Compares whole lists, so number, order, prompt text and proposed reply all have to
        // match.
        EXPECT_EQ(asked, c.prompts);
    }
}

// A combo without a chosen row adds nothing; the adders that empty the parameter cache still do.
TEST_F(AiPages, UnchosenRowAddsNothing)
{
    for (const mob::AiGroup& group : mob::ai_goal_groups) {
        SCOPED_TRACE(std::string(group.tag));
        // Filled again for every group, because a group that empties the cache would leave nothing
        // for the next one to be checked against.
        window.edit_box(names::cache_keys_box).set_text("d=1");
        window.edit_box(names::cache_display_box).set_text("[x: 1] ");
        // Sets the state directly to no selection, which the start state with its preselected row
        // does not offer.
        window.combo_box(group.combo).set_selected(-1);
        click(group.add_button);
        EXPECT_TRUE(goals().empty());
        // For a group with empties_cache the click blanks both boxes although no goal is added;
        // for the others d=1 and [x: 1] have to survive.
        EXPECT_EQ(window.edit_box(names::cache_keys_box).text(), group.empties_cache ? "" : "d=1");
        EXPECT_EQ(window.edit_box(names::cache_display_box).text(), group.empties_cache ? "" : "[x: 1] ");
    }
    for (const mob::AiGroup& group : mob::ai_target_groups) {
        window.combo_box(group.combo).set_selected(-1);
        click(group.add_button);
    }
    EXPECT_TRUE(targets().empty());
    // Without a chosen row the add buttons open no input box, so nothing had to be queued here.
    EXPECT_TRUE(fixture.desktop.prompts.empty());
    // Only asks that there is text. The next test blanks the box before each action and so ties
    // the text to that action.
    EXPECT_FALSE(window.edit_box(preview_box).text().empty());
}

// Every add, delete and clear rebuilds the mob text, also when it changes nothing; the help buttons
// open the AI selectors page and rebuild nothing.
TEST_F(AiPages, HandlersRebuildTheMobTextAndHelpOpensThePage)
{
    // The action is stored as a function and runs later in the loop; its captures by reference
    // hold because the loop is in the same test body.
    struct Case {
        const char* name;
        std::function<void()> act;
        bool rebuilds;
    };
    // The cases share one window and their order matters: GoalCancelled chooses no row itself and
    // uses row 3, which ChooseRow has left selected.
    const std::vector<Case> cases = {
        {"GoalHelp", [&] { click(names::goal_help_button); }, false},
        {"TargetHelp", [&] { click(names::target_help_button); }, false},
        {"ChooseRow", [&] { window.combo_box(names::goal_creatures_combo).user_choose(3); }, false},
        {"GoalDeleteWithoutSelection", [&] { click(names::goal_delete_button); }, true},
        {"TargetDeleteWithoutSelection", [&] { click(names::target_delete_button); }, true},
        {"GoalClearWhenEmpty", [&] { click(names::goal_clear_button); }, true},
        {"TargetClearWhenEmpty", [&] { click(names::target_clear_button); }, true},
        {"GoalCancelled",
         [&] {
             answer(std::nullopt);
             click(names::goal_creatures_add);
         },
         true},
        {"TargetCancelled",
         [&] {
             window.combo_box(names::target_faction_combo).user_choose(3);
             answer(std::nullopt);
             click(names::target_faction_add);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Blanked before every action, so text found afterwards can only come from that action.
        window.edit_box(preview_box).set_text("");
        c.act();
        // Works in both directions: a rebuild that is missing fails, and so does one after a help
        // click or a mere choice of a row.
        EXPECT_EQ(!window.edit_box(preview_box).text().empty(), c.rebuilds);
    }
    // The two cancelled adds rebuilt the text but must have left no entry behind.
    EXPECT_TRUE(goals().empty());
    EXPECT_TRUE(targets().empty());
    const std::string url(mm::settings::ai_selectors_url);
    EXPECT_FALSE(url.empty());
    // Two help clicks give exactly two openings of the same address, so no other action may have
    // opened a page.
    EXPECT_EQ(fixture.desktop.opened_urls, (std::vector<std::string> {url, url}));
}

// Each clear button empties both lists of its own section only.
TEST_F(AiPages, ClearButtonsEmptyBothListsOfTheirSectionOnly)
{
    // Both adds use row 0, which the combos have selected from the start.
    click(names::goal_all_entities_add);
    click(names::target_all_entities_add);
    click(names::goal_clear_button);
    EXPECT_TRUE(goals().empty());
    EXPECT_TRUE(goal_yaml().empty());
    // The target entry has to survive the clearing of the goals; without it the test could not
    // tell a clear of one section from a clear of both.
    EXPECT_EQ(targets().size(), 1u);
    click(names::target_clear_button);
    EXPECT_TRUE(targets().empty());
    EXPECT_TRUE(mm::test::items_of(window.list_box(names::target_yaml_list)).empty());
    // Searches for the bare letters, so a heading left over from an empty section fails as well as
    // a leftover entry.
    EXPECT_EQ(window.edit_box(preview_box).text().find("AI"), std::string::npos);
}

// The line shapes that the mob reader cuts apart, with odd values kept as typed.
TEST(AiLines, ShapesKeepValuesUnchanged)
{
    // Finished strings side by side: the builders are plain functions of their arguments, so no
    // editor window is opened for them.
    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    // Blanks and braces are part of the format. In OneDisplayBlanks the value brings two leading
    // blanks, which with the one after the colon makes three. In BracedYamlSemicolon the value
    // a;b} is not escaped, so its brace stands before the closing one and gives {r=a;b}}. In
    // AfterBlankEmpty the blank before the value stays although the value is empty, so three
    // blanks precede the # sign, where the plain line has two.
    const std::vector<Case> cases = {
        {"PlainDisplay", mob::ai_plain_display("啃草", "所有实体可用"), "[啃草] [所有实体可用]"},
        {"PlainYaml", mob::ai_plain_yaml("eatgrass", "所有实体可用", "啃草"), "  - eatgrass  #[[所有实体可用]啃草]***"},
        {"OneDisplayBlanks", mob::ai_one_parameter_display("L", "N", "  a b ", "T"), "[L] [N:   a b ] [T]"},
        {"BracedYamlSemicolon", mob::ai_braced_yaml("g", mob::ai_parameter_piece("r", "a;b}"), "T", "L"),
         "  - g{r=a;b}}  #[[T]L]***"},
        {"AfterBlankEmpty", mob::ai_after_blank_yaml("patrol", "", "T", "L"), "  - patrol   #[[T]L]***"},
        {"SeveralDisplay", mob::ai_several_parameters_display("L", mob::ai_display_piece("N", "1"), "T"),
         "[L] [N: 1]  [T]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

}  // namespace
