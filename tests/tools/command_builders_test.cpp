// The command builders through the real editor: the prompts shown, the commands written into the
// command preview box and put on the clipboard, Cancel, no row chosen and a failed clipboard.

#include "tools/command_builders.h"

#include "support/case_name.h"
#include "support/name_check.h"
#include "support/window_fixture.h"
#include "tools/tool_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm::tools {
namespace {

namespace n = tool_names;
using Prompt = test::RecordingDesktop::Prompt;

// Each test gets its own started program with the editor open, so clipboard, prompts and queued
// replies begin fresh.
class CommandBuilderTest : public testing::Test {
protected:
    // Must run before the click that shows the boxes, because a box that finds the queue empty
    // throws. An empty string is an answer of no text, while nullopt is Cancel.
    void answer(const std::vector<std::optional<std::string>>& replies)
    {
        for (const auto& reply : replies)
            desktop.queue_answer(reply);
    }

    // The preview holds the finished command; the scratch box holds the pieces some builders
    // collect on the way to it.
    std::string preview() const { return editor.edit_box(n::command_preview).text(); }
    std::string scratch() const { return editor.edit_box(n::command_scratch).text(); }

    test::ProgramFixture program;
    // Declared after program, since both references point into objects that program owns.
    ui::Window& editor = program.open_editor();
    test::RecordingDesktop& desktop = program.desktop;
};

// One click on one row: the replies go in, and the boxes shown and the final command are compared
// with what is listed here.
struct PromptCase {
    const char* name;
    ui::ComboBoxName combo;
    ui::ButtonName button;
    // Index in the combo, where 0 is a valid row and -1 means that none is chosen.
    int row;
    std::vector<std::optional<std::string>> replies;
    std::vector<std::pair<std::string, std::string>> prompts;  // prompt and initial text, in order
    // Compared exactly, so a trailing blank counts.
    std::string command;
};

class CommandPromptTest : public CommandBuilderTest, public testing::WithParamInterface<PromptCase> { };

// The prompts are shown in order with their initial texts, the answers are joined as typed (blanks
// and empty answers kept), and the result goes to the preview box and the clipboard.
TEST_P(CommandPromptTest, AsksInOrderAndWritesTheCommand)
{
    const PromptCase& c = GetParam();
    // The option combo shares its build button with the spawner command combo, so row 7 there must
    // be chosen first for the options to apply. The spawner name contains a blank to show that it
    // enters the command unchanged.
    if (c.combo == n::option_combo) {
        editor.combo_box(n::spawner_command_combo).user_choose(7);
        editor.edit_box(n::spawner_name_box).user_type("arena 1");
    }
    editor.combo_box(c.combo).user_choose(c.row);
    answer(c.replies);
    editor.button(c.button).user_click();

    std::vector<std::pair<std::string, std::string>> shown;
    // Prompt has no equality operator, so its two texts are copied into pairs that can be compared
    // and printed.
    for (const Prompt& p : desktop.prompts)
        shown.emplace_back(p.prompt, p.initial);
    EXPECT_EQ(shown, c.prompts);
    // A reply left over would mean that fewer boxes were shown than the case expects.
    EXPECT_EQ(desktop.pending_answers(), 0u);
    EXPECT_EQ(preview(), c.command);
    EXPECT_EQ(desktop.clipboard, c.command);
    EXPECT_TRUE(desktop.messages.empty());
}

// The separators depend on the row: MobSpawn joins its first two answers with a colon, so 骷髅王, 1
// and 1 end as "骷髅王:1 1". ItemGiveWithBlanks answers the count with nothing, which leaves the
// blank before it at the end of the command. OptionGroup puts "g:" before the spawner name, and
// OptionSpawnCondition switches from "s set" to "s addspawncondition". The option cases take
// "arena 1" from the name box, so it does not appear among their replies.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandPromptTest,
    testing::Values(
        PromptCase {"DebugLevel", n::general_combo, n::general_button, 1, {"3"}, {{"0=禁用,为3时耗能严重", "0"}}, "/mm debug 3"},
        PromptCase {"ItemGet", n::item_combo, n::item_button, 1, {"Sword", "2"}, {{"物品内部名", "内部名"}, {"给予数量", "1"}}, "/mm items get Sword 2"},
        PromptCase {"ItemGiveWithBlanks", n::item_combo, n::item_button, 2, {"Steve", "Fire Sword", ""}, {{"玩家名", "玩家名"}, {"物品内部名", "内部名"}, {"给予数量", "1"}}, "/mm items give Steve Fire Sword "},
        PromptCase {"MobInfo", n::mob_combo, n::mob_button, 1, {"骷髅王"}, {{"Mythicmobs实体名", "实体名"}}, "/mm mobs info 骷髅王"},
        PromptCase {"MobKill", n::mob_combo, n::mob_button, 4, {"Sk"}, {{"Mythicmobs实体名", "实体名"}}, "/mm mobs kill Sk"},
        PromptCase {"MobSpawn", n::mob_combo, n::mob_button, 7, {"骷髅王", "1", "1"}, {{"Mythicmobs实体名", "实体名"}, {"等级", "1"}, {"生成数量", "1"}}, "/mm mobs spawn 骷髅王:1 1"},
        PromptCase {"EggGet", n::egg_combo, n::egg_button, 1, {"骷髅王", "3"}, {{"Mythicmobs实体名", "实体名"}, {"给予数量", "1"}}, "/mm egg get 骷髅王 3"},
        PromptCase {"EggGive", n::egg_combo, n::egg_button, 2, {"Alex", "骷髅王", "1"}, {{"玩家名", "玩家名"}, {"Mythicmobs实体名", "实体名"}, {"给予数量", "1"}}, "/mm egg give Alex 骷髅王 1"},
        PromptCase {"DebugCast", n::debug_combo, n::debug_button, 0, {"Fireball"}, {{"技能组名", "技能组名"}}, "/mm t cast Fireball"},
        PromptCase {"DebugMechanic", n::debug_combo, n::debug_button, 1, {"message{m=hi}"}, {{"技能行", "message{m=你打了我!}"}}, "/mm t mechanic message{m=hi}"},
        PromptCase {"SpawnerListNear", n::spawner_command_combo, n::spawner_build_button, 9, {"30"}, {{"半径范围", "15"}}, "/mm s listnear 30"},
        PromptCase {"OptionMobType", n::option_combo, n::spawner_build_button, 0, {"25%A,75%B"}, {{"可多个实体 使用  [,] 分割 也可单个实体\r\n25%实体名1,25%实体名2,50%m实体名3  或  单个实体[实体名1]\r\n默认值：无", "实体名"}}, "/mm s set arena 1 mobtype 25%A,75%B"},
        PromptCase {"OptionGroup", n::option_combo, n::spawner_build_button, 1, {"cooldown", "5"}, {{"定点生成 选项\r\n举例：cooldown[生成点的生成间隔[秒]]\r\n默认值：无", "cooldown"}, {"值\r\n举例：cooldown[生成点的生成间隔[秒]]的数值\r\n默认值：无", "5"}}, "/mm s set g:arena 1 cooldown 5"},
        PromptCase {"OptionUseTimer", n::option_combo, n::spawner_build_button, 4, {"false"}, {{"是=true\r\n否=false\r\n默认值：true", "true"}}, "/mm s set arena 1 usetimer false"},
        PromptCase {"OptionLeashRange", n::option_combo, n::spawner_build_button, 12, {"-1"}, {{"数值\r\n默认值：-1(无)", "-1"}}, "/mm s set arena 1 leashrange -1"},
        PromptCase {"OptionShowFlames", n::option_combo, n::spawner_build_button, 15, {"true"}, {{"是=true\r\n否=false\r\n默认值：false", "false"}}, "/mm s set arena 1 showflames true"},
        PromptCase {"OptionSpawnCondition", n::option_combo, n::spawner_build_button, 18, {"biome{b=plains}", "true"}, {{"条件名{条件修改项=值}\r\n默认值：无", "biome{b=plains}"}, {"条件活动\r\n默认值：无", "true"}}, "/mm s addspawncondition arena 1 biome{b=plains} true"}),
    test::CaseName());

// With no row chosen nothing is built and the clipboard receives the preview box again, also when
// it is empty.
TEST_F(CommandBuilderTest, NoRowChosenCopiesThePreviousCommand)
{
    std::vector<std::pair<ui::ComboBoxName, ui::ButtonName>> pages;
    for (const CommandPage& page : command_pages())
        pages.emplace_back(page.combo, page.button);
    // The spawner page is added by hand to the pairs taken from command_pages.
    pages.emplace_back(n::spawner_command_combo, n::spawner_build_button);

    for (const auto& [combo, button] : pages) {
        SCOPED_TRACE(std::string(combo.text()));
        // A marker text: the clipboard can only end up empty if the click really wrote the empty
        // preview over it.
        desktop.clipboard = "earlier";
        editor.combo_box(combo).set_selected(-1);
        editor.button(button).user_click();
        EXPECT_EQ(preview(), "");
        EXPECT_EQ(desktop.clipboard, "");
    }
    editor.edit_box(n::command_preview).set_text("/mm reload");
    // The combos still have no selection from the first loop, so only the preview differs this
    // time. Clearing the clipboard on each pass keeps one page's copy from satisfying the check
    // for the next.
    for (const auto& [combo, button] : pages) {
        SCOPED_TRACE(std::string(combo.text()));
        desktop.clipboard.clear();
        editor.button(button).user_click();
        EXPECT_EQ(preview(), "/mm reload");
        EXPECT_EQ(desktop.clipboard, "/mm reload");
    }
    EXPECT_TRUE(desktop.prompts.empty());
}

// Cancel at any input ends the row: the previous command stays and is copied again; the pieces
// answered before stay in the scratch box until the next builder that uses it empties it.
TEST_F(CommandBuilderTest, CancelKeepsThePreviousCommand)
{
    // Row 4 asks nothing and gives a known command to fall back on; the assertion stops the test
    // if that baseline is missing.
    editor.combo_box(n::general_combo).user_choose(4);
    editor.button(n::general_button).user_click();
    ASSERT_EQ(preview(), "/mm version");

    editor.combo_box(n::item_combo).user_choose(2);
    // The player name is answered and the item name cancelled, so the third box, for the amount,
    // is never shown and two prompts are recorded.
    answer({"Steve", std::nullopt});
    editor.button(n::item_button).user_click();
    EXPECT_EQ(preview(), "/mm version");
    EXPECT_EQ(desktop.clipboard, "/mm version");
    EXPECT_EQ(desktop.prompts.size(), 2u);
    // The one accepted answer remains, with the blanks that separate it from its neighbours in the
    // command.
    EXPECT_EQ(scratch(), " Steve ");

    // 整体命令 and 调试命令 do not use the scratch box.
    editor.button(n::general_button).user_click();
    // Both rows ask for one input and get Cancel, so the scratch text from the item builder must
    // survive them.
    editor.combo_box(n::general_combo).user_choose(1);
    answer({std::nullopt});
    editor.button(n::general_button).user_click();
    editor.combo_box(n::debug_combo).user_choose(0);
    answer({std::nullopt});
    editor.button(n::debug_button).user_click();
    EXPECT_EQ(scratch(), " Steve ");
    EXPECT_EQ(preview(), "/mm version");
    EXPECT_EQ(desktop.pending_answers(), 0u);

    // Mob row 0 has no inputs: the builder empties the scratch box, adds no answer to it and still
    // replaces the preview.
    editor.combo_box(n::mob_combo).user_choose(0);
    editor.button(n::mob_button).user_click();
    EXPECT_EQ(scratch(), "");
    EXPECT_EQ(preview(), "/mm mobs");
}

// Text is planted in the scratch box before each click; a builder that appended without emptying
// the box first would carry it into its command.
TEST_F(CommandBuilderTest, EveryScratchBuilderStartsFromAnEmptyScratchBox)
{
    struct Case {
        ui::ComboBoxName combo;
        ui::ButtonName button;
        int row;
        std::vector<std::optional<std::string>> replies;
        std::string command;
    };
    // The mob row turns A, 2 and 3 into "A:2 3". The spawner row has no replies because its name
    // comes from the name box.
    const std::vector<Case> cases = {
        {n::item_combo, n::item_button, 1, {"A", "1"}, "/mm items get A 1"},
        {n::mob_combo, n::mob_button, 7, {"A", "2", "3"}, "/mm mobs spawn A:2 3"},
        {n::egg_combo, n::egg_button, 1, {"A", "1"}, "/mm egg get A 1"},
        {n::spawner_command_combo, n::spawner_build_button, 2, {}, "/mm s info S"},
    };
    // Typed once before the loop, as only the spawner case uses it.
    editor.edit_box(n::spawner_name_box).user_type("S");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.combo.text()));
        editor.edit_box(n::command_scratch).set_text(" left over ");
        editor.combo_box(c.combo).user_choose(c.row);
        answer(c.replies);
        editor.button(c.button).user_click();
        EXPECT_EQ(preview(), c.command);
    }
}

// A clipboard that cannot be opened is passed over: the command is still built, nothing is shown.
TEST_F(CommandBuilderTest, FailedClipboardIsPassedOverWithoutAMessage)
{
    // The recording desktop now refuses writes before storing anything, so "kept" must survive
    // both the build and the copy button.
    desktop.clipboard_available = false;
    desktop.clipboard = "kept";
    editor.combo_box(n::general_combo).user_choose(2);
    editor.button(n::general_button).user_click();
    EXPECT_EQ(preview(), "/mm reload");
    // The copy button writes to the clipboard on its own path, so it is tried as well.
    editor.button(n::command_copy_button).user_click();
    EXPECT_EQ(desktop.clipboard, "kept");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(CommandBuilderTest, CopyButtonCopiesWhatThePreviewHolds)
{
    // An empty preview is copied too and replaces the earlier text.
    desktop.clipboard = "earlier";
    editor.button(n::command_copy_button).user_click();
    EXPECT_EQ(desktop.clipboard, "");
    // Typed by hand rather than built, which shows that the button copies the box's current text
    // and not the last built command.
    editor.edit_box(n::command_preview).user_type("/mm s info arena");
    editor.button(n::command_copy_button).user_click();
    EXPECT_EQ(desktop.clipboard, "/mm s info arena");
    EXPECT_TRUE(desktop.prompts.empty());
}

}  // namespace
}  // namespace mm::tools
