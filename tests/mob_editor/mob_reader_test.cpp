// The mob reader on files written by hand: the display line each section line gets, the forms of
// the base sections, the fields a file sets or leaves, and what a file without the header does.

#include "common/text.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_reader.h"
#include "mob_editor/mob_reader_support.h"
#include "mob_editor/specific_option_names.h"
#include "support/case_name.h"
#include "support/text_diff.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace mob_names = mm::mob_editor::mob_names;
using mm::test::crlf_lines;

// The first line of a generated file. With it the reader resets the mob pages before reading;
// without it the file is merged into what they hold.
constexpr std::string_view header = mm::mob_editor::mob_header_line;
// The message shown for a file without the header.
constexpr std::string_view warning = "未检测到正确的本辅助生成的生物实体";

// Joins the test base with the running editor, so a test can call the typing, clicking and
// dropping helpers directly.
class MobReader : public ::testing::Test, public mm::test::MobReaderFixture {
protected:
    // The row of a mob kind, looked up by its Chinese name in the text the editor keeps for this,
    // one name per line. A name that is not found gives the number of entries, not -1, so it
    // cannot pass for an empty selection.
    int kind_index(std::string_view name) const
    {
        const std::vector<std::string> kinds = mm::common::split_text(text(mob_names::kind_names_box), "\r\n");
        return static_cast<int>(std::find(kinds.begin(), kinds.end(), name) - kinds.begin());
    }
    // Takes the way a user does, through a file on disk and the window's drop target, with the mob
    // radio box checked so that the mob reader gets the file.
    void drop_text_file(std::string_view bytes)
    {
        drop_mob_file(write_file("手写.yml", bytes));
    }
    // A generated file holding one section with `lines`.
    void drop_section(std::string_view key, std::string_view title, const std::vector<std::string>& lines)
    {
        // The least a generated file needs around a section: the header and the entity name. For
        // the key DamageModifiers and the title 伤害调整 the section opens with `  DamageModifiers:
        // #[伤害调整]***` and ends with `#[伤害调整内容]***`.
        std::string text = crlf_lines({header, "骷髅:  #[实体名]***"});
        text += "  " + std::string(key) + ":  #[" + std::string(title) + "]***\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        // The end marker is the title followed by 内容. Without it the reader takes nothing from the
        // section.
        text += "#[" + std::string(title) + "内容]***\r\n";
        drop_text_file(text);
    }
};

// One line of a section and the text the user should see for it. The key and title build the
// section around the line; the list is named per case because goals, targets, options and damage
// are shown in different places.
struct SectionLineCase {
    const char* name;
    std::string_view key;
    std::string_view title;
    mm::ui::ListBoxName display_list;
    std::string line;
    std::string display;
};

// Adds the parameter interface alone, since MobReader is already a test; TestWithParam would bring
// in a second Test base.
class SectionLine : public MobReader, public ::testing::WithParamInterface<SectionLineCase> { };

// Each line comes back as its YAML item with exactly one display line, and is written back as read.
TEST_P(SectionLine, GetsItsDisplayLine)
{
    const SectionLineCase& c = GetParam();
    drop_section(c.key, c.title, {c.line});
    EXPECT_EQ(items(c.display_list), std::vector<std::string> {c.display});
    // The line breaks on both sides demand the whole line, so a line written back with something
    // added at either end fails.
    EXPECT_NE(mob_preview().find("\r\n" + c.line + "\r\n"), std::string::npos) << mob_preview();
}

// An AI line shows its title, then a bracket per known parameter, then who may use it. The
// brackets follow the line and not the table: `fleeplayers{ss=1;d=16}` shows the 安全速度 piece first,
// `{d=16;s=1.2;ss=1}` shows it last. A semicolon ends a piece, so `{r=a;b}` shows just `a` as the
// answer, while the YAML line keeps the full text.
constexpr mm::ui::ListBoxName goals = mm::mob_editor::ai_names::goal_display_list;
constexpr mm::ui::ListBoxName targets = mm::mob_editor::ai_names::target_display_list;
// The key alone does not settle an option's display line. `Profession: FARMER` occurs for
// villagers and for zombie villagers, and the title in the tag tells which of the two texts is
// shown.
constexpr mm::ui::ListBoxName options = mm::mob_editor::general_option_names::display_list;
constexpr mm::ui::ListBoxName damage = mob_names::damage_display_list;

// A line that fits no row is shown as itself without its leading blanks, so it still has one entry
// in the display list. That covers unknown keys, empty braces and a key given twice. An unknown
// parameter beside a known action is milder: `movetoblock{x=1}` keeps its title and loses the
// piece from the display.
const SectionLineCase section_line_cases[] = {
    {"GoalClear", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - clear  #[[所有实体可用]清除原版实体AI行动]***", "[清除原版实体AI行动] [所有实体可用]"},
    {"TargetClear", "AITargetSelectors", "AI自定义实体的目标选择", targets, "  - clear  #[[所有实体可用]清除原版实体AI行动]***", "[清除原版实体AI目标选择] [所有实体可用]"},
    {"SeveralParameters", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - fleeplayers{d=16;s=1.2;ss=1}  #[[仅限生物可用]躲避玩家]***", "[躲避玩家] [目标离生物本身的距离: 16] [逃跑的速度: 1.2] [安全速度: 1]  [仅限生物可用]"},
    {"CrossbowAttack", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - crossbowAttack{speed=1;attackradius=8}  #[[仅限猪灵与掠夺者可用]拉弩射箭]***", "[拉弩射箭] [移动速度: 1] [攻击半径: 8]  [仅限猪灵与掠夺者可用]"},
    {"PiecesInLineOrder", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - fleeplayers{ss=1;d=16}  #[[仅限生物可用]躲避玩家]***", "[躲避玩家] [安全速度: 1] [目标离生物本身的距离: 16]  [仅限生物可用]"},
    {"EmptyAnswer", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - lookatplayers{r=}  #[[所有实体可用]看向附近的玩家]***", "[看向附近的玩家] [半径: ] [所有实体可用]"},
    {"Patrol", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - patrol x1,y1,z1;x2,y2,z2;  #[[仅限生物可用]在指定地点之间巡逻]***", "[在指定地点之间巡逻] [巡逻: x1,y1,z1;x2,y2,z2;] [仅限生物可用]"},
    {"GoToLocation", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - gotolocation 1,2,3  #[[仅限生物可用]走到指定坐标点[路程需≤实体跟随距离]]***", "[走到指定坐标点[路程需≤实体跟随距离]] [走到指定坐标点: 1,2,3] [仅限生物可用]"},
    {"SpecificFaction", "AITargetSelectors", "AI自定义实体的目标选择", targets, "  - SpecificFaction{f=undead}  #[[拥有阵营的实体可用]目标是指定阵营中的任何实体]***", "[目标是指定阵营中的任何实体] [目标的阵营名: undead] [拥有阵营的实体可用]"},
    {"SemicolonCutsAnswer", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - lookatplayers{r=a;b}  #[[所有实体可用]看向附近的玩家]***", "[看向附近的玩家] [半径: a] [所有实体可用]"},
    {"NoKnownPiece", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - movetoblock{x=1}  #[[仅限生物可用]走向特定方块]***", "[走向特定方块]  [仅限生物可用]"},
    // Hand-edited lines that the rows would show no display line for, or two, show themselves.
    {"UnknownGoal", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - dance{x=1}  #[[手写]跳舞]***", "- dance{x=1}  #[[手写]跳舞]***"},
    {"EmptyBraces", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - lookatplayers{}  #[[所有实体可用]看向附近的玩家]***", "- lookatplayers{}  #[[所有实体可用]看向附近的玩家]***"},
    {"KeyTwice", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - lookatplayers{r=1;r=2}  #[[所有实体可用]看向附近的玩家]***", "- lookatplayers{r=1;r=2}  #[[所有实体可用]看向附近的玩家]***"},
    {"OtherKey", "AIGoalSelectors", "AI自定义实体的行动", goals, "  - meleeattack{x=1}  #[[仅限生物可用]近身攻击目标]***", "- meleeattack{x=1}  #[[仅限生物可用]近身攻击目标]***"},
    {"AttackSpeed", "Options", "设置实体选项", options, "    AttackSpeed: 1.5  #[[通用]攻击速度]***", "[攻击速度] [数值：1.5] [通用]"},
    {"CatType", "Options", "设置实体选项", options, "    CatType: ALL_BLACK  #[[特定实体]猫的皮肤种类[全黑猫]]***", "[猫的皮肤种类] [全黑猫] [特定实体]"},
    {"ParrotVariant", "Options", "设置实体选项", options, "    Variant: CYAN  #[[特定实体]毛色[青色]]***", "[毛色] [青色] [特定实体]"},
    {"FoxType", "Options", "设置实体选项", options, "    FoxType: SNOW  #[[特定实体]狐狸的毛色[雪白]]***", "[狐狸的毛色] [雪白] [特定实体]"},
    {"SilentNo", "Options", "设置实体选项", options, "    Silent: false  #[[通用]是否不发出原版音效]***", "[是否不发出原版音效] [是或否： 否] [通用]"},
    {"ShowHealth", "Options", "设置实体选项", options, "    ShowHealth: true  #[[通用]是否以消息的提示显示当前状态]***", "[是否以消息的提示显示当前状态] [是或否： 是] [通用]"},
    {"DespawnChunk", "Options", "设置实体选项", options, "    Despawn: chunk  #[[通用]实体是否会随区块卸载而消失]***", "[实体是否会随区块卸载而消失] [令自身不会随区块消失] [通用]"},
    {"ChunkInValueRow", "Options", "设置实体选项", options, "    ItemHand: persistent  #[[特定实体]主手部位物品]***", "[实体是否会随区块卸载而消失] [效果等同于 `是否不受清怪命令清除` 定义为 `是`] [通用]"},
    {"PoseLine", "Options", "设置实体选项", options, "    LeftArm: 0to360,0,0  #[[特定实体]盔甲架姿势[左臂]]***", "[盔甲架姿势[左臂]] [数值: 0to360,0,0] [特定实体]"},
    {"VillagerProfession", "Options", "设置实体选项", options, "    Profession: FARMER  #[[特定实体]设置村民的职业[农民]]***", "[设置村民的职业] [农民] [特定实体]"},
    {"ZombieVillagerProfession", "Options", "设置实体选项", options, "    Profession: FARMER  #[[特定实体]设置当前职业与治愈后自身的职业[农民]]***", "[设置当前职业与治愈后自身的职业] [农民] [特定实体]"},
    {"TrueInValueRow", "Options", "设置实体选项", options, "    ItemHand: true  #[[特定实体]主手部位物品]***", "ItemHand: true  #[[特定实体]主手部位物品]***"},
    {"UnknownOption", "Options", "设置实体选项", options, "    Flying: yes  #[[手写]会飞]***", "Flying: yes  #[[手写]会飞]***"},
    {"DamageCause", "DamageModifiers", "伤害调整", damage, "  - BLOCK_EXPLOSION 0.5  #[[伤害调整]方块爆炸所造成的伤害]***", "[方块爆炸所造成的伤害] [数值: 0.5] "},
    {"DamageEmptyFactor", "DamageModifiers", "伤害调整", damage, "  - BLOCK_EXPLOSION   #[[伤害调整]方块爆炸所造成的伤害]***", "[方块爆炸所造成的伤害] [数值: ] "},
    {"UnknownCause", "DamageModifiers", "伤害调整", damage, "  - MAGIC_SPELL 2  #[[伤害调整]魔法]***", "- MAGIC_SPELL 2  #[[伤害调整]魔法]***"},
};

INSTANTIATE_TEST_SUITE_P(Lines, SectionLine, ::testing::ValuesIn(section_line_cases), mm::test::CaseName());

// The key box holds the pieces of the last AI line read; the patrol's semicolons never reach it.
TEST_F(MobReader, ParameterCacheHoldsLastLinePieces)
{
    // The patrol line comes second on purpose. Its argument is separated by semicolons just like
    // the parameters in braces, and splitting it would leave `a` and `b` in the key box.
    drop_section("AIGoalSelectors", "AI自定义实体的行动",
                 {"  - fleeplayers{d=16;s=1.2}  #[[仅限生物可用]躲避玩家]***",
                  "  - patrol a;b;  #[[仅限生物可用]在指定地点之间巡逻]***"});
    EXPECT_EQ(text(mm::mob_editor::ai_names::cache_keys_box), "");
    // The same first line on its own fills the box with one piece per row, each ended by a line
    // break. This shows that the empty box above comes from the patrol line clearing it, not from
    // the first line failing to fill it.
    drop_section("AIGoalSelectors", "AI自定义实体的行动", {"  - fleeplayers{d=16;s=1.2}  #[[仅限生物可用]躲避玩家]***"});
    EXPECT_EQ(text(mm::mob_editor::ai_names::cache_keys_box), "d=16\r\ns=1.2\r\n");
}

// The Pose header adds nothing: the builder writes it again before the first pose line.
TEST_F(MobReader, PoseHeaderAddsNothing)
{
    // If the header were kept as an item, the builder would write it next to its own, and a
    // further read and save would add one more.
    drop_section("Options", "设置实体选项",
                 {"  Pose:  #[盔甲架姿势]***", "    Head: 0,50,0  #[[特定实体]盔甲架姿势[头部]]***"});
    EXPECT_EQ(items(mm::mob_editor::general_option_names::yaml_list),
              std::vector<std::string> {"    Head: 0,50,0  #[[特定实体]盔甲架姿势[头部]]***"});
    EXPECT_EQ(items(mm::mob_editor::general_option_names::display_list),
              std::vector<std::string> {"[盔甲架姿势[头部]] [数值: 0,50,0] [特定实体]"});
}

// Four forms from two switches: a player or a mob kind, with or without the dynamic name. The kind
// forms leave `player_name` empty, and the player forms leave `kind` empty, which the test then
// does not look up.
struct DisguiseCase {
    const char* name;
    std::string line;
    bool player;
    bool dynamic_name;
    std::string player_name;
    std::string kind;  // the disguise kind's Chinese name
};

class Disguise : public MobReader, public ::testing::WithParamInterface<DisguiseCase> { };

TEST_P(Disguise, ComesBackInItsForm)
{
    // A player name ends at ` setDynamicName true` or at the two blanks before the tag, not at its
    // first blank.
    const DisguiseCase& c = GetParam();
    drop_text_file(crlf_lines({header, "骷髅:  #[实体名]***", c.line}));
    EXPECT_EQ(window.radio_box(mob_names::disguise_player_radio).checked(), c.player);
    EXPECT_EQ(window.radio_box(mob_names::disguise_kind_radio).checked(), !c.player);
    // Checking the radio box is not enough: the reader also has to swap which input is shown, as a
    // click would.
    EXPECT_EQ(window.control(mob_names::disguise_player_box).visible(), c.player);
    EXPECT_EQ(window.control(mob_names::disguise_kind_combo).visible(), !c.player);
    EXPECT_EQ(window.check_box(mob_names::disguise_dynamic_name_check).checked(), c.dynamic_name);
    // The caption spells out the state, so it has to change along with the check mark.
    EXPECT_EQ(window.check_box(mob_names::disguise_dynamic_name_check).caption(), c.dynamic_name ? "开" : "关");
    // Empty for the kind forms, so that no part of a kind line ends up in the player box.
    EXPECT_EQ(text(mob_names::disguise_player_box), c.player_name);
    // A player line names no kind, so there is no row to expect in that case.
    if (!c.player) {
        EXPECT_EQ(window.combo_box(mob_names::disguise_kind_combo).selected(), kind_index(c.kind));
    }
    EXPECT_NE(mob_preview().find("\r\n" + c.line + "\r\n"), std::string::npos) << mob_preview();
}

// A player name with a blank comes back whole in both player forms.
const DisguiseCase disguise_cases[] = {
    {"PlayerWithDisplayName", "  Disguise: player Notch Two setDynamicName true  #[[伪装]伪装玩家+令实体显示它的显示名]***", true, true, "Notch Two", ""},
    {"Player", "  Disguise: player Notch Two  #[[伪装]伪装玩家]***", true, false, "Notch Two", ""},
    {"KindWithDisplayName", "  Disguise: ZOMBIE setDynamicName true  #[[伪装]种类=僵尸+令实体显示它的显示名]***", false, true, "", "僵尸"},
    {"Kind", "  Disguise: ZOMBIE  #[[伪装]种类=僵尸]***", false, false, "", "僵尸"},
};

INSTANTIATE_TEST_SUITE_P(Forms, Disguise, ::testing::ValuesIn(disguise_cases), mm::test::CaseName());

// A text typed elsewhere that holds a marker of another line does not derail that line's cut.
TEST_F(MobReader, TypedMarkersDoNotDerailCuts)
{
    // The entity name carries the tag of another kind, and the display name carries both a health
    // entry and a disguise tag. The last section has a Health line of its own.
    drop_text_file(crlf_lines({
        header,
        "骷髅#[种类=僵尸]***:  #[实体名]***",
        "  Type: SKELETON  #[种类=骷髅]***",
        "  Display: 'Health: 1 #[[伪装]伪装玩家]***'  #[实体显示名]***",
        "  Health: 20  #[实体血量]***",
        "  Equipment:  #[装备]***",
        "  - CARVED PUMPKIN HEAD  #[[装备]头部装备]***",
        "#[装备内容]***",
        "  LevelModifiers:  #[等级调整]***",
        "    Health: 1 2  #[[等级调整]实体血量]***",
        "#[等级调整内容]***",
    }));
    // Taken from the Type line. The 僵尸 tag inside the entity name stands earlier in the file and
    // would win if the first match counted.
    EXPECT_EQ(window.combo_box(mob_names::kind_combo).selected(), kind_index("骷髅"));
    // `Health: ` occurs three times, with 1 in the display name, 20 in the base line and `1 2` in
    // the level section. The base box has to get 20.
    EXPECT_EQ(text(mob_names::health_box), "20");
    // The disguise tag inside the display name is no disguise line, so the fields keep their state
    // after a reset: the player form, with no name.
    EXPECT_EQ(text(mob_names::disguise_player_box), "");
    EXPECT_TRUE(window.radio_box(mob_names::disguise_player_radio).checked());
    // The last word is the slot and is cut off; the blank within the item's name stays.
    EXPECT_EQ(text(mob_names::head_box), "CARVED PUMPKIN");
    // The same key inside the level section goes to that section's own box.
    EXPECT_EQ(text(mob_names::level_health_box), "1 2");
}

// Without the header the file is merged: the warning, no reset, every list gains the file's lines.
TEST_F(MobReader, HeaderlessFileTwiceDoublesItsLines)
{
    // A witness for the missing reset: the file has no health line, so 99 survives only if nothing
    // clears the box.
    type(mob_names::health_box, "99");
    const std::string body = crlf_lines({
        "骷髅:  #[实体名]***",
        "  KillMessages:  #[自定义击杀玩家信息]***",
        "  - '再见'  #[自定义击杀玩家信息]***",
        "#[自定义击杀玩家信息内容]***",
        "  DamageModifiers:  #[伤害调整]***",
        "  - FALL 0  #[[伤害调整]摔落伤害]***",
        "#[伤害调整内容]***",
    });
    drop_text_file(body);
    // The second read appends again and does not look for duplicates, so one line per section
    // becomes two.
    drop_text_file(body);
    EXPECT_EQ(items(mob_names::kill_message_list), (std::vector<std::string> {"再见", "再见"}));
    // The YAML and display lists of a section grow together; a difference would leave lines
    // without their counterpart.
    EXPECT_EQ(items(mob_names::damage_yaml_list).size(), 2U);
    EXPECT_EQ(items(mob_names::damage_display_list).size(), 2U);
    EXPECT_EQ(text(mob_names::health_box), "99");
    // Other messages may stand in the record as well, so the warning is counted by itself: one for
    // each of the two drops.
    EXPECT_EQ(std::count(program.desktop.messages.begin(), program.desktop.messages.end(), warning), 2);
}

// A generated file empties every list section before it is read: none keeps a line of the file
// read before it.
TEST_F(MobReader, GeneratedFileEmptiesEveryListFirst)
{
    // One line for every section that fills a list. Options, goals, targets and damage fill a YAML
    // and a display list, drops a YAML list and the rows of a view, and kill messages a single
    // list.
    drop_text_file(crlf_lines({
        header,
        "骷髅:  #[实体名]***",
        "  KillMessages:  #[自定义击杀玩家信息]***",
        "  - '再见'  #[自定义击杀玩家信息]***",
        "#[自定义击杀玩家信息内容]***",
        "  Options:  #[设置实体选项]***",
        "    Silent: false  #[[通用]是否不发出原版音效]***",
        "#[设置实体选项内容]***",
        "  AIGoalSelectors:  #[AI自定义实体的行动]***",
        "  - clear  #[[所有实体可用]清除原版实体AI行动]***",
        "#[AI自定义实体的行动内容]***",
        "  AITargetSelectors:  #[AI自定义实体的目标选择]***",
        "  - clear  #[[所有实体可用]清除原版实体AI行动]***",
        "#[AI自定义实体的目标选择内容]***",
        "  Drops:  #[掉落物]***",
        "  - exp 1-3 1  #[[掉落物]原版经验]***",
        "#[掉落物内容]***",
        "  DamageModifiers:  #[伤害调整]***",
        "  - FALL 0  #[[伤害调整]摔落伤害]***",
        "#[伤害调整内容]***",
    }));
    const mm::test::MobLists filled = mm::test::mob_lists_of(window);
    // Confirms that all the lists were filled; otherwise the check for empty lists further down
    // would pass without proving anything.
    for (const auto& [list, items] : filled.lists)
        EXPECT_EQ(items.size(), 1U) << list;
    EXPECT_EQ(filled.drop_rows.size(), 1U);

    // This file has no sections at all, so no section's own lines can replace the old ones. The
    // reset that the header triggers has to empty the lists.
    drop_text_file(crlf_lines({header, "骷髅:  #[实体名]***"}));
    const mm::test::MobLists emptied = mm::test::mob_lists_of(window);
    for (const auto& [list, items] : emptied.lists)
        EXPECT_TRUE(items.empty()) << list;
    EXPECT_TRUE(emptied.drop_rows.empty());
}

// A section without its end marker adds nothing, and the loss is reported.
TEST_F(MobReader, SectionWithoutEndMarkerIsReported)
{
    // The section is opened and has a line that would otherwise be read, but `#[伤害调整内容]***` is
    // missing.
    drop_text_file(crlf_lines({header, "骷髅:  #[实体名]***", "  DamageModifiers:  #[伤害调整]***",
                               "  - FALL 0  #[[伤害调整]摔落伤害]***"}));
    EXPECT_TRUE(items(mob_names::damage_yaml_list).empty());
    // The notice has to be the last message of the read. A part of it is matched, so the rest of
    // its wording may change.
    EXPECT_NE(program.desktop.messages.back().find("保存时将被丢弃"), std::string::npos);
}

// A boss-bar section with Enabled false unchecks the box; the reset hides the fields again for a
// file without a boss bar.
TEST_F(MobReader, BossBarSwitchesFollowTheFile)
{
    drop_section("BossBar", "BOSS血条",
                 {"    Enabled: false  #[是否开启]***", "    Color: WHITE  #[血条颜色=白色]***",
                  "    Style: SEGMENTED_12  #[血条样式=分12段]***", "    PlayMusic: true  #[是否播放音]***"});
    // The switch follows the presence of the section, and the inner box follows its Enabled line.
    // With `Enabled: false` the switch is therefore on, the group is visible and the inner box is
    // off.
    EXPECT_TRUE(window.check_box(mob_names::boss_bar_switch).checked());
    EXPECT_TRUE(window.control(mob_names::boss_bar_group).visible());
    EXPECT_FALSE(window.check_box(mob_names::boss_bar_enabled_check).checked());
    EXPECT_TRUE(window.check_box(mob_names::boss_bar_music_check).checked());
    EXPECT_EQ(window.check_box(mob_names::boss_bar_music_check).caption(), "开");
    // Combo box rows: WHITE is row 6 of the colours and SEGMENTED_12 is row 3 of the styles.
    // Reordering either combo box changes the number here.
    EXPECT_EQ(window.combo_box(mob_names::boss_bar_colour_combo).selected(), 6);
    EXPECT_EQ(window.combo_box(mob_names::boss_bar_style_combo).selected(), 3);
    drop_text_file(crlf_lines({header, "骷髅:  #[实体名]***"}));
    EXPECT_FALSE(window.check_box(mob_names::boss_bar_switch).checked());
    EXPECT_FALSE(window.control(mob_names::boss_bar_group).visible());
    // The reset has to put back the caption too, not just the check mark.
    EXPECT_EQ(window.check_box(mob_names::boss_bar_music_check).caption(), "关");
}

// The AI readers keep the texts of the last line they read, and give them back when released.
TEST_F(MobReader, AiTextsAreKeptOfTheLastLineRead)
{
    // The reader is called directly instead of through a drop, because the texts belong to the
    // caller and the test needs to hold them.
    mm::mob_editor::MobReaderTexts texts;
    const std::string text = crlf_lines({header, "  AITargetSelectors:  #[AI自定义实体的目标选择]***", "  - SpecificFaction{f=undead}  #[[拥有阵营的实体可用]目标是指定阵营中的任何实体]***", "#[AI自定义实体的目标选择内容]***"});
    // The parse buffer gets the same text that FileLines is built from, so both views of the file
    // agree.
    window.edit_box(mm::reader::reader_names::parse_buffer).set_text(text);
    mm::mob_editor::read_mob_values(window, mm::editor::FileLines(text), texts);
    // The line is cut in three ways: the key before the brace, the parameters between the braces,
    // and the entry as a whole without the dash and the tag.
    EXPECT_EQ(texts.target.key, "SpecificFaction");
    EXPECT_EQ(texts.target.parameters, "f=undead");
    EXPECT_EQ(texts.target.entry, "SpecificFaction{f=undead}");
    // Goals and targets keep separate texts, and this file has no goal section, so the goal's stay
    // empty.
    EXPECT_TRUE(texts.goal.key.empty());
    texts.release();
    EXPECT_TRUE(texts.target.key.empty());
}

// Keys that the tables once misspelt are written as the plug-in knows them, and a file saved with
// either spelling reads back into the same choices, its lines in today's spelling, without the
// notice about content that would be dropped.
TEST_F(MobReader, CorrectedKeysAreWrittenAndBothSpellingsRead)
{
    namespace specific = mm::mob_editor::specific_option_names;
    // `fill` is a plain function pointer, so the lambdas capture nothing and receive the fixture
    // as `t`. `today` is the line the editor writes now; `earlier` is the same line with the old
    // spelling.
    struct Case {
        const char* name;
        void (*fill)(MobReader& t);
        std::string today;
        std::string earlier;
    };
    const Case cases[] = {
        {"EntityKind", [](MobReader& t) { t.choose(mob_names::kind_combo, 68); }, "  Type: SNIFFER  #[种类=嗅探兽]***", "  Type: SNIFFET  #[种类=嗅探兽]***"},
        {"DisguiseKind",
         [](MobReader& t) {
             // After a reset the player form is active, so the kind form has to be switched on
             // before the chosen kind can reach the line.
             t.click(mob_names::disguise_kind_radio);
             t.choose(mob_names::disguise_kind_combo, 68);
         },
         "  Disguise: SNIFFER  #[[伪装]种类=嗅探兽]***", "  Disguise: SNIFFET  #[[伪装]种类=嗅探兽]***"},
        {"HorseColour",
         [](MobReader& t) {
             t.choose(specific::kind_combo, 13);
             t.choose(specific::option_combo, 2);
             t.choose(specific::choice_combo, 3);
             t.click(specific::add_button);
         },
         "    HorseColor: CREAMY  #[[特定实体]毛色[淡黄]]***", "    HorseColor: CREAMYT  #[[特定实体]毛色[淡黄]]***"},
        {"Profession",
         [](MobReader& t) {
             t.choose(specific::kind_combo, 26);
             t.choose(specific::option_combo, 1);
             t.choose(specific::choice_combo, 2);
             t.click(specific::add_button);
         },
         "    Profession: CARTOGRAPHER  #[[特定实体]设置村民的职业[制图师]]***", "    Profession: CARTOGROPHER  #[[特定实体]设置村民的职业[制图师]]***"},
        {"ArmourStandHead",
         [](MobReader& t) {
             t.choose(specific::kind_combo, 0);
             t.choose(specific::option_combo, 8);
             // This option takes typed text, and here the spelling differs in the option's key; in
             // the other cases it differs in the value after the colon.
             t.type(specific::value_box, "DIAMOND_HELMET");
             t.click(specific::add_button);
         },
         "    ItemHead: DIAMOND_HELMET  #[[特定实体]头部部位物品]***", "    IItemHead: DIAMOND_HELMET  #[[特定实体]头部部位物品]***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window. Without the reset, the kind or option lines of one case
        // would also be saved with the next.
        mm::mob_editor::reset_mob_editor(window);
        // Entered after the reset and before saving, because save_mob builds the file's path from
        // this box.
        type(mob_names::name_box, "骷髅");
        c.fill(*this);
        const std::string saved = file_text(save_mob());
        // An assertion that stops the test, since the replacement below needs the line to be
        // there. If it were missing, both files would be identical and comparing them would prove
        // nothing.
        ASSERT_NE(saved.find("\r\n" + c.today + "\r\n"), std::string::npos) << saved;
        const std::string earlier = mm::common::replace_text(saved, c.today, c.earlier);

        // Everything a misspelt key could disturb: the rebuilt text, all the lists, and the rows
        // of the two kind combo boxes. The defaulted comparison takes in every member.
        struct State {
            std::string preview;
            mm::test::MobLists lists;
            int kind;
            int disguise_kind;
            bool operator==(const State&) const = default;
        };
        const auto read_back = [this](const std::string& file) {
            // Emptied per read, so that comparing the whole record allows just the one usual
            // message. A notice about content to be dropped would be a second entry and fail.
            program.desktop.messages.clear();
            drop_text_file(file);
            EXPECT_EQ(program.desktop.messages, std::vector<std::string> {"清除相对应的配置内容,并读取相对应的配置文件"});
            return State {mob_preview(), mm::test::mob_lists_of(window), window.combo_box(mob_names::kind_combo).selected(),
                          window.combo_box(mob_names::disguise_kind_combo).selected()};
        };
        const State from_today = read_back(saved);
        // Reading a saved file and building it again has to give the same text.
        EXPECT_TEXT_EQ(saved, from_today.preview);
        // The state compared against holds today's spelling in its preview and lists, so an old
        // spelling kept anywhere in them fails here.
        EXPECT_EQ(read_back(earlier), from_today);
    }
}

// A hand-edited attribute line loses its opening quote at its start and its closing quote and tag
// at its end, whatever blanks stand before or after them, so the next save writes the line as the
// builder does, never one nested in itself.
TEST_F(MobReader, HandEditedAttributeLinesLoseTheirFixedTextsAtTheirEnds)
{
    struct Case {
        const char* name;
        std::string line;
        std::string piece;
    };
    // The fixed texts are taken off independently: a line may lack the opening, the tag or both
    // and still give the bare piece. The tag is matched regardless of case, and tabs count as
    // blanks at both ends.
    const Case cases[] = {
        {"AsWritten", "  - \"物理伤害: 1\"  #[AP属性]***", "物理伤害: 1"},
        {"BlanksAfterTheTag", "  - \"物理伤害: 1\"  #[AP属性]***  \t ", "物理伤害: 1"},
        {"TagInOtherCase", "  - \"物理伤害: 1\"  #[ap属性]***", "物理伤害: 1"},
        {"TagLost", "  - \"物理伤害: 1", "物理伤害: 1"},
        {"OpeningLost", "物理伤害: 1\"  #[AP属性]***", "物理伤害: 1"},
        {"NeitherText", "   物理伤害: 1  ", "物理伤害: 1"},
        {"IndentedFurther", "      - \"物理伤害: 1\"  #[AP属性]***", "物理伤害: 1"},
        {"NotIndented", "- \"物理伤害: 1\"  #[AP属性]***", "物理伤害: 1"},
        {"TabIndented", "\t- \"物理伤害: 1\"  #[AP属性]***", "物理伤害: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drop_section("Attribute", "设置生物的AP属性", {c.line});
        // The box holds one piece per line, each ended by a line break, so a single attribute line
        // gives the piece and one break.
        EXPECT_EQ(text(mob_names::attribute_box), c.piece + "\r\n");
        // The match runs from the break before the line to the section's end marker. A leftover
        // quote or dash would be wrapped in a new pair, and a second line would push the marker
        // away; both fail.
        EXPECT_NE(mob_preview().find("\r\n  - \"" + c.piece + "\"  #[AP属性]***\r\n#[设置生物的AP属性内容]***\r\n"), std::string::npos)
            << mob_preview();
    }
}

}  // namespace
