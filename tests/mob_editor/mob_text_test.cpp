#include "mob_editor/mob_text.h"

#include "common/settings.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/entity_kinds.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_base_pages.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_names.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace names = mm::mob_editor::mob_names;
namespace general = mm::mob_editor::general_option_names;
namespace ai = mm::mob_editor::ai_names;
namespace mob = mm::mob_editor;
using mm::test::ProgramFixture;
using mm::ui::ControlKind;
using mm::ui::Window;

// First line of every built text, present even when no kind and no field gives a line. Its own
// wording says that it must not be deleted because it is used for detection, so a change here is a
// change of the saved format.
constexpr std::string_view header = "#**Mythicmobs生物实体生成**禁止删除本行**检测用**\r\n";
// What an untouched window adds below the marker line: the kind selected at start is written even
// without a mob name. Tests that leave the kind alone therefore expect header plus this line
// before their own section.
constexpr std::string_view allay = "  Type: ALLAY  #[种类=悦灵]***\r\n";

// Ends every line with CRLF, the last one included, so results can be joined without a separator:
// lines({"a", "b"}) gives "a\r\nb\r\n", and an empty list gives an empty string.
std::string lines(const std::vector<std::string_view>& each)
{
    std::string out;
    for (std::string_view line : each)
        out.append(line).append("\r\n");
    return out;
}

class MobText : public ::testing::Test {
protected:
    MobText()
        : window(fixture.open_editor())
    {
    }

    std::string preview() const { return window.edit_box(names::preview_box).text(); }
    std::string rebuilt()
    {
        mob::refresh_mob_preview(window);
        return preview();
    }
    void fill(mm::ui::ListBoxName list, const std::vector<std::string>& items)
    {
        for (const std::string& item : items)
            window.list_box(list).add_item(item);
    }

    // Must stay declared before window: members are initialised in declaration order, and the
    // reference is bound to the editor that this fixture opens.
    ProgramFixture fixture;
    Window& window;
};

TEST_F(MobText, EveryNameTheCodeUsesExistsWithItsKind)
{
    mm::test::expect_names_exist(window, names::all_names);
}

TEST_F(MobText, BossBarTablesMatchTheComboItems)
{
    const auto& colours = mm::test::items_of(window.combo_box(names::boss_bar_colour_combo));
    ASSERT_EQ(colours.size(), mob::boss_bar_colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(colours[i], mob::boss_bar_colours[i].item) << i;
    const auto& styles = mm::test::items_of(window.combo_box(names::boss_bar_style_combo));
    ASSERT_EQ(styles.size(), mob::boss_bar_styles.size());
    for (std::size_t i = 0; i < styles.size(); ++i)
        EXPECT_EQ(styles[i], mob::boss_bar_styles[i].item) << i;
}

// A page's controls at start, as the mob text expects them.
TEST_F(MobText, PagesStartEmptyAndUnchecked)
{
    for (mm::ui::CheckBoxName box : {names::threat_check, names::immunity_check, names::disguise_dynamic_name_check, names::boss_bar_enabled_check,
                                     names::boss_bar_fog_check, names::boss_bar_darken_check, names::boss_bar_music_check}) {
        EXPECT_FALSE(window.check_box(box).checked()) << box.text();
        EXPECT_EQ(window.check_box(box).caption(), "关") << box.text();
    }
    EXPECT_FALSE(window.check_box(names::boss_bar_switch).checked());
    EXPECT_EQ(window.check_box(names::boss_bar_switch).caption(), "BOSS血条功能开关");
    EXPECT_FALSE(window.group_box(names::boss_bar_group).visible());
    EXPECT_TRUE(window.radio_box(names::disguise_player_radio).checked());
    EXPECT_FALSE(window.radio_box(names::disguise_kind_radio).checked());
    EXPECT_TRUE(window.edit_box(names::disguise_player_box).visible());
    EXPECT_FALSE(window.combo_box(names::disguise_kind_combo).visible());
    EXPECT_EQ(window.combo_box(names::boss_bar_colour_combo).selected(), 0);
    EXPECT_EQ(window.combo_box(names::boss_bar_style_combo).selected(), 0);
    EXPECT_TRUE(window.edit_box(names::attribute_box).multi_line());
    EXPECT_EQ(window.list_view(names::drops_display_view).columns(),
              (std::vector<std::string> {"掉落类型", "指令", "物品类型[物品ID]", "物品名[内部名]", "数量", "几率"}));
    for (mm::ui::ListBoxName yaml : {ai::goal_yaml_list, ai::target_yaml_list, names::drops_yaml_list, names::damage_yaml_list})
        EXPECT_FALSE(window.list_box(yaml).visible()) << yaml.text();
}

struct PageCase {
    mm::ui::AnyName control;
    int page;
};

TEST_F(MobText, FieldsSitOnTheirPages)
{
    const std::vector<PageCase> pages = {
        {names::name_box, 0},
        {names::kill_message_list, 0},
        {names::boss_bar_style_combo, 0},
        {ai::goal_display_list, 2},
        {ai::target_display_list, 3},
        {names::drops_display_view, 4},
        {names::damage_display_list, 5},
        {names::head_box, 6},
        {names::equipment_tip_label, 6},
        {names::level_speed_box, 7},
        {names::attribute_box, 9},
    };
    for (const PageCase& want : pages) {
        const mm::ui::Control* control = &window.control(want.control);
        while (control->parent() && control->parent()->name() != names::mob_pages.text())
            control = control->parent();
        ASSERT_NE(control->parent(), nullptr) << want.control.text;
        EXPECT_EQ(control->page(), want.page) << want.control.text;
    }
}

// The section lists are filled directly, as their adders (other pages) would.
TEST_F(MobText, OptionsDisplayItemsWithAnEmptyYamlListWriteHeaderAndEndOnly)
{
    fill(general::display_list, {"[是否会随区块卸载而消失] [是或否： 是] [通用]"});
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay) + lines({"  Options:  #[设置实体选项]***", "#[设置实体选项内容]***"}), rebuilt());
}

struct CopiedCase {
    const char* name;
    mm::ui::ListBoxName display;
    mm::ui::ListBoxName yaml;
    std::string_view header_line;
    std::string_view end_line;
};

class CopiedSections : public MobText, public ::testing::WithParamInterface<CopiedCase> { };

TEST_P(CopiedSections, DisplayListDecidesAndYamlLinesAreCopied)
{
    const CopiedCase& c = GetParam();
    fill(c.yaml, {"  - 0 meleeattack  #[x]***", "  - 1 'quoted: \"#\"'"});
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay), rebuilt());  // no display items: no section
    fill(c.display, {"[一]", "[二]"});
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay) + lines({c.header_line, "  - 0 meleeattack  #[x]***", "  - 1 'quoted: \"#\"'", c.end_line}),
                   rebuilt());
}

INSTANTIATE_TEST_SUITE_P(
    Mob, CopiedSections,
    ::testing::Values(
        CopiedCase {"Options", general::display_list, general::yaml_list, "  Options:  #[设置实体选项]***", "#[设置实体选项内容]***"},
        CopiedCase {"AIGoalSelectors", ai::goal_display_list, ai::goal_yaml_list, "  AIGoalSelectors:  #[AI自定义实体的行动]***", "#[AI自定义实体的行动内容]***"},
        CopiedCase {"AITargetSelectors", ai::target_display_list, ai::target_yaml_list, "  AITargetSelectors:  #[AI自定义实体的目标选择]***", "#[AI自定义实体的目标选择内容]***"},
        CopiedCase {"DamageModifiers", names::damage_display_list, names::damage_yaml_list, "  DamageModifiers:  #[伤害调整]***", "#[伤害调整内容]***"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MobText, DropsFollowTheYamlListAlone)
{
    mm::ui::ListView& view = window.list_view(names::drops_display_view);
    view.insert_row("物品");
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay), rebuilt());  // a row without a YAML line writes nothing
    view.clear();
    fill(names::drops_yaml_list, {"  - diamond 1 0.5  #[[掉落物]物品]***"});
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay) + lines({"  Drops:  #[掉落物]***", "  - diamond 1 0.5  #[[掉落物]物品]***", "#[掉落物内容]***"}),
                   rebuilt());
}

TEST_F(MobText, PoseHeaderComesOnceBeforeTheFirstPoseLine)
{
    const std::vector<std::string> yaml = {
        "    Silent: true  #[[通用]静音]***",
        "    Head: 0,0,0  #[[特定实体]盔甲架姿势[头部]]***",
        "    Glowing: true  #[[通用]发光]***",
        "    LeftArm: 10,0,0  #[[特定实体]盔甲架姿势[左臂]]***",
        "    RightLeg: 0,0,5  #[[特定实体]盔甲架姿势[右腿]]***",
    };
    fill(general::display_list, {"1", "2", "3", "4", "5"});
    fill(general::yaml_list, yaml);
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay) + lines({"  Options:  #[设置实体选项]***", yaml[0], "  Pose:  #[盔甲架姿势]***", yaml[1], yaml[2], yaml[3], yaml[4], "#[设置实体选项内容]***"}),
                   rebuilt());
}

TEST_F(MobText, PoseMarkersAreCaseSensitiveAndOnlyInOptions)
{
    fill(general::display_list, {"1", "2"});
    fill(general::yaml_list, {"    leftarm: 1  #[x]***", "    Body: 1  #[[特定实体]盔甲架姿势[身体]]***"});
    fill(ai::goal_display_list, {"1"});
    fill(ai::goal_yaml_list, {"  - 0 LeftArm:"});
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay) + lines({"  Options:  #[设置实体选项]***", "    leftarm: 1  #[x]***", "  Pose:  #[盔甲架姿势]***", "    Body: 1  #[[特定实体]盔甲架姿势[身体]]***", "#[设置实体选项内容]***", "  AIGoalSelectors:  #[AI自定义实体的行动]***", "  - 0 LeftArm:", "#[AI自定义实体的行动内容]***"}),
                   rebuilt());
}

// Every step at once, to fix the order of the sections.
TEST_F(MobText, SectionsComeInTheirFixedOrder)
{
    window.edit_box(names::attribute_box).set_text("物理伤害: 1");
    window.edit_box(names::level_armor_box).set_text("1");
    window.edit_box(names::off_hand_box).set_text("SHIELD");
    fill(names::damage_display_list, {"d"});
    fill(names::damage_yaml_list, {"  - FIRE 0"});
    fill(names::drops_yaml_list, {"  - stone"});
    fill(ai::target_display_list, {"t"});
    fill(ai::target_yaml_list, {"  - 0 players"});
    fill(ai::goal_display_list, {"g"});
    fill(ai::goal_yaml_list, {"  - 0 clear"});
    fill(general::display_list, {"o"});
    fill(general::yaml_list, {"    Silent: true"});
    window.list_box(names::kill_message_list).add_item("bye");
    window.check_box(names::boss_bar_switch).set_checked(true);
    window.edit_box(names::disguise_player_box).set_text("Notch");
    window.check_box(names::threat_check).set_checked(true);
    window.edit_box(names::mount_box).set_text("Horse");
    window.edit_box(names::name_box).set_text("A");
    EXPECT_TEXT_EQ(std::string(header) + lines({
                       "A:  #[实体名]***",
                       "  Type: ALLAY  #[种类=悦灵]***",
                       "  Mount: Horse  #[坐骑]***",
                       "  Modules:  #[威胁度/受伤间隔]***",
                       "    ThreatTable: true  #[威胁度]***",
                       "#[威胁度/受伤间隔内容]***",
                       "  Disguise: player Notch  #[[伪装]伪装玩家]***",
                       "  BossBar:  #[BOSS血条]***",
                       "    Enabled: false  #[是否开启]***",
                       "    Color: PINK  #[血条颜色=粉色]***",
                       "    Style: SOLID  #[血条样式=平滑]***",
                       "    CreateFog: false  #[是否创造迷雾效果]***",
                       "    DarkenSky: false  #[是否改变天气为阴天]***",
                       "    PlayMusic: false  #[是否播放音]***",
                       "#[BOSS血条内容]***",
                       "  KillMessages:  #[自定义击杀玩家信息]***",
                       "  - 'bye'  #[自定义击杀玩家信息]***",
                       "#[自定义击杀玩家信息内容]***",
                       "  Options:  #[设置实体选项]***",
                       "    Silent: true",
                       "#[设置实体选项内容]***",
                       "  AIGoalSelectors:  #[AI自定义实体的行动]***",
                       "  - 0 clear",
                       "#[AI自定义实体的行动内容]***",
                       "  AITargetSelectors:  #[AI自定义实体的目标选择]***",
                       "  - 0 players",
                       "#[AI自定义实体的目标选择内容]***",
                       "  Drops:  #[掉落物]***",
                       "  - stone",
                       "#[掉落物内容]***",
                       "  DamageModifiers:  #[伤害调整]***",
                       "  - FIRE 0",
                       "#[伤害调整内容]***",
                       "  Equipment:  #[装备]***",
                       "  - SHIELD OFFHAND  #[[装备]副手装备]***",
                       "#[装备内容]***",
                       "  LevelModifiers:  #[等级调整]***",
                       "    Armor: 1  #[[等级调整]护甲]***",
                       "#[等级调整内容]***",
                       "  Attribute:  #[设置生物的AP属性]***",
                       "  - \"物理伤害: 1\"  #[AP属性]***",
                       "#[设置生物的AP属性内容]***",
                   }),
                   preview());
}

TEST_F(MobText, KindIndexOutsideTheListWritesNoKindLines)
{
    // With nothing selected in either kind combo, both the Type line and the Disguise line must be
    // missing, although the radio for disguising as a kind is on.
    window.combo_box(names::kind_combo).set_selected(-1);
    window.radio_box(names::disguise_kind_radio).user_click();
    window.combo_box(names::disguise_kind_combo).set_selected(-1);
    EXPECT_TEXT_EQ(std::string(header), rebuilt());
    // A combo with more items than the kind list: the extra index has no kind.
    window.combo_box(names::kind_combo).add_item("多余");
    // The kind list has entries 0 to 91, so 92 is a valid position in the lengthened combo but
    // lies one past the end of the list.
    window.combo_box(names::kind_combo).set_selected(92);
    EXPECT_TEXT_EQ(std::string(header), rebuilt());
    // The last valid index still writes its kind, which fixes the upper bound from the other side.
    // It is a user action, so preview() is read without a manual rebuild.
    window.combo_box(names::kind_combo).user_choose(91);
    EXPECT_TEXT_EQ(std::string(header) + lines({"  Type: ZOMBIFIED_PIGLIN  #[种类=僵尸猪灵]***"}), preview());
}

TEST_F(MobText, CodeWritesNeitherCaptionsNorPreview)
{
    // Check states written by code change no caption and build nothing.
    window.check_box(names::threat_check).set_checked(true);
    EXPECT_EQ(window.check_box(names::threat_check).caption(), "关");
    EXPECT_TRUE(preview().empty());
    window.check_box(names::threat_check).user_click();  // now unchecked by the user
    EXPECT_EQ(window.check_box(names::threat_check).caption(), "关");
    // The click has run the handler, so there is a text now. It has no Modules section, which
    // shows that the builder saw the state after the click and not the one set by code before it.
    EXPECT_TEXT_EQ(std::string(header) + std::string(allay), preview());
}

struct RebuildCase {
    const char* name;
    mm::ui::AnyName control;
};

class EveryFieldRebuilds : public MobText, public ::testing::WithParamInterface<RebuildCase> { };

TEST_P(EveryFieldRebuilds, AfterAnEdit)
{
    std::string_view name = GetParam().control.text;
    const mm::ui::Control& control = window.control(name);
    if (control.kind() == ControlKind::EditBox)
        window.edit_box(name).user_type("");
    else
        window.combo_box(name).user_choose(1);
    EXPECT_TRUE(preview().starts_with(header)) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Mob, EveryFieldRebuilds,
    ::testing::Values(RebuildCase {"Name", names::name_box}, RebuildCase {"DisplayName", names::display_name_box},
                      RebuildCase {"Health", names::health_box}, RebuildCase {"Damage", names::damage_box},
                      RebuildCase {"Armor", names::armor_box}, RebuildCase {"Faction", names::faction_box},
                      RebuildCase {"Mount", names::mount_box}, RebuildCase {"Kind", names::kind_combo},
                      RebuildCase {"DisguiseKind", names::disguise_kind_combo}, RebuildCase {"DisguisePlayer", names::disguise_player_box},
                      RebuildCase {"BossBarTitle", names::boss_bar_title_box}, RebuildCase {"BossBarRange", names::boss_bar_range_box},
                      RebuildCase {"BossBarColour", names::boss_bar_colour_combo}, RebuildCase {"BossBarStyle", names::boss_bar_style_combo},
                      RebuildCase {"Head", names::head_box}, RebuildCase {"Chest", names::chest_box}, RebuildCase {"Legs", names::legs_box},
                      RebuildCase {"Feet", names::feet_box}, RebuildCase {"MainHand", names::main_hand_box},
                      RebuildCase {"OffHand", names::off_hand_box}, RebuildCase {"LevelHealth", names::level_health_box},
                      RebuildCase {"LevelDamage", names::level_damage_box}, RebuildCase {"LevelKnockback", names::level_knockback_box},
                      RebuildCase {"LevelPower", names::level_power_box}, RebuildCase {"LevelArmor", names::level_armor_box},
                      RebuildCase {"LevelSpeed", names::level_speed_box}, RebuildCase {"Attributes", names::attribute_box}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(MobText, WebButtonsOpenTheirPagesAndBuildNothing)
{
    window.button(names::disguise_guide_button).user_click();
    window.button(names::disguise_download_button).user_click();
    EXPECT_EQ(fixture.desktop.opened_urls,
              (std::vector<std::string> {std::string(mm::settings::disguise_guide_url),
                                         std::string(mm::settings::disguise_download_url)}));
    EXPECT_TRUE(preview().empty());
}

// ---------------------------------------------------------------------------------------------
// Bad input: taken as typed, and nothing of any length breaks the builder.

TEST_F(MobText, LongAndOddValuesGoInAsTyped)
{
    const std::string long_value(200000, 'x');
    const std::string odd = std::string("a\0b", 3) + "\xFF\xFE 'q' \"d\" : # \t";
    window.edit_box(names::name_box).user_type(long_value);
    // A one-line box drops line breaks.
    window.edit_box(names::display_name_box).user_type(odd + "\r\n");
    window.edit_box(names::attribute_box).user_type(std::string(5000, '\n') + "\r\n\r\n\r\n");
    window.edit_box(names::kill_message_box).user_type(long_value);
    window.button(names::kill_message_add_button).user_click();
    const std::string text = preview();
    EXPECT_TRUE(text.starts_with(std::string(header) + long_value + ":  #[实体名]***\r\n"));
    // Inside single quotes each quote is doubled.
    const std::string odd_quoted = std::string("a\0b", 3) + "\xFF\xFE ''q'' \"d\" : # \t";
    EXPECT_NE(text.find("  Display: '" + odd_quoted + "'  #[实体显示名]***\r\n"), std::string::npos);
    EXPECT_NE(text.find("  - \"" + std::string(5000, '\n') + "\"  #[AP属性]***\r\n  - \"\"  #[AP属性]***\r\n  - \"\"  #[AP属性]***\r\n#["),
              std::string::npos);
    EXPECT_NE(text.find("  - '" + long_value + "'  #[自定义击杀玩家信息]***\r\n"), std::string::npos);
}

TEST_F(MobText, EmptiedKindListWritesNoKindLine)
{
    // The kind list is read from its hidden boxes; with them emptied no kind is in range.
    window.edit_box(names::kind_keys_box).set_text("");
    window.edit_box(names::kind_names_box).set_text("");
    // The test leaves the combo alone and empties only the list behind it, so whatever index is
    // selected is now out of range and must be skipped.
    EXPECT_TEXT_EQ(std::string(header), rebuilt());
}

// Line i of the English box and line i of the Chinese box are kind i, as the combo boxes list
// them: an empty line is a kind, a final line end is none, a lone CR or LF stays in its line.
TEST_F(MobText, KindsAreTheBoxesLinesByIndex)
{
    window.edit_box(names::kind_keys_box).set_text("A\r\n\r\nC\rD\nE\r\nF\r\n");
    window.edit_box(names::kind_names_box).set_text("甲\r\n乙\r\n丙\r\n丁\r\n戊");
    struct Case {
        int index;
        std::optional<std::pair<std::string, std::string>> kind;
    };
    const Case cases[] = {
        {-1, std::nullopt},
        {0, {{"A", "甲"}}},
        {1, {{"", "乙"}}},
        {2, {{"C\rD\nE", "丙"}}},
        {3, {{"F", "丁"}}},
        {4, std::nullopt},  // beyond the English list only
        {5, std::nullopt},
        {1000, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<mob::EntityKind> kind = mob::entity_kind_at(window, c.index);
        ASSERT_EQ(kind.has_value(), c.kind.has_value()) << c.index;
        if (kind) {
            EXPECT_EQ(kind->key, c.kind->first) << c.index;
            EXPECT_EQ(kind->name, c.kind->second) << c.index;
        }
    }
    EXPECT_EQ(mob::entity_kind_names(window), (std::vector<std::string> {"甲", "乙", "丙", "丁", "戊"}));
}

TEST_F(MobText, KillMessageDeleteKeepsTheOthersInOrder)
{
    for (const char* message : {"一", "二", "三"}) {
        window.edit_box(names::kill_message_box).user_type(message);
        window.button(names::kill_message_add_button).user_click();
    }
    window.list_box(names::kill_message_list).user_select(1);
    window.button(names::kill_message_delete_button).user_click();
    EXPECT_EQ(mm::test::items_of(window.list_box(names::kill_message_list)), (std::vector<std::string> {"一", "三"}));
    EXPECT_EQ(window.list_box(names::kill_message_list).selected(), -1);
    window.button(names::kill_message_delete_button).user_click();
    EXPECT_EQ(mm::test::items_of(window.list_box(names::kill_message_list)), (std::vector<std::string> {"一", "三"}));
}

}  // namespace
