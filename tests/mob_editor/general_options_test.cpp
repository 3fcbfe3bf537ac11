/*
 * Checks the general options page in a real editor window: its tables against the combo boxes, the
 * layout, the start state, and what the add and guide buttons do. Adding an option puts one line
 * in a display list for the user and one in a hidden YAML list, and the tests read both. The
 * handlers run through simulated typing, choosing and clicking, while selections that match no row
 * are set directly on the controls.
 */
#include "mob_editor/mob_general_options.h"

#include "common/settings.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/general_option_tables.h"
#include "mob_editor/mob_format.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using mm::test::ProgramFixture;
using mm::ui::ControlKind;
using mm::ui::Window;
namespace names = mm::mob_editor::general_option_names;
namespace mob = mm::mob_editor;
using Names = std::initializer_list<mm::ui::AnyName>;

// The outer page control. The options page control and the lists it shares with the other option
// pages sit directly on its page 1.
constexpr std::string_view mob_pages = "生物实体高级选择夹";

// `column` is a pointer to member, so one helper reads `label` from one row type and `choice` from
// another. It builds owned strings in table order, ready to compare with a combo box's items.
template <typename Table, typename Column>
std::vector<std::string> column_of(const Table& table, Column column)
{
    std::vector<std::string> out;
    for (const auto& row : table)
        out.emplace_back(row.*column);
    return out;
}

class GeneralOptions : public ::testing::Test {
protected:
    GeneralOptions()
        : window(fixture.open_editor())
    {
    }

    std::vector<std::string> display() const { return mm::test::items_of(window.list_box(names::display_list)); }
    std::vector<std::string> yaml() const { return mm::test::items_of(window.list_box(names::yaml_list)); }

    // Has to stay declared before `window`: members are initialised in declaration order, and the
    // initialiser of `window` calls open_editor on this object.
    ProgramFixture fixture;
    Window& window;
};

TEST_F(GeneralOptions, EveryNameTheCodeUsesExistsWithItsKind)
{
    mm::test::expect_names_exist(window, names::all_names);
}

TEST_F(GeneralOptions, TablesHaveTheirRowsAndMatchTheComboItems)
{
    struct Case {
        const char* name;
        mm::ui::ComboBoxName combo;
        std::vector<std::string> labels;
        // A fixed count beside the comparison, because a row missing from both the table and the
        // combo box would still compare equal.
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        {"YesNo", names::yes_no_combo, column_of(mob::yes_no_options, &mob::GeneralOption::label), 22},
        {"Despawn", names::despawn_combo, column_of(mob::despawn_answers, &mob::DespawnAnswer::choice), 4},
        {"Numeric", names::numeric_combo, column_of(mob::numeric_options, &mob::GeneralOption::label), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.labels.size(), c.rows);
        EXPECT_EQ(mm::test::items_of(window.combo_box(c.combo)), c.labels);
    }
    // The overlap test chooses this row by its constant to bring up the Despawn answers, so the
    // constant has to follow the key when rows move.
    EXPECT_EQ(mob::yes_no_options[mob::despawn_row].key, "Despawn");
}

TEST_F(GeneralOptions, LayoutPlacesThePagesAndTheSharedListOnMobPageOne)
{
    const auto& pages = window.page_control(names::options_pages);
    EXPECT_EQ(pages.pages(), (std::vector<std::string> {"通用", "特定实体", "特定组选项"}));
    for (mm::ui::AnyName shared : Names {names::options_pages, names::display_list, names::yaml_list, names::delete_button,
                                         names::clear_button, names::guide_button}) {
        SCOPED_TRACE(std::string(shared.text));
        EXPECT_EQ(window.control(shared).parent(), &window.control(mob_pages));
        EXPECT_EQ(window.control(shared).page(), 1);
    }
    // The YAML list carries the file's lines and stays out of sight; the user sees the display
    // list.
    EXPECT_FALSE(window.control(names::yaml_list).visible());
    EXPECT_EQ(window.button(names::delete_button).caption(), "删除");
    EXPECT_EQ(window.button(names::clear_button).caption(), "清空");
    EXPECT_EQ(window.button(names::guide_button).caption(), "实体选项教程网址");
    EXPECT_EQ(window.button(names::yes_no_add_button).caption(), "添加");
    EXPECT_EQ(window.button(names::numeric_add_button).caption(), "添加");

    // Every control of page 通用 lies on page 0 of the options page control.
    for (mm::ui::AnyName name : Names {names::yes_no_combo, names::yes_no_radio_group, names::yes_radio, names::no_radio,
                                       names::despawn_combo, names::yes_no_add_button, names::numeric_combo,
                                       names::numeric_value_box, names::numeric_add_button}) {
        // Climbs to the ancestor that sits directly on the options page control. The radio boxes
        // need this, as their parent is the group and not the page. A control outside the page
        // control ends the climb at a null parent, and the check below then fails instead of
        // following the null.
        const mm::ui::Control* c = &window.control(name);
        while (c->parent() && c->parent() != &pages)
            c = c->parent();
        EXPECT_EQ(c->parent(), &pages) << name.text;
        EXPECT_EQ(c->page(), 0) << name.text;
    }
    EXPECT_EQ(window.control(names::yes_radio).parent(), &window.control(names::yes_no_radio_group));
    EXPECT_EQ(window.control(names::no_radio).parent(), &window.control(names::yes_no_radio_group));
}

// Controls of mob page 实体选项 and of page 通用 fit inside their parent, and the controls shown
// together do not overlap: at start, and with Despawn's answers shown in place of the radio boxes.
TEST_F(GeneralOptions, ControlsFitTheirParentWithoutOverlapping)
{
    const auto& pages = window.page_control(names::options_pages);
    const auto& mob_page_control = window.page_control(mob_pages);
    // Two rules with different depth. Anything nested under page 0 of the options page control
    // counts, but on page 1 of the outer control a direct child alone does, hence `p == &c`.
    // Without that, a control on the 特定实体 page would be accepted through its ancestor, the options
    // page control, which is itself on that outer page.
    auto owned = [&](const mm::ui::Control& c) {
        for (const mm::ui::Control* p = &c; p; p = p->parent()) {
            if (p->parent() == &pages && p->page() == 0)
                return true;
            if (p->parent() == &mob_page_control && p->page() == 1 && p == &c)
                return true;
        }
        return false;
    };
    std::vector<const mm::ui::Control*> checked;
    for (const auto& control : window.controls()) {
        if (owned(*control))
            checked.push_back(control.get());
    }
    // Keeps the loops below from passing with little or nothing to check. The layout test names
    // six shared controls and nine on the general page, which makes 15.
    ASSERT_GE(checked.size(), 15u);

    for (const auto* c : checked) {
        const auto& g = c->geometry();
        const auto& p = c->parent()->geometry();
        // Children of a page control get less room than its full size: 13 less in width and 37
        // less in height. A 400 by 300 page control would leave 387 by 263, while another kind of
        // parent offers its whole size.
        bool on_pages = c->parent()->kind() == ControlKind::PageControl;
        int width = on_pages ? p.width - 13 : p.width;
        int height = on_pages ? p.height - 37 : p.height;
        EXPECT_GE(g.left, 0) << c->name();
        EXPECT_GE(g.top, 0) << c->name();
        EXPECT_LE(g.left + g.width, width) << c->name();
        EXPECT_LE(g.top + g.height, height) << c->name();
    }

    auto expect_apart = [&](const char* state) {
        SCOPED_TRACE(state);
        for (const auto* c : checked) {
            for (const auto* other : checked) {
                // Positions are relative to the parent, so a pair is comparable just when both
                // share parent and page. Hidden controls are skipped, which lets the Despawn
                // answers and the radio boxes occupy the same place.
                if (other == c || !c->visible() || !other->visible() || other->parent() != c->parent() || other->page() != c->page())
                    continue;
                const auto& g = c->geometry();
                const auto& o = other->geometry();
                // Touching edges count as apart: a control at left 10 with width 20 ends at 30 and
                // may have a neighbour starting at 30.
                bool apart = g.left + g.width <= o.left || o.left + o.width <= g.left || g.top + g.height <= o.top || o.top + o.height <= g.top;
                EXPECT_TRUE(apart) << c->name() << " overlaps " << other->name();
            }
        }
    };
    expect_apart("AtStart");
    // The list of checked controls stays the same; visibility is read again in the second call, so
    // this choice changes which pairs are compared.
    window.combo_box(names::yes_no_combo).user_choose(static_cast<int>(mob::despawn_row));
    expect_apart("DespawnChosen");
}

TEST_F(GeneralOptions, StartState)
{
    EXPECT_EQ(window.combo_box(names::yes_no_combo).selected(), 0);
    EXPECT_EQ(window.combo_box(names::despawn_combo).selected(), 0);
    EXPECT_EQ(window.combo_box(names::numeric_combo).selected(), 0);
    EXPECT_TRUE(window.radio_box(names::yes_radio).checked());
    EXPECT_FALSE(window.radio_box(names::no_radio).checked());
    EXPECT_FALSE(window.control(names::despawn_combo).visible());
    EXPECT_TRUE(window.control(names::yes_no_radio_group).visible());
    EXPECT_EQ(window.edit_box(names::numeric_value_box).text(), "");
    EXPECT_TRUE(display().empty());
    EXPECT_TRUE(yaml().empty());
}

TEST_F(GeneralOptions, NumericValueIsWrittenAsTypedAndStaysInItsBox)
{
    struct Case {
        const char* name;
        int row;
        std::string value;
        std::string display;
        std::string yaml;
    };
    // The typed text goes into both lines with its blanks. " 20 " follows the blank after the
    // colon and precedes the two before the tag, so the YAML line has two blanks ahead of 20 and
    // three behind it.
    const std::vector<Case> cases = {
        {"MovementSpeed", 4, "0.35", "[移动速度] [数值：0.35] [通用]", "    MovementSpeed: 0.35  #[[通用]移动速度]***"},
        {"BlanksKept", 5, " 20 ", "[受伤多久后才可以再次受伤] [数值： 20 ] [通用]",
         "    NoDamageTicks:  20   #[[通用]受伤多久后才可以再次受伤]***"},
        {"NotANumber", 2, "半", "[以百分比形式抵消击退效果] [数值：半] [通用]",
         "    KnockbackResistance: 半  #[[通用]以百分比形式抵消击退效果]***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, and the comparisons below expect a list with a single line,
        // so the line of the case before has to go first.
        window.button(mob::options_list.clear_button).user_click();
        window.combo_box(names::numeric_combo).user_choose(c.row);
        window.edit_box(names::numeric_value_box).user_type(c.value);
        window.button(names::numeric_add_button).user_click();
        EXPECT_EQ(display(), (std::vector<std::string> {c.display}));
        EXPECT_EQ(yaml(), (std::vector<std::string> {c.yaml}));
        EXPECT_EQ(window.edit_box(names::numeric_value_box).text(), c.value);
    }
}

// Selections that no row answers (as a reader may leave them) add nothing and do not fail.
TEST_F(GeneralOptions, SelectionsOutsideTheTablesAddNothing)
{
    struct Case {
        const char* name;
        int yes_no_row;
        int despawn_answer;
        int numeric_row;
    };
    const std::vector<Case> cases = {
        {"NoYesNoRowNoNumericRow", -1, 0, -1},
        {"DespawnWithoutAnswer", 3, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set directly, since -1 is no row that a user could choose.
        window.combo_box(names::yes_no_combo).set_selected(c.yes_no_row);
        window.combo_box(names::despawn_combo).set_selected(c.despawn_answer);
        window.combo_box(names::numeric_combo).set_selected(c.numeric_row);
        window.edit_box(names::numeric_value_box).set_text("1");
        // The yes/no add is tried under both answers, so neither radio box may lead to a line when
        // the row or the Despawn answer is missing.
        for (mm::ui::RadioBoxName radio : {names::yes_radio, names::no_radio}) {
            window.radio_box(radio).user_click();
            window.button(names::yes_no_add_button).user_click();
        }
        window.button(names::numeric_add_button).user_click();
        // The hover handlers also look at the chosen rows and have to cope with -1.
        window.control(names::yes_no_combo).user_hover();
        window.control(names::despawn_combo).user_hover();
        window.control(names::numeric_combo).user_hover();
        EXPECT_TRUE(display().empty());
        EXPECT_TRUE(yaml().empty());
    }
    // The last case left the Despawn answer at -1, so the hover must leave no tip there at all; an
    // empty tip would still have a value.
    EXPECT_FALSE(window.balloon_tip(names::balloon_tip).tip_for(names::despawn_combo.text()).has_value());
}

TEST_F(GeneralOptions, GuideButtonOpensTheEntityOptionsPage)
{
    window.button(names::guide_button).user_click();
    // The whole record is compared, so one click has to open exactly one page.
    EXPECT_EQ(fixture.desktop.opened_urls, (std::vector<std::string> {std::string(mm::settings::entity_options_url)}));
}

}  // namespace
