// The command and placeholder pages' names, tables and placement against the real editor layout.

#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/window_fixture.h"
#include "tools/command_builders.h"
#include "tools/command_tables.h"
#include "tools/placeholder_pickers.h"
#include "tools/placeholder_tables.h"
#include "tools/tool_names.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::tools {
namespace {

namespace n = tool_names;
using ui::ControlKind;

// Works for any table whose rows have a label, as the tables here have different row types. The
// labels are copied into strings so that they compare directly with the items read from a combo
// box.
template <typename Rows>
std::vector<std::string> labels_of(const Rows& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.emplace_back(row.label);
    return out;
}

class ToolLayoutTest : public testing::Test {
protected:
    // The page of `pages` that holds the control, or -1 when it lies elsewhere.
    int page_of(ui::AnyName name, ui::PageControlName pages) const
    {
        // Climbs until the parent is the wanted page control; the control reached then lies
        // directly on a page and knows its index. The spawner name box, for example, climbs
        // through its own group and the spawner group and gives page 4.
        const ui::Control* c = &editor.control(name);
        while (c->parent() && c->parent()->name() != pages.text())
            c = c->parent();
        // The loop also ends at a control without a parent, which means that `pages` was never
        // met.
        return c->parent() ? c->page() : -1;
    }

    test::ProgramFixture program;
    ui::Window& editor = program.open_editor();
};

TEST_F(ToolLayoutTest, EveryNameExistsWithItsKind)
{
    // The names held in the page and picker tables are checked from those tables, so a new row
    // there is covered without a change here.
    test::expect_names_exist(editor, n::all_names);
    for (const CommandPage& page : command_pages())
        test::expect_names_exist(editor, {page.combo, page.button});
    for (const PlaceholderPicker& picker : placeholder_pickers())
        test::expect_names_exist(editor, {picker.group, picker.combo, picker.button});
}

TEST_F(ToolLayoutTest, TablesHaveTheirRowsAndMatchTheComboItems)
{
    struct Case {
        const char* name;
        ui::ComboBoxName combo;
        std::vector<std::string> labels;
        // Written out by hand on purpose of comparison: the labels come from the table and the
        // items from the layout, so a row missing from both would still match, and only this count
        // would show it.
        std::size_t rows;
    };
    // The spawner page has two combos with tables of their own and is not part of command_pages(),
    // so its cases are listed by hand.
    std::vector<Case> cases = {
        {"SpawnerCommands", n::spawner_command_combo, labels_of(spawner_commands), 10},
        {"SpawnerOptions", n::option_combo, labels_of(spawner_options), 19},
    };
    // This array and the next are read with the index of command_pages(), so they must keep its
    // order, and a page added there needs an entry in both.
    const char* command_names[] = {"General", "Item", "Mob", "Egg", "Debug"};
    const std::size_t command_rows[] = {5, 4, 9, 3, 2};
    for (std::size_t i = 0; i < command_pages().size(); ++i) {
        const CommandPage& page = command_pages()[i];
        cases.push_back({command_names[i], page.combo, labels_of(page.rows), command_rows[i]});
    }
    // The same rule holds here for the order of placeholder_pickers().
    const char* picker_names[] = {"Special", "Colour", "Caster", "Skill", "Target", "Trigger", "ScoreRandom", "Papi"};
    const std::size_t picker_rows[] = {19, 22, 28, 15, 24, 16, 8, 5};
    for (std::size_t i = 0; i < placeholder_pickers().size(); ++i) {
        const PlaceholderPicker& picker = placeholder_pickers()[i];
        cases.push_back({picker_names[i], picker.combo, labels_of(picker.rows), picker_rows[i]});
    }
    // Two spawner tables, five command pages and eight pickers make 15.
    ASSERT_EQ(cases.size(), 15u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.labels.size(), c.rows);
        // The order counts as much as the texts, because the selected index of a combo picks the
        // table row: a swapped pair would build a different command from the one shown.
        EXPECT_EQ(mm::test::items_of(editor.combo_box(c.combo)), c.labels);
        EXPECT_EQ(editor.combo_box(c.combo).selected(), 0);
    }
}

// Samples single rows by index, so it notices both a changed text and a row that moved.
TEST_F(ToolLayoutTest, TableRowsKeepTheirTexts)
{
    EXPECT_EQ(mob_command_rows[7].command, "/mm mobs spawn");
    EXPECT_EQ(mob_command_rows[7].inputs[0].after, ":");
    EXPECT_EQ(input_count(item_command_rows[2].inputs), 3u);
    EXPECT_EQ(input_count(general_command_rows[0].inputs), 0u);
    // Ends in "g:" without a space, so that a group name can follow directly, as in "g:dungeon".
    EXPECT_EQ(spawner_options[1].command, "/mm s set g:");
    // The spaces at both ends belong to the key and separate it from the name before it and the
    // value after it.
    EXPECT_EQ(spawner_options[12].key, " leashrange ");
    EXPECT_EQ(spawner_options[0].inputs[0].prompt,
              "可多个实体 使用  [,] 分割 也可单个实体\r\n25%实体名1,25%实体名2,50%m实体名3  或  单个实体[实体名1]\r\n默认值：无");
    // The label holds one backslash; the second one here is only the C++ escape.
    EXPECT_EQ(special_char_rows[3].label, "返回反斜杠(\\)");
    EXPECT_EQ(special_char_rows[6].label, "返回一个逗号(，)");
    EXPECT_EQ(score_random_placeholder_rows[3].label, "返回伪玩家的得分：\"__GLOBAL__\"得分");
    EXPECT_EQ(score_random_placeholder_rows[4].input_count(), 2u);
    EXPECT_EQ(caster_placeholder_rows[24].inputs[0].prompt, "附魔名\r\n举例：[锋利附魔:DAMAGE_ALL]");
    EXPECT_EQ(color_code_rows[10].texts[0], "&A");
}

TEST_F(ToolLayoutTest, PagesAndTheirControls)
{
    EXPECT_EQ(editor.page_control(n::command_pages).pages(),
              (std::vector<std::string> {"整体命令", "物品命令", "实体命令", "实体生成蛋命令", "定点生成命令", "调试命令"}));
    EXPECT_EQ(editor.page_control(n::placeholder_pages).pages(), (std::vector<std::string> {"特殊字符"}));

    // Page 4 is left out because it is the spawner page, which command_pages() does not contain.
    // The debug commands, at index 4 of the table, therefore lie on page 5.
    const int command_page_of[] = {0, 1, 2, 3, 5};
    for (std::size_t i = 0; i < command_pages().size(); ++i) {
        const CommandPage& page = command_pages()[i];
        EXPECT_EQ(page_of(page.combo, n::command_pages), command_page_of[i]) << page.combo;
        EXPECT_EQ(page_of(page.button, n::command_pages), command_page_of[i]) << page.button;
        EXPECT_EQ(editor.button(page.button).caption(), "生成");
    }
    // The list type is spelled out because the names have different types, one per kind of
    // control, and share only the conversion to AnyName.
    for (const ui::AnyName name : std::initializer_list<ui::AnyName> {n::spawner_command_combo, n::spawner_name_box, n::condition_name_box,
                                                                      n::condition_value_box, n::condition_action_box, n::mob_name_box, n::option_combo,
                                                                      n::spawner_build_button, n::spawner_help_button}) {
        EXPECT_EQ(page_of(name, n::command_pages), 4) << name;
    }
    // All but the web-page button lie in the group 用到[生成点名或组名].
    for (const ui::AnyName name : std::initializer_list<ui::AnyName> {n::spawner_command_combo, n::spawner_name_group, n::condition_name_group,
                                                                      n::condition_value_group, n::condition_action_group, n::mob_name_group,
                                                                      n::option_group, n::spawner_build_button}) {
        // Parents are compared by address, so a different group with the same caption would not
        // pass.
        EXPECT_EQ(editor.control(name).parent(), &editor.control(n::spawner_group)) << name;
    }
    // The button is on the same page, as checked above, but outside the group.
    EXPECT_NE(editor.control(n::spawner_help_button).parent(), &editor.control(n::spawner_group));

    const std::vector<std::pair<ui::AnyName, std::string_view>> captions = {
        {n::spawner_group, "用到[生成点名或组名]"},
        {n::spawner_name_group, "生成点名或组名"},
        {n::condition_name_group, "条件名"},
        {n::condition_value_group, "条件值"},
        {n::condition_action_group, "条件活动"},
        {n::mob_name_group, "Mythicmobs实体名"},
        {n::option_group, "选项"},
        {n::spawner_build_button, "生成"},
        {n::spawner_help_button, "定点生成选项教程网址"},
        {n::command_copy_button, "复制内容"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(editor.control(name).caption(), caption) << name;
    for (const auto& [box, group] : std::vector<std::pair<ui::AnyName, ui::GroupBoxName>> {
             {n::spawner_name_box, n::spawner_name_group},
             {n::condition_name_box, n::condition_name_group},
             {n::condition_value_box, n::condition_value_group},
             {n::condition_action_box, n::condition_action_group},
             {n::mob_name_box, n::mob_name_group},
             {n::option_combo, n::option_group}}) {
        // Each input has its own group box, which is what lets a command hide the input while the
        // captioned group around it stays.
        EXPECT_EQ(editor.control(box).parent(), &editor.control(group)) << box;
    }

    // In the order of placeholder_pickers(), as the loop below pairs the two by index.
    const std::vector<std::string_view> picker_captions = {
        "特殊字符",
        "颜色代码",
        "施法者占位符",
        "技能内部占位符",
        "技能目标占位符",
        "触发者占位符",
        "记分板与随机值占位符",
        "PAPI占位符（PlaceholderAPI）返还变量值",
    };
    for (std::size_t i = 0; i < placeholder_pickers().size(); ++i) {
        const PlaceholderPicker& picker = placeholder_pickers()[i];
        EXPECT_EQ(editor.group_box(picker.group).caption(), picker_captions[i]);
        EXPECT_EQ(editor.control(picker.combo).parent(), &editor.control(picker.group));
        EXPECT_EQ(editor.control(picker.button).parent(), &editor.control(picker.group));
        EXPECT_EQ(editor.button(picker.button).caption(), "复制");
        // The placeholder page control has a single page, so all pickers share index 0.
        EXPECT_EQ(page_of(picker.group, n::placeholder_pages), 0);
    }

    // The scratch box is hidden on the command page; the preview box on the preview's command page.
    EXPECT_FALSE(editor.control(n::command_scratch).visible());
    EXPECT_EQ(page_of(n::command_scratch, n::main_pages), 4);
    EXPECT_EQ(page_of(n::command_preview, ui::PageControlName("预览配置高级选择夹")), 4);
}

// The layout has to start in the state that choosing row 0 produces, because the command combo
// starts at row 0: the spawner name and the three condition boxes shown, the mob name and the
// option hidden.
TEST_F(ToolLayoutTest, StartState)
{
    for (const ui::AnyName shown : std::initializer_list<ui::AnyName> {n::spawner_name_box, n::condition_name_box,
                                                                       n::condition_value_box, n::condition_action_box,
                                                                       n::spawner_command_combo})
        EXPECT_TRUE(editor.control(shown).visible()) << shown;
    for (const ui::AnyName hidden : std::initializer_list<ui::AnyName> {n::mob_name_box, n::option_combo})
        EXPECT_FALSE(editor.control(hidden).visible()) << hidden;
    EXPECT_EQ(editor.edit_box(n::command_preview).text(), "");
    EXPECT_EQ(editor.edit_box(n::command_scratch).text(), "");
    EXPECT_EQ(editor.combo_box(n::option_combo).selected(), 0);
}

TEST_F(ToolLayoutTest, EveryButtonAndTheSpawnerComboHaveTheirHandler)
{
    // The buttons that belong to no table; the loops add those of the command pages and the
    // pickers.
    std::vector<ui::ButtonName> buttons = {n::command_copy_button, n::spawner_build_button, n::spawner_help_button};
    for (const CommandPage& page : command_pages())
        buttons.push_back(page.button);
    for (const PlaceholderPicker& picker : placeholder_pickers())
        buttons.push_back(picker.button);
    for (const ui::ButtonName button : buttons)
        EXPECT_TRUE(editor.has_handler(button, ui::Event::Clicked)) << button;
    // Without this handler the inputs would not follow the chosen command.
    EXPECT_TRUE(editor.has_handler(n::spawner_command_combo, ui::Event::Selected));
}

// Shown siblings on the tool pages neither leave their parent nor overlap; a page offers about
// 785 x 455.
TEST_F(ToolLayoutTest, ControlsFitTheirParentWithoutOverlapping)
{
    // Pairs each control under the two page controls with a number for its page. Controls outside
    // both are left out.
    std::vector<std::pair<const ui::Control*, int>> controls;
    for (const ui::PageControlName pages : {n::command_pages, n::placeholder_pages}) {
        for (const auto& control : editor.controls()) {
            const ui::Control* top = control.get();
            while (top->parent() && top->parent()->name() != pages.text())
                top = top->parent();
            // Adding 100 keeps page 0 of the placeholders apart from page 0 of the commands.
            if (top->parent())
                controls.emplace_back(control.get(), top->page() + (pages == n::placeholder_pages ? 100 : 0));
        }
    }
    // Guards against an empty pass: if the climb found nothing, the checks below would loop over
    // no controls and succeed.
    ASSERT_GE(controls.size(), 50u);

    // Measures the window as it stands at the moment of the call, so it has to be repeated after
    // each change of what is shown.
    auto check = [&](const char* state) {
        SCOPED_TRACE(state);
        for (const auto& [c, page] : controls) {
            // Hidden controls may share a place with shown ones, so only what is visible now
            // counts.
            if (!c->visible())
                continue;
            const ui::Geometry& g = c->geometry();
            // A control directly on a page is held to the room a page offers, and any other to the
            // size of its parent. Positions are relative to the parent, which is why 0 is the
            // lower bound in both cases.
            const bool on_pages = c->parent()->kind() == ControlKind::PageControl;
            const int width = on_pages ? 786 : c->parent()->geometry().width;
            const int height = on_pages ? 456 : c->parent()->geometry().height;
            EXPECT_GE(g.left, 0) << c->name();
            EXPECT_GE(g.top, 0) << c->name();
            EXPECT_LE(g.left + g.width, width) << c->name();
            EXPECT_LE(g.top + g.height, height) << c->name();
            for (const auto& [o, other_page] : controls) {
                // Comparing parents alone is not enough: controls on different pages have the same
                // page control as parent, yet are never seen together.
                if (o == c || !o->visible() || o->parent() != c->parent() || other_page != page)
                    continue;
                const ui::Geometry& og = o->geometry();
                // One side clear of the other is enough, and touching edges are allowed: a control
                // at left 0 with width 50 and one at left 50 are apart, since 50 <= 50.
                const bool apart = g.left + g.width <= og.left || og.left + og.width <= g.left || g.top + g.height <= og.top || og.top + og.height <= g.top;
                EXPECT_TRUE(apart) << c->name() << " overlaps " << o->name();
            }
        }
    };
    check("AtStart");
    // Each command shows a different set of inputs, so an overlap may exist for one row only.
    for (int row = 0; row < static_cast<int>(spawner_commands.size()); ++row) {
        editor.combo_box(n::spawner_command_combo).user_choose(row);
        // The temporary string lives until the call returns, so passing its c_str() is valid.
        check(("SpawnerRow" + std::to_string(row)).c_str());
    }
}

}  // namespace
}  // namespace mm::tools
