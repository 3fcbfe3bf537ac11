// The placeholder pickers through the real editor: fixed rows, rows with inputs, Cancel, no row
// chosen and a failed clipboard.

#include "tools/placeholder_pickers.h"

#include "support/case_name.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm::tools {
namespace {

class PickerTest : public testing::Test {
protected:
    // Replies for a row with inputs must be queued before this call, since the click shows the
    // boxes.
    void copy(const PlaceholderPicker& picker, int row)
    {
        editor.combo_box(picker.combo).user_choose(row);
        editor.button(picker.button).user_click();
    }

    test::ProgramFixture program;
    ui::Window& editor = program.open_editor();
    test::RecordingDesktop& desktop = program.desktop;
};

// Every row without inputs copies the text of the table row at the combo's index, and the combo
// shows that row's label there.
TEST_F(PickerTest, FixedRowsCopyTheirTextAtTheirIndex)
{
    // Counts the rows really checked, so that the loop cannot pass by skipping them.
    std::size_t fixed = 0;
    for (const PlaceholderPicker& picker : placeholder_pickers()) {
        for (std::size_t i = 0; i < picker.rows.size(); ++i) {
            const PlaceholderRow& row = picker.rows[i];
            // A row with inputs would find the reply queue empty here.
            if (row.input_count() != 0)
                continue;
            SCOPED_TRACE(std::string(row.label));
            // Reset for each row, so the text copied for the previous row cannot satisfy the
            // check.
            desktop.clipboard = "earlier";
            copy(picker, static_cast<int>(i));
            // Ties the combo's order to the table's: a row moved in only one of them would copy
            // the text of another label.
            EXPECT_EQ(editor.combo_box(picker.combo).item(static_cast<int>(i)), row.label);
            // With no inputs to insert, the first text is the whole placeholder.
            EXPECT_EQ(desktop.clipboard, row.texts[0]);
            EXPECT_FALSE(desktop.clipboard.empty());
            ++fixed;
        }
    }
    // Only the sum, 114, is compared. Adding a fixed row, or giving one an input, changes it and
    // means updating the terms.
    EXPECT_EQ(fixed, 19u + 22u + 23u + 13u + 21u + 13u + 0u + 3u);
    EXPECT_TRUE(desktop.prompts.empty());
}

// The picker and row are positions in the placeholder tables, so reordering those tables means
// renumbering these cases.
struct InputCase {
    const char* name;
    std::size_t picker;
    int row;
    std::vector<std::optional<std::string>> replies;
    std::vector<std::pair<std::string, std::string>> prompts;  // prompt and initial text
    std::optional<std::string> copied;  // nothing: the clipboard keeps "earlier"
};

class PickerInputTest : public PickerTest, public testing::WithParamInterface<InputCase> { };

TEST_P(PickerInputTest, AsksThenCopiesTheJoinedText)
{
    const InputCase& c = GetParam();
    desktop.clipboard = "earlier";
    // Passed on as they are, so nullopt reaches the box as Cancel.
    for (const auto& reply : c.replies)
        desktop.queue_answer(reply);
    copy(placeholder_pickers()[c.picker], c.row);

    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& p : desktop.prompts)
        shown.emplace_back(p.prompt, p.initial);
    EXPECT_EQ(shown, c.prompts);
    EXPECT_EQ(desktop.pending_answers(), 0u);
    // With no copied text the marker must still be there, which shows that Cancel wrote nothing.
    EXPECT_EQ(desktop.clipboard, c.copied.value_or("earlier"));
}

// Answers go between the fixed texts of a row: 1 and 10 give "<random.1to10>". CasterVarEmpty
// shows that an empty answer is still an answer and gives "<caster.var.>". In the cases that
// cancel the second box, the first answer is dropped and no partial placeholder is copied.
INSTANTIATE_TEST_SUITE_P(
    Rows, PickerInputTest,
    testing::Values(
        InputCase {"CasterXRandom", 2, 13, {"5"}, {{"随机数", "0"}}, "<caster.l.x.5>"},
        InputCase {"CasterEnchantLevel", 2, 24, {"DAMAGE_ALL"}, {{"附魔名\r\n举例：[锋利附魔:DAMAGE_ALL]", "DAMAGE_ALL"}}, "<caster.heldenchantlevel.DAMAGE_ALL>"},
        InputCase {"CasterSkillCooldown", 2, 25, {"Fire ball"}, {{"技能组名", "技能组名"}}, "<caster.skill.Fire ball.cooldown>"},
        InputCase {"CasterVarEmpty", 3, 0, {""}, {{"变量[name]的值", "变量[name]的值"}}, "<caster.var.>"},
        InputCase {"SkillVar", 3, 2, {"hits"}, {{"变量[name]的值", "变量[name]的值"}}, "<skill.var.hits>"},
        InputCase {"TargetZRandom", 4, 13, {"2"}, {{"随机数", "0"}}, "<target.l.z.2>"},
        InputCase {"TriggerYRandom", 5, 9, {"7"}, {{"随机数", "0"}}, "<trigger.l.y.7>"},
        InputCase {"GlobalScore", 6, 3, {"kills"}, {{"记分板名", "记分板名"}}, "<global.score.kills>"},
        InputCase {"DummyScore", 6, 4, {"kills", "bob"}, {{"记分板名", "记分板名"}, {"虚拟玩家名", "虚拟玩家名"}}, "<score.kills.bob>"},
        InputCase {"DummyNameScore", 6, 5, {"kills"}, {{"记分板名", "记分板名"}}, "<score.kills.dummyname>"},
        InputCase {"RandomIntegerDefaults", 6, 6, {"1", "10"}, {{"随机整数", "1"}, {"随机整数", "10"}}, "<random.1to10>"},
        InputCase {"RandomFloat", 6, 7, {"1.1", "10.1"}, {{"随机浮点数[带小数点]", "1.1"}, {"随机浮点数[带小数点]", "10.1"}}, "<random.float.1.1to10.1>"},
        InputCase {"PapiPlayer", 7, 3, {"Steve"}, {{"玩家名", "玩家名"}}, "%mythic_var_Steve_someVar%"},
        InputCase {"PapiUuid", 7, 4, {"0f-1"}, {{"指定实体的 UUID", "指定实体的 UUID"}}, "%mythic_var_0f-1_someVar%"},
        InputCase {"CancelFirst", 2, 16, {std::nullopt}, {{"随机数", "0"}}, std::nullopt},
        InputCase {"DummyScoreCancelSecond", 6, 4, {"kills", std::nullopt}, {{"记分板名", "记分板名"}, {"虚拟玩家名", "虚拟玩家名"}}, std::nullopt},
        InputCase {"RandomIntegerCancelSecond", 6, 6, {"1", std::nullopt}, {{"随机整数", "1"}, {"随机整数", "10"}}, std::nullopt},
        InputCase {"RandomFloatCancelSecond", 6, 7, {"1.1", std::nullopt}, {{"随机浮点数[带小数点]", "1.1"}, {"随机浮点数[带小数点]", "10.1"}}, std::nullopt}),
    test::CaseName());

// Unlike the command builders, which copy the preview again, a picker without a chosen row leaves
// the clipboard alone.
TEST_F(PickerTest, NoRowChosenChangesNothing)
{
    desktop.clipboard = "earlier";
    for (const PlaceholderPicker& picker : placeholder_pickers()) {
        editor.combo_box(picker.combo).set_selected(-1);
        editor.button(picker.button).user_click();
    }
    EXPECT_EQ(desktop.clipboard, "earlier");
    EXPECT_TRUE(desktop.prompts.empty());
}

TEST_F(PickerTest, FailedClipboardIsPassedOverWithoutAMessage)
{
    desktop.clipboard_available = false;
    desktop.clipboard = "earlier";
    // This row asks nothing, so it runs before any reply is queued.
    copy(placeholder_pickers()[0], 16);
    desktop.queue_answer("1");
    desktop.queue_answer("10");
    copy(placeholder_pickers()[6], 6);
    EXPECT_EQ(desktop.clipboard, "earlier");
    // Both boxes of the random integer row are shown even though the write that follows them
    // fails.
    EXPECT_EQ(desktop.prompts.size(), 2u);
    EXPECT_TRUE(desktop.messages.empty());
}

}  // namespace
}  // namespace mm::tools
