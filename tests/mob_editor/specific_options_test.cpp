#include "mob_editor/mob_specific_options.h"

#include "editor/dye_colour.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_names.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/text_diff.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mm::test::ProgramFixture;
using mm::ui::ControlKind;
using mm::ui::Window;
namespace names = mm::mob_editor::specific_option_names;
namespace options = mm::mob_editor::general_option_names;
namespace mob = mm::mob_editor;
using mob::OptionInput;

// Copies the option texts in table order into owned strings, so that they compare directly with
// the items of a combo box.
std::vector<std::string> texts_of(std::span<const mob::EntityOption> table)
{
    std::vector<std::string> out;
    for (const auto& option : table)
        out.emplace_back(option.text);
    return out;
}

class SpecificOptions : public ::testing::Test {
protected:
    SpecificOptions()
        : window(fixture.open_editor())
    {
    }

    std::vector<std::string> display() const { return mm::test::items_of(window.list_box(options::display_list)); }
    std::vector<std::string> yaml() const { return mm::test::items_of(window.list_box(options::yaml_list)); }
    std::vector<std::string> option_items() const { return mm::test::items_of(window.combo_box(names::option_combo)); }
    std::vector<std::string> choice_items() const { return mm::test::items_of(window.combo_box(names::choice_combo)); }
    bool choice_shown() const { return window.control(names::choice_combo).visible(); }
    bool value_shown() const { return window.control(names::value_box).visible(); }

    // Chooses kind, option and choice as the user does, types the value and clicks 添加.
    void add(int kind, int option, int choice, const std::string& value)
    {
        // The order is fixed: choosing a kind refills the options and returns to the first, and
        // choosing an option refills its choices and selects the first. A choice made before
        // either of these would be lost.
        window.combo_box(names::kind_combo).user_choose(kind);
        window.combo_box(names::option_combo).user_choose(option);
        window.combo_box(names::choice_combo).user_choose(choice);
        window.edit_box(names::value_box).user_type(value);
        window.button(names::add_button).user_click();
    }

    std::optional<std::string> tip() const
    {
        return window.balloon_tip(names::balloon_tip).tip_for(names::option_combo.text());
    }

    // Declared before window because the reference is bound to the editor opened from this
    // fixture, and members are initialised in declaration order.
    ProgramFixture fixture;
    Window& window;
};

TEST_F(SpecificOptions, EveryNameTheCodeUsesExistsWithItsKindOnItsPage)
{
    mm::test::expect_names_exist(window, names::all_names);
    struct Case {
        mm::ui::AnyName name;
        int page;  // page of 生物实体实体选项高级选择夹 that holds the control
        std::string_view caption;
    };
    const std::vector<Case> used = {
        {names::kind_group, 1, "特定实体"},
        {names::kind_combo, 1, ""},
        {names::option_group, 1, "选项"},
        {names::option_combo, 1, ""},
        {names::choice_group, 1, "选择"},
        {names::choice_combo, 1, ""},
        {names::value_group, 1, "文本[数值]"},
        {names::value_box, 1, ""},
        {names::add_button, 1, "添加"},
        {names::group_group, 2, "特定组选项"},
        {names::group_combo, 2, ""},
        {names::group_option_group, 2, "选项"},
        {names::group_option_combo, 2, ""},
        {names::group_choice_group, 2, "选择"},
        {names::group_choice_combo, 2, ""},
        {names::group_value_group, 2, "文本[数值]"},
        {names::group_value_box, 2, ""},
        {names::group_add_button, 2, "添加"},
    };
    const mm::ui::Control& pages = window.control(options::options_pages);
    for (const Case& c : used) {
        SCOPED_TRACE(std::string(c.name.text));
        const mm::ui::Control* top = &window.control(c.name);
        while (top->parent() && top->parent() != &pages)
            top = top->parent();
        EXPECT_EQ(top->parent(), &pages);
        EXPECT_EQ(top->page(), c.page);
        if (!c.caption.empty()) {
            EXPECT_EQ(window.control(c.name).caption(), c.caption);
        }
    }
}

TEST_F(SpecificOptions, KindTableHasItsCountsAndMatchesTheKindCombo)
{
    const auto kinds = mob::specific_entity_kinds();
    ASSERT_EQ(kinds.size(), 31u);
    std::vector<std::string> labels;
    for (const auto& kind : kinds)
        labels.emplace_back(kind.label);
    EXPECT_EQ(mm::test::items_of(window.combo_box(names::kind_combo)), labels);

    std::map<OptionInput, int> options_by_input;
    std::map<OptionInput, std::size_t> rows_by_input;
    std::size_t options = 0;
    for (const auto& kind : kinds) {
        for (const auto& option : kind.options) {
            ++options;
            ++options_by_input[option.input];
            rows_by_input[option.input] += option.input == OptionInput::YesNo ? 2 : option.input == OptionInput::Value ? 1
                                                                                                                       : option.choices.size();
        }
    }
    EXPECT_EQ(options, 81u);
    EXPECT_EQ(options_by_input[OptionInput::YesNo], 45);
    EXPECT_EQ(options_by_input[OptionInput::Value], 17);
    EXPECT_EQ(options_by_input[OptionInput::Choice], 18);
    EXPECT_EQ(options_by_input[OptionInput::Pose], 1);
    EXPECT_EQ(rows_by_input[OptionInput::YesNo] + rows_by_input[OptionInput::Value] + rows_by_input[OptionInput::Choice] + rows_by_input[OptionInput::Pose],
              271u);
    EXPECT_EQ(rows_by_input[OptionInput::Choice], 158u);
    EXPECT_EQ(rows_by_input[OptionInput::Pose], 6u);

    struct Row {
        int kind;
        int option;
        std::string_view text;
        std::string_view key;
    };
    for (const Row& row : std::vector<Row> {{0, 8, "头部部位物品", "ItemHead"},
                                            {2, 0, "是否装备鞍", "Saddled"},
                                            {13, 2, "毛色", "HorseColor"},
                                            {28, 0, "设置当前职业与治愈后自身的职业", "Profession"},
                                            {30, 2, "巡逻生成点", "PatrolSpawnPoint"}}) {
        const mob::EntityOption* option = mob::specific_entity_option(row.kind, row.option);
        ASSERT_NE(option, nullptr) << row.text;
        EXPECT_EQ(option->text, row.text);
        EXPECT_EQ(option->key, row.key);
    }
    EXPECT_EQ(mob::specific_entity_option(13, 2)->choices[3].value, "CREAMY");
    EXPECT_EQ(mob::specific_entity_option(26, 1)->choices[2].value, "CARTOGRAPHER");
    EXPECT_EQ(mob::specific_entity_option(31, 0), nullptr);
    EXPECT_EQ(mob::specific_entity_option(0, 15), nullptr);
    EXPECT_EQ(mob::specific_entity_option(-1, 0), nullptr);

    // The collar and fish colours are the dye colours of the item pages.
    const auto collar = mob::specific_entity_option(3, 1)->choices;
    ASSERT_EQ(collar.size(), mm::editor::dye_colours.size());
    for (std::size_t i = 0; i < collar.size(); ++i) {
        EXPECT_EQ(collar[i].text, mm::editor::dye_colours[i].label);
        EXPECT_EQ(collar[i].value, mm::editor::dye_colours[i].name);
    }
    // Every tip names an option of its kind.
    for (const auto& tip : mob::specific_option_tips) {
        ASSERT_LT(static_cast<std::size_t>(tip.owner), kinds.size());
        EXPECT_EQ(tip.options >> kinds[static_cast<std::size_t>(tip.owner)].options.size(), 0u) << tip.text;
    }
}

TEST_F(SpecificOptions, StartStateShowsTheArmourStandOptions)
{
    EXPECT_EQ(window.combo_box(names::kind_combo).selected(), 0);
    EXPECT_EQ(option_items(), texts_of(mob::specific_entity_kinds()[0].options));
    EXPECT_EQ(option_items().size(), 15u);
    EXPECT_EQ(window.combo_box(names::option_combo).selected(), 0);
    EXPECT_EQ(window.combo_box(names::option_combo).item(0), "是否可以被移动");
    EXPECT_EQ(choice_items(), (std::vector<std::string> {"是", "否"}));
    EXPECT_EQ(window.combo_box(names::choice_combo).selected(), 0);
    EXPECT_TRUE(choice_shown());
    EXPECT_FALSE(value_shown());
    EXPECT_EQ(window.edit_box(names::value_box).text(), "");
    EXPECT_TRUE(display().empty());
    EXPECT_EQ(window.edit_box(mob::mob_names::preview_box).text(), "");
}

// Every kind lists its options, and every option shows the input it needs.
TEST_F(SpecificOptions, EveryKindAndOptionShowsItsInput)
{
    const auto kinds = mob::specific_entity_kinds();
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(std::string(kinds[k].label));
        window.combo_box(names::kind_combo).user_choose(static_cast<int>(k));
        ASSERT_EQ(option_items(), texts_of(kinds[k].options));
        for (std::size_t o = 0; o < kinds[k].options.size(); ++o) {
            const mob::EntityOption& option = kinds[k].options[o];
            SCOPED_TRACE(std::string(option.text));
            if (o > 0)
                window.combo_box(names::option_combo).user_choose(static_cast<int>(o));
            EXPECT_EQ(choice_shown(), option.input != OptionInput::Value);
            EXPECT_EQ(value_shown(), option.input == OptionInput::Value || option.input == OptionInput::Pose);
            if (option.input == OptionInput::YesNo) {
                EXPECT_EQ(choice_items(), (std::vector<std::string> {"是", "否"}));
            }
            if (option.input == OptionInput::Choice || option.input == OptionInput::Pose) {
                ASSERT_EQ(choice_items().size(), option.choices.size());
                EXPECT_EQ(choice_items().front(), option.choices.front().text);
            }
            if (option.input != OptionInput::Value) {
                EXPECT_EQ(window.combo_box(names::choice_combo).selected(), 0);
            }
        }
    }
}

TEST_F(SpecificOptions, InputsFollowTheChosenKindAndOption)
{
    window.combo_box(names::kind_combo).user_choose(1);  // 蜜蜂
    EXPECT_EQ(option_items(), (std::vector<std::string> {"多久后取消愤怒", "是否拥有花蜜", "是否已刺击一个实体"}));
    EXPECT_TRUE(value_shown());
    EXPECT_FALSE(choice_shown());
    EXPECT_TRUE(choice_items().empty());

    window.combo_box(names::kind_combo).user_choose(13);  // 马,驴,骡
    window.combo_box(names::option_combo).user_choose(2);  // 毛色
    EXPECT_EQ(choice_items(), (std::vector<std::string> {"黑", "棕", "深红棕", "淡黄", "深棕", "灰暗", "白"}));
    EXPECT_EQ(window.combo_box(names::choice_combo).selected(), 0);

    // A value option hides the choices but keeps them; coming back refills and selects the first.
    window.combo_box(names::choice_combo).user_choose(4);
    window.combo_box(names::kind_combo).user_choose(26);  // 村民
    window.combo_box(names::option_combo).user_choose(2);
    window.combo_box(names::choice_combo).user_choose(5);
    window.combo_box(names::option_combo).user_choose(3);
    EXPECT_FALSE(choice_shown());
    EXPECT_EQ(choice_items().size(), 7u);
    EXPECT_EQ(window.combo_box(names::choice_combo).selected(), 5);
    window.combo_box(names::option_combo).user_choose(2);
    EXPECT_EQ(window.combo_box(names::choice_combo).selected(), 0);

    // Choosing the chosen kind again returns to its first option.
    window.combo_box(names::kind_combo).user_choose(26);
    EXPECT_EQ(window.combo_box(names::option_combo).selected(), 0);

    // The pose shows the parts and the value box.
    window.combo_box(names::kind_combo).user_choose(0);
    window.combo_box(names::option_combo).user_choose(14);
    EXPECT_EQ(choice_items(), (std::vector<std::string> {"头部", "身体", "左臂", "右臂", "左腿", "右腿"}));
    EXPECT_TRUE(choice_shown());
    EXPECT_TRUE(value_shown());

    // A typed value stays through kind and option changes.
    window.combo_box(names::kind_combo).user_choose(5);
    window.edit_box(names::value_box).user_type("4");
    window.combo_box(names::kind_combo).user_choose(24);
    EXPECT_EQ(window.edit_box(names::value_box).text(), "4");
    EXPECT_TRUE(value_shown());

    // No handler fails or changes anything without a selection.
    window.combo_box(names::kind_combo).set_selected(-1);
    window.combo_box(names::kind_combo).user_choose(-1);
    window.combo_box(names::option_combo).user_choose(-1);
    EXPECT_EQ(option_items().size(), 3u);
    EXPECT_TRUE(value_shown());
}

TEST_F(SpecificOptions, AddWritesTheRowOfEachLineShape)
{
    struct Case {
        const char* name;
        int kind;
        int option;
        int choice;
        std::string value;
        std::string display;
        std::string yaml;
    };
    const std::vector<Case> cases = {
        {"ItemValue", 0, 8, 0, "DIAMOND_HELMET", "[头部部位物品] [物品: DIAMOND_HELMET] [特定实体]",
         "    ItemHead: DIAMOND_HELMET  #[[特定实体]头部部位物品]***"},
        {"YesChoice", 1, 2, 0, "", "[是否已刺击一个实体] [是或否： 是] [特定实体]",
         "    HasStung: true  #[[特定实体]是否已刺击一个实体]***"},
        {"NoChoice", 1, 1, 1, "", "[是否拥有花蜜] [是或否： 否] [特定实体]",
         "    HasNectar: false  #[[特定实体]是否拥有花蜜]***"},
        {"ChoiceList", 13, 2, 6, "", "[毛色] [白] [特定实体]", "    HorseColor: WHITE  #[[特定实体]毛色[白]]***"},
        {"HorseColour", 13, 2, 3, "", "[毛色] [淡黄] [特定实体]", "    HorseColor: CREAMY  #[[特定实体]毛色[淡黄]]***"},
        {"Profession", 26, 1, 2, "", "[设置村民的职业] [制图师] [特定实体]",
         "    Profession: CARTOGRAPHER  #[[特定实体]设置村民的职业[制图师]]***"},
        {"CatType", 3, 0, 0, "", "[猫的皮肤种类] [全黑猫] [特定实体]", "    CatType: ALL_BLACK  #[[特定实体]猫的皮肤种类[全黑猫]]***"},
        {"BlockValue", 6, 1, 0, "STONE", "[正在手持的方块] [方块英文ID: STONE] [特定实体]",
         "    HeldBlock: STONE  #[[特定实体]正在手持的方块]***"},
        {"CamelCommentLabel", 2, 0, 0, "", "[是否装备鞍] [是或否： 是] [特定实体]", "    Saddled: true  #[[特定实体]实体是否有马鞍]***"},
        {"CamelTamed", 2, 1, 1, "", "[是否被驯服] [是或否： 否] [特定实体]", "    Tamed: false  #[[特定实体]实体是否被驯服]***"},
        {"CreeperLabel", 5, 3, 0, "", "[防止爬行者爆炸后消失] [是或否： 是] [特定实体]",
         "    PreventSuicide: true  #[[特定实体]防止爬行者爆炸后消失]***"},
        {"HorseArmour", 13, 0, 0, "", "[出生后所穿戴的马凯] [马凯类型： 铁] [特定实体]",
         "    HorseArmor: iron  #[[特定实体]出生后所穿戴的马凯[马凯类型=铁]]***"},
        {"PosePart", 0, 14, 2, "0to360,0,0", "[盔甲架姿势[左臂]] [数值: 0to360,0,0] [特定实体]",
         "    LeftArm: 0to360,0,0  #[[特定实体]盔甲架姿势[左臂]]***"},
        {"PoseEmptyValue", 0, 14, 0, "", "[盔甲架姿势[头部]] [数值: ] [特定实体]", "    Head:   #[[特定实体]盔甲架姿势[头部]]***"},
        {"BlanksKept", 24, 1, 0, " 2 ", "[爆炸强度] [数值:  2 ] [特定实体]", "    ExplosionYield:  2   #[[特定实体]爆炸强度]***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.button(mob::options_list.clear_button).user_click();
        add(c.kind, c.option, c.choice, c.value);
        EXPECT_EQ(display(), (std::vector<std::string> {c.display}));
        EXPECT_EQ(yaml(), (std::vector<std::string> {c.yaml}));
        EXPECT_NE(window.edit_box(mob::mob_names::preview_box).text().find(c.yaml + "\r\n"), std::string::npos);
    }
}

// Inputs that make no row add nothing, and the preview is rebuilt all the same.
TEST_F(SpecificOptions, InputsWithoutARowAddNothingButRebuildThePreview)
{
    struct Case {
        const char* name;
        int kind;
        int option;
        int choice;
    };
    // An index of -1 stands for no selection. In every case exactly one needed thing is missing:
    // the value, the kind, the option, the choice or the pose part.
    const std::vector<Case> cases = {
        {"EmptyValue", 0, 6, 0},
        {"NoKind", -1, 0, 0},
        {"NoOption", 3, -1, 0},
        {"NoChoice", 3, 0, -1},
        {"NoYesNoChoice", 0, 0, -1},
        {"NoPosePart", 0, 14, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied first, so that any text found after the click must come from a new build.
        window.edit_box(mob::mob_names::preview_box).set_text("");
        // Chooses a valid pair first, which fills the combos properly. The selections are then set
        // from code, where -1 takes away just the one under test.
        window.combo_box(names::kind_combo).user_choose(c.kind < 0 ? 0 : c.kind);
        window.combo_box(names::option_combo).user_choose(c.option < 0 ? 0 : c.option);
        window.combo_box(names::kind_combo).set_selected(c.kind);
        window.combo_box(names::option_combo).set_selected(c.option);
        window.combo_box(names::choice_combo).set_selected(c.choice);
        // An empty value prevents a row for a value option but not for a pose, as PoseEmptyValue
        // shows. In the NoPosePart case it is therefore the missing part that stops the row.
        window.edit_box(names::value_box).user_type("");
        window.button(names::add_button).user_click();
        EXPECT_TRUE(display().empty());
        EXPECT_TRUE(yaml().empty());
        EXPECT_NE(window.edit_box(mob::mob_names::preview_box).text(), "");
    }
}

TEST_F(SpecificOptions, AddingTwiceAndDeletingKeepTheListsParallel)
{
    add(0, 13, 0, "");
    window.button(names::add_button).user_click();
    add(24, 0, 0, "80");
    EXPECT_EQ(yaml(), (std::vector<std::string> {"    Small: true  #[[特定实体]是否为小型]***", "    Small: true  #[[特定实体]是否为小型]***", "    FuseTicks: 80  #[[特定实体]爆炸延迟]***"}));
    window.list_box(options::display_list).user_select(2);
    window.button(options::delete_button).user_click();
    EXPECT_EQ(display(), (std::vector<std::string> {"[是否为小型] [是或否： 是] [特定实体]", "[是否为小型] [是或否： 是] [特定实体]"}));
    EXPECT_EQ(yaml().size(), 2u);
}

// The Pose header comes once, before the first pose line, with other options between pose lines.
TEST_F(SpecificOptions, PreviewPutsThePoseHeaderBeforeTheFirstPoseLine)
{
    // The name puts a line of its own above the options, which is why the section is searched for
    // and not expected at a fixed place.
    window.edit_box(mob::mob_names::name_box).user_type("展示架");
    add(0, 2, 0, "");
    // The first pose line, after one ordinary option, so the header belongs between the two. The
    // later RightArm line gets no header of its own, although the Small option stands between
    // them.
    add(0, 14, 0, "0,50,0");
    add(0, 13, 1, "");
    add(0, 14, 3, "0to90,0,0");
    const std::string& preview = window.edit_box(mob::mob_names::preview_box).text();
    const std::string section = "  Options:  #[设置实体选项]***\r\n"
                                "    HasArms: true  #[[特定实体]是否拥有手臂]***\r\n"
                                "  Pose:  #[盔甲架姿势]***\r\n"
                                "    Head: 0,50,0  #[[特定实体]盔甲架姿势[头部]]***\r\n"
                                "    Small: false  #[[特定实体]是否为小型]***\r\n"
                                "    RightArm: 0to90,0,0  #[[特定实体]盔甲架姿势[右臂]]***\r\n"
                                "#[设置实体选项内容]***\r\n";
    const std::size_t at = preview.find("  Options:");
    // Without a match the position would be npos, and substr would throw instead of giving a
    // readable failure.
    ASSERT_NE(at, std::string::npos) << preview;
    // Cuts the preview to the length of the expected section, so text that follows the section
    // plays no part in the comparison.
    EXPECT_TEXT_EQ(section, preview.substr(at, section.size()));
}

TEST_F(SpecificOptions, HoverShowsTheTipOfTheChosenPairOrNone)
{
    struct Case {
        const char* name;
        int kind;
        int option;
        // No value means that no tip may be attached at all. The horse armour case expects a real
        // tip whose text is "无", so the two must not be confused.
        std::optional<std::string> tip;
    };
    const std::vector<Case> cases = {
        {"ArmourStandFeetItem", 0, 11, "不支持原版物品"},
        {"ArmourStandMarker", 0, 12, std::nullopt},
        {"ArmourStandMoves", 0, 1, "默认设为是\r\n前置核心 Paper"},
        {"Cat", 3, 1, std::nullopt},
        {"HorseArmour", 13, 0, "无"},
        {"HorseColour", 13, 2, std::nullopt},
        {"Villager", 26, 3, "数值范围为1到5\r\n1级村民可能会转行,将等级设为2或更高来防止转行"},
        {"Pillager", 30, 2, "默认为否"},
        {"Parrot", 17, 0, std::nullopt},
    };
    // Each case follows a hover that attached a tip, so "none" means the earlier tip is gone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns to kind 0 and its first option, which has a tip. The hover and the assertion
        // below make sure that it is attached before the case itself is tried.
        window.combo_box(names::kind_combo).user_choose(0);
        window.control(names::option_combo).user_hover();
        ASSERT_TRUE(tip().has_value());
        window.combo_box(names::kind_combo).user_choose(c.kind);
        window.combo_box(names::option_combo).user_choose(c.option);
        // The tip is chosen at the moment of hovering, from the kind and option selected then, so
        // the hover has to come after both choices.
        window.control(names::option_combo).user_hover();
        EXPECT_EQ(tip(), c.tip);
    }
}

}  // namespace
