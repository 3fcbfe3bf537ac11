// Page 定点生成命令 through the real editor: the inputs each command shows, the required boxes, the
// option rows and the help button.

#include "tools/command_builders.h"

#include "common/settings.h"
#include "support/name_check.h"
#include "support/window_fixture.h"
#include "tools/tool_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace mm::tools {
namespace {

namespace n = tool_names;

// GoogleTest builds a new fixture for each test, so the boxes, the clipboard and the queued
// answers never carry over from one test to the next. Within a test the editor is reused, so order
// matters there.
class SpawnerTest : public testing::Test {
protected:
    // Types into all five boxes, hidden ones included. An empty argument has to replace the old
    // text, because the case table below runs on one editor: "ActivateWithoutSpawner" comes after
    // a case that left "arena" in the box.
    void fill(std::string_view spawner, std::string_view name, std::string_view value, std::string_view action,
              std::string_view mob)
    {
        editor.edit_box(n::spawner_name_box).user_type(std::string(spawner));
        editor.edit_box(n::condition_name_box).user_type(std::string(name));
        editor.edit_box(n::condition_value_box).user_type(std::string(value));
        editor.edit_box(n::condition_action_box).user_type(std::string(action));
        editor.edit_box(n::mob_name_box).user_type(std::string(mob));
    }

    // Chooses before clicking, because the click builds whichever row is selected. Rows that ask
    // for input do so during the click, so a test must call queue_answer before build.
    void build(int row)
    {
        editor.combo_box(n::spawner_command_combo).user_choose(row);
        editor.button(n::spawner_build_button).user_click();
    }

    std::string preview() const { return editor.edit_box(n::command_preview).text(); }

    // Must stay the first member: the two references below are bound from it, and members are
    // initialised in the order of their declaration.
    test::ProgramFixture program;
    ui::Window& editor = program.open_editor();
    test::RecordingDesktop& desktop = program.desktop;
};

TEST_F(SpawnerTest, ChosenCommandShowsOnlyItsInputs)
{
    // This order gives the columns of the strings below. Row 5 has "100010", so the spawner name
    // box and the mob name box are shown and the other four are hidden.
    const std::array<ui::AnyName, 6> inputs = {n::spawner_name_box, n::condition_name_box,
                                               n::condition_value_box, n::condition_action_box,
                                               n::mob_name_box, n::option_combo};
    // Per row: which of the six inputs are shown, as 1 and 0 in the order above.
    const std::array<std::string_view, 10> shown = {"111100", "110000", "100000", "100000", "100000",
                                                    "100010", "100000", "100001", "000000", "000000"};
    // The boxes are filled before any row is chosen, so the checks after the loop can tell that
    // hiding a box keeps its text.
    fill("arena", "biome{b=plains}", "true", "false", "骷髅王");
    // The order mixes rows with many and few inputs, so a box has to come back as well as go away:
    // row 8 hides all six, then row 0 shows four. Row 6 must stay last, since the end of the test
    // relies on its state.
    for (int row : {8, 0, 5, 7, 1, 9, 2, 3, 4, 6}) {
        SCOPED_TRACE(row);
        editor.combo_box(n::spawner_command_combo).user_choose(row);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_EQ(editor.control(inputs[i]).visible(), shown[static_cast<std::size_t>(row)][i] == '1') << inputs[i];
        // The group boxes around the inputs stay.
        for (const ui::GroupBoxName group : {n::spawner_name_group, n::condition_name_group, n::condition_value_group,
                                             n::condition_action_group, n::mob_name_group, n::option_group})
            EXPECT_TRUE(editor.control(group).visible()) << group;
    }
    // Both boxes are hidden at this point, as row 6 shows the spawner name only.
    EXPECT_EQ(editor.edit_box(n::condition_action_box).text(), "false");
    EXPECT_EQ(editor.edit_box(n::mob_name_box).text(), "骷髅王");

    // An index without a row changes nothing (row 6 was chosen last).
    editor.combo_box(n::spawner_command_combo).set_selected(-1);
    // Called directly, so the check does not depend on whether set_selected raises the event.
    on_spawner_command_selected(editor);
    // Still the "100000" of row 6: the spawner name shown, the condition name hidden.
    EXPECT_TRUE(editor.control(n::spawner_name_box).visible());
    EXPECT_FALSE(editor.control(n::condition_name_box).visible());
}

TEST_F(SpawnerTest, RequiredBoxesDecideWhetherACommandIsWritten)
{
    struct Case {
        const char* name;
        int row;
        // The order is that of the parameters of fill.
        std::array<std::string_view, 5> boxes;  // spawner, condition name, value, action, mob name
        std::string command;  // empty: nothing written
    };
    // Rows 7 and 9 are absent because they ask for input while building. Only the action is
    // optional: without it the command ends after the value, with no trailing space. Text in a box
    // the row does not use is ignored, as "day" is in the "Remove" case.
    const std::vector<Case> cases = {
        {"ConditionThreeArguments", 0, {"arena", "biome{b=plains}", "true", "", ""}, "/mm s addcondition arena biome{b=plains} true"},
        {"ConditionWithAction", 0, {"arena", "day", "true", "required", ""}, "/mm s addcondition arena day true required"},
        {"ConditionWithoutValue", 0, {"arena", "day", "", "required", ""}, ""},
        {"ConditionWithoutName", 0, {"arena", "", "true", "", ""}, ""},
        {"ConditionWithoutSpawner", 0, {"", "day", "true", "", ""}, ""},
        {"RemoveCondition", 1, {"arena", "day", "", "", ""}, "/mm s removecondition arena day"},
        {"RemoveConditionWithoutName", 1, {"arena", "", "true", "", ""}, ""},
        {"Info", 2, {"g:dungeon", "", "", "", ""}, "/mm s info g:dungeon"},
        {"ResetTimers", 3, {"arena", "", "", "", ""}, "/mm s resettimers arena"},
        {"Activate", 4, {"arena", "", "", "", ""}, "/mm s activate arena"},
        {"ActivateWithoutSpawner", 4, {"", "", "", "", ""}, ""},
        {"Create", 5, {"arena", "", "", "", "骷髅王"}, "/mm s create arena 骷髅王"},
        {"CreateWithoutMob", 5, {"arena", "", "", "", ""}, ""},
        {"Remove", 6, {"arena", "day", "", "", ""}, "/mm s remove arena"},
        {"Base", 8, {"", "", "", "", ""}, "/mm s"},
        {"BaseWithSpawner", 8, {"arena", "", "", "", ""}, "/mm s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker shows whether the build wrote to the preview, and the emptied clipboard shows
        // whether it copied.
        editor.edit_box(n::command_preview).set_text("before");
        desktop.clipboard.clear();
        fill(c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]);
        build(c.row);
        // With a required box empty the preview keeps "before", and the build still copies the
        // preview, so the clipboard holds "before" too and not the empty text it was cleared to.
        const std::string expected = c.command.empty() ? "before" : c.command;
        EXPECT_EQ(preview(), expected);
        EXPECT_EQ(desktop.clipboard, expected);
    }
    // A missing input is passed over silently: no case asked for input or showed a message.
    EXPECT_TRUE(desktop.prompts.empty());
    EXPECT_TRUE(desktop.messages.empty());
}

// The build reads the boxes its row requires whether they are shown or not.
TEST_F(SpawnerTest, HiddenBoxesAreStillRead)
{
    fill("arena", "", "", "", "骷髅王");
    editor.combo_box(n::spawner_command_combo).user_choose(8);
    ASSERT_FALSE(editor.control(n::mob_name_box).visible());
    // The row is set from code and not through build, whose user_choose would have the handler
    // show the mob name box again.
    editor.combo_box(n::spawner_command_combo).set_selected(5);
    editor.button(n::spawner_build_button).user_click();
    EXPECT_EQ(preview(), "/mm s create arena 骷髅王");
}

TEST_F(SpawnerTest, OptionRowNeedsASpawnerAndAnOption)
{
    editor.edit_box(n::command_preview).set_text("before");
    // The spawner name is still empty, so the build must stop before it asks for a value.
    build(7);
    EXPECT_TRUE(desktop.prompts.empty());
    EXPECT_EQ(preview(), "before");

    editor.edit_box(n::spawner_name_box).user_type("arena");
    // Now the name is there but no option is selected, which must stop the build at the same
    // point.
    editor.combo_box(n::option_combo).set_selected(-1);
    build(7);
    EXPECT_TRUE(desktop.prompts.empty());
    EXPECT_EQ(preview(), "before");
    EXPECT_EQ(desktop.clipboard, "before");
}

TEST_F(SpawnerTest, VerticalRangeWritesItsOwnKey)
{
    editor.edit_box(n::spawner_name_box).user_type("arena");
    editor.combo_box(n::option_combo).user_choose(2);
    // One answer per build, as each of these two options asks once. That is why two prompts are
    // expected at the end, and prompts[1] belongs to the second option.
    desktop.queue_answer("4");
    build(7);
    EXPECT_EQ(preview(), "/mm s set arena radius 4");
    editor.combo_box(n::option_combo).user_choose(3);
    desktop.queue_answer("2");
    build(7);
    EXPECT_EQ(preview(), "/mm s set arena radiusy 2");
    ASSERT_EQ(desktop.prompts.size(), 2u);
    EXPECT_EQ(desktop.prompts[1].prompt, "数值\r\n默认值：0");
    EXPECT_EQ(desktop.prompts[1].initial, "0");
}

// Cancel at the second input of a two-input option leaves its first piece in the scratch box; the
// next spawner build empties it first.
TEST_F(SpawnerTest, CancelAtTheSecondInputWritesNothing)
{
    editor.edit_box(n::spawner_name_box).user_type("arena");
    // This option asks twice. The answer nullopt stands for cancelling the second input.
    editor.combo_box(n::option_combo).user_choose(17);
    desktop.queue_answer("day");
    desktop.queue_answer(std::nullopt);
    build(7);
    EXPECT_EQ(preview(), "");
    // The first piece already carries the space that separates it from the second.
    EXPECT_EQ(editor.edit_box(n::command_scratch).text(), "day ");

    desktop.queue_answer("night");
    desktop.queue_answer("false");
    // If the scratch box were not emptied first, the "day " left there would end up in front of
    // "night".
    build(7);
    EXPECT_EQ(preview(), "/mm s addcondition arena night false");

    // Row 9 asks as well. Cancelling it leaves the previous command in both the preview and the
    // clipboard.
    desktop.queue_answer(std::nullopt);
    build(9);
    EXPECT_EQ(preview(), "/mm s addcondition arena night false");
    EXPECT_EQ(desktop.clipboard, "/mm s addcondition arena night false");
    // All five answers were taken: two for each build of the option and one for row 9.
    EXPECT_EQ(desktop.pending_answers(), 0u);
}

// Line breaks pasted into the name box or an input box cannot put a second command on the
// clipboard.
TEST_F(SpawnerTest, PastedLineBreaksGiveOneCommandLine)
{
    fill("sp1\r\n/mm mobs killall", "", "", "", "");
    build(2);
    // The line break is dropped with nothing put in its place, so "sp1" and "/mm" run together on
    // one line.
    EXPECT_EQ(desktop.clipboard, "/mm s info sp1/mm mobs killall");

    editor.combo_box(n::option_combo).user_choose(2);
    // The name box still holds the pasted text, so this build joins two cleaned pieces: the name
    // and the answer.
    desktop.queue_answer("4\r\n/mm mobs killall");
    build(7);
    EXPECT_EQ(desktop.clipboard, "/mm s set sp1/mm mobs killall radius 4/mm mobs killall");
    EXPECT_EQ(preview(), desktop.clipboard);
}

TEST_F(SpawnerTest, HelpButtonOpensTheSpawnerPage)
{
    editor.button(n::spawner_help_button).user_click();
    // Comparing the whole list also proves that the click opened one page only.
    EXPECT_EQ(desktop.opened_urls, std::vector<std::string> {std::string(settings::spawners_url)});
    EXPECT_TRUE(desktop.clipboard.empty());
}

}  // namespace
}  // namespace mm::tools
