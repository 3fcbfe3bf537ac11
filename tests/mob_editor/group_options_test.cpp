/*
 * Covers the page for options that belong to groups of mobs. Choosing a group refills the option
 * combo box, and the chosen option decides whether a choice combo box or a value box is shown. The
 * add button turns these inputs into a display line and a YAML line, stored in the lists that the
 * general and specific pages use as well. The tests go from the tables through the inputs to the
 * lines written, the preview and the hover tips.
 */
#include "mob_editor/group_options.h"

#include "editor/dye_colour.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_specific_options.h"
#include "mob_editor/specific_option_names.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mm::test::ProgramFixture;
using mm::ui::Window;
namespace names = mm::mob_editor::specific_option_names;
namespace options = mm::mob_editor::general_option_names;
namespace mob = mm::mob_editor;

// Labels in table order, so an index into the choice combo box is also the colour's row in the
// table.
std::vector<std::string> dye_colour_labels()
{
    std::vector<std::string> out;
    for (const auto& colour : mm::editor::dye_colours)
        out.emplace_back(colour.label);
    return out;
}

class GroupOptions : public ::testing::Test {
protected:
    GroupOptions()
        : window(fixture.open_editor())
    {
    }

    std::vector<std::string> display() const { return mm::test::items_of(window.list_box(options::display_list)); }
    std::vector<std::string> yaml() const { return mm::test::items_of(window.list_box(options::yaml_list)); }
    std::vector<std::string> option_items() const { return mm::test::items_of(window.combo_box(names::group_option_combo)); }
    std::vector<std::string> choice_items() const { return mm::test::items_of(window.combo_box(names::group_choice_combo)); }
    bool choice_shown() const { return window.control(names::group_choice_combo).visible(); }
    bool value_shown() const { return window.control(names::group_value_box).visible(); }

    // The order matters: choosing a group refills the options, and choosing an option refills the
    // choices and goes back to the first one, so a choice made earlier would be lost. Callers pass
    // both a choice and a value and give 0 or an empty text for the input that the option does not
    // use.
    void add(int group, int option, int choice, const std::string& value)
    {
        window.combo_box(names::group_combo).user_choose(group);
        window.combo_box(names::group_option_combo).user_choose(option);
        window.combo_box(names::group_choice_combo).user_choose(choice);
        window.edit_box(names::group_value_box).user_type(value);
        window.button(names::group_add_button).user_click();
    }

    // Must stay ahead of `window`, whose initialiser opens the editor on this object.
    ProgramFixture fixture;
    Window& window;
};

TEST_F(GroupOptions, TableMatchesTheGroupComboAndHasItsOptions)
{
    const auto groups = mob::option_groups();
    ASSERT_EQ(groups.size(), 5u);
    std::vector<std::string> labels;
    std::size_t rows = 0;
    for (const auto& group : groups) {
        labels.emplace_back(group.label);
        // Counts the different lines a group option can write: two for yes/no, one for a typed
        // value, one per entry for a choice. The total of 28 is 1 + 3 * 2 for the age group, 16
        // colours, 2 for anger, 1 for size and 2 for taming.
        for (const auto& option : group.options)
            rows += option.input == mob::OptionInput::YesNo ? 2 : option.input == mob::OptionInput::Value ? 1
                                                                                                          : option.choices.size();
    }
    EXPECT_EQ(mm::test::items_of(window.combo_box(names::group_combo)), labels);
    EXPECT_EQ(labels, (std::vector<std::string> {"可繁殖", "可染色", "可愤怒", "可调整大小", "可驯服"}));
    EXPECT_EQ(mob::group_options.size(), 8u);
    EXPECT_EQ(rows, 28u);
    EXPECT_EQ(mob::group_option(1, 0)->key, "Color");
    EXPECT_EQ(mob::group_option(3, 0)->key, "Size");
    // An index past the end gives null on either level: group 1 has one option, and there are five
    // groups, so group 5 does not exist.
    EXPECT_EQ(mob::group_option(1, 1), nullptr);
    EXPECT_EQ(mob::group_option(5, 0), nullptr);
    for (const auto& tip : mob::group_option_tips) {
        ASSERT_LT(static_cast<std::size_t>(tip.owner), groups.size());
        // `options` is a bit mask with one bit per option of the owning group. Shifting it by the
        // number of options must leave nothing: with four options a mask of 8 gives 0, while 16
        // gives 1 and names an option that is not there.
        EXPECT_EQ(tip.options >> groups[static_cast<std::size_t>(tip.owner)].options.size(), 0u) << tip.text;
    }
}

TEST_F(GroupOptions, StartStateShowsTheAgeValue)
{
    EXPECT_EQ(window.combo_box(names::group_combo).selected(), 0);
    EXPECT_EQ(option_items(), (std::vector<std::string> {"实体的年龄", "是否锁定年龄", "是否为成人", "是否为幼年"}));
    EXPECT_EQ(window.combo_box(names::group_option_combo).selected(), 0);
    EXPECT_TRUE(value_shown());
    EXPECT_FALSE(choice_shown());
    EXPECT_EQ(window.edit_box(names::group_value_box).text(), "");
}

TEST_F(GroupOptions, InputsFollowTheChosenGroupAndOption)
{
    window.combo_box(names::group_combo).user_choose(1);
    EXPECT_EQ(option_items(), (std::vector<std::string> {"毛色"}));
    EXPECT_EQ(choice_items(), dye_colour_labels());
    EXPECT_EQ(window.combo_box(names::group_choice_combo).selected(), 0);
    EXPECT_TRUE(choice_shown());
    EXPECT_FALSE(value_shown());
    // Moves off the first colour and then chooses the same option again, to show that the refill
    // replaces the items instead of appending to them and that the selection returns to 0.
    window.combo_box(names::group_choice_combo).user_choose(7);
    window.combo_box(names::group_option_combo).user_choose(0);
    EXPECT_EQ(choice_items(), dye_colour_labels());
    EXPECT_EQ(window.combo_box(names::group_choice_combo).selected(), 0);

    window.combo_box(names::group_combo).user_choose(0);
    // Typed for the age, hidden by a yes/no option, then shown again for the size of another
    // group: switching inputs keeps the text of the value box.
    window.edit_box(names::group_value_box).user_type("-1");
    window.combo_box(names::group_option_combo).user_choose(2);
    EXPECT_EQ(choice_items(), (std::vector<std::string> {"是", "否"}));
    EXPECT_TRUE(choice_shown());
    EXPECT_FALSE(value_shown());
    window.combo_box(names::group_combo).user_choose(3);
    EXPECT_TRUE(value_shown());
    EXPECT_FALSE(choice_shown());
    EXPECT_EQ(window.edit_box(names::group_value_box).text(), "-1");
}

TEST_F(GroupOptions, AddWritesTheRowOfEachLineShape)
{
    struct Case {
        const char* name;
        int group;
        int option;
        int choice;
        std::string value;
        std::string display;
        std::string yaml;
    };
    // Three shapes of line. A value is copied as typed, a yes/no option writes true for choice 0
    // and false for choice 1, and a colour puts its key in the value and its label in the tag, so
    // choice 12 writes PURPLE and 紫色.
    const std::vector<Case> cases = {
        {"Age", 0, 0, 0, "-1", "[实体的年龄] [年龄: -1] [特定组选项]", "    Age: -1  #[[特定组选项]实体的年龄]***"},
        {"AgeLockYes", 0, 1, 0, "", "[是否锁定年龄] [是或否： 是] [特定组选项]", "    AgeLock: true  #[[特定组选项]是否锁定年龄]***"},
        {"Colour", 1, 0, 12, "", "[可染色] [紫色] [特定组选项]", "    Color: PURPLE  #[[特定组选项]可染色[紫色]]***"},
        {"LastColour", 1, 0, 15, "", "[可染色] [黄色] [特定组选项]", "    Color: YELLOW  #[[特定组选项]可染色[黄色]]***"},
        {"Size", 3, 0, 0, "4", "[调整大小] [数值: 4] [特定组选项]", "    Size: 4  #[[特定组选项]调整大小]***"},
        {"TameableNo", 4, 0, 1, "", "[是否可驯服] [是或否： 否] [特定组选项]", "    Tameable: false  #[[特定组选项]是否可驯服]***"},
        {"AngryYes", 2, 0, 0, "", "[是否愤怒] [是或否： 是] [特定组选项]", "    Angry: true  #[[特定组选项]是否愤怒]***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.button(mob::options_list.clear_button).user_click();
        add(c.group, c.option, c.choice, c.value);
        EXPECT_EQ(display(), (std::vector<std::string> {c.display}));
        EXPECT_EQ(yaml(), (std::vector<std::string> {c.yaml}));
        // The trailing line break makes the match run to the end of the line, so text after the
        // tag would fail.
        EXPECT_NE(window.edit_box(mob::mob_names::preview_box).text().find(c.yaml + "\r\n"), std::string::npos);
    }
}

TEST_F(GroupOptions, InputsWithoutARowAddNothingButRebuildThePreview)
{
    struct Case {
        const char* name;
        int group;
        int option;
        int choice;
    };
    const std::vector<Case> cases = {
        {"EmptyAge", 0, 0, 0},
        {"NoGroup", -1, 0, 0},
        {"NoOption", 2, -1, 0},
        {"NoColour", 1, 0, -1},
        {"NoYesNo", 4, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied first, so that any text found after the click shows that the preview was written
        // again even though no line was added.
        window.edit_box(mob::mob_names::preview_box).set_text("");
        // A real choice first, with row 0 standing in for -1, so that the handlers fill the
        // dependent combo boxes. The selections under test are then set from group to choice,
        // after the refills that would otherwise overwrite them.
        window.combo_box(names::group_combo).user_choose(c.group < 0 ? 0 : c.group);
        window.combo_box(names::group_combo).set_selected(c.group);
        window.combo_box(names::group_option_combo).set_selected(c.option);
        window.combo_box(names::group_choice_combo).set_selected(c.choice);
        window.edit_box(names::group_value_box).user_type("");
        window.button(names::group_add_button).user_click();
        EXPECT_TRUE(display().empty());
        EXPECT_TRUE(yaml().empty());
        EXPECT_NE(window.edit_box(mob::mob_names::preview_box).text(), "");
    }
}

// Group, specific and general options share the Options lists, in the order added.
TEST_F(GroupOptions, SharesTheOptionsListsWithTheOtherPages)
{
    add(4, 0, 0, "");
    // The specific and general pages are used here with the rest of their inputs untouched, which
    // gives a true answer on both.
    window.combo_box(names::kind_combo).user_choose(19);
    window.button(names::add_button).user_click();
    window.button(options::yes_no_add_button).user_click();
    add(3, 0, 0, "2");
    EXPECT_EQ(yaml(), (std::vector<std::string> {"    Tameable: true  #[[特定组选项]是否可驯服]***", "    Saddled: true  #[[特定实体]是否装备鞍]***", "    AlwaysShowName: true  #[[通用]是否永久显示显示名]***", "    Size: 2  #[[特定组选项]调整大小]***"}));
    // One display line per YAML line, whichever page added it.
    EXPECT_EQ(display().size(), 4u);
}

TEST_F(GroupOptions, HoverShowsTheTipOfTheChosenPair)
{
    struct Case {
        const char* name;
        int group;
        int option;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {"AgeLock", 0, 1, "默认设为否\r\n需已设置选项: 实体的年龄"},
        {"Baby", 0, 3, "选项: [实体的年龄]不工作时使用此选项来替代它"},
        {"Dyeable", 1, 0, "马、羊驼、行商羊驼、鹦鹉、羊、潜影贝、热带鱼、狼"},
        {"Tameable", 4, 0, "作用于：狼、马、羊驼、猫、马等"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.combo_box(names::group_combo).user_choose(c.group);
        window.combo_box(names::group_option_combo).user_choose(c.option);
        window.control(names::group_option_combo).user_hover();
        // The cases share one window, so a hover has to replace the tip that the case before left
        // on the same combo box.
        EXPECT_EQ(window.balloon_tip(names::balloon_tip).tip_for(names::group_option_combo.text()), std::optional<std::string>(c.tip));
    }
    // Without a chosen option the tip is removed.
    window.combo_box(names::group_option_combo).set_selected(-1);
    // The last case left a tip here, so this hover has to take one away, not just refrain from
    // setting it.
    window.control(names::group_option_combo).user_hover();
    EXPECT_FALSE(window.balloon_tip(names::balloon_tip).tip_for(names::group_option_combo.text()).has_value());
}

}  // namespace
