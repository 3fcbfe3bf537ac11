// The item pages' names and tables against the real editor layout.

#include "common/text.h"
#include "editor/dye_colour.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
#include "support/list_contents.h"
#include "support/name_check.h"
#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::item_editor {
namespace {

using editor::dye_colours;
using editor::DyeColour;

using ui::ControlKind;

// GoogleTest builds a new fixture for each test, so no test sees another's changes. The program is
// declared before the reference because members initialise in declaration order and open_editor()
// needs it.
class ItemLayoutTest : public testing::Test {
protected:
    test::ProgramFixture program;
    ui::Window& editor = program.open_editor();
};

// Collects one member of each row, picked by a member pointer, as strings in table order.
// Comparing the result with a combo's items therefore checks the order as well as the texts, which
// counts because the handler tests pick a table row by its combo index.
template <typename Table, typename Column>
std::vector<std::string> column_of(const Table& table, Column column)
{
    std::vector<std::string> out;
    for (const auto& row : table)
        out.emplace_back(row.*column);
    return out;
}

TEST_F(ItemLayoutTest, EveryNameExistsWithItsKind)
{
    test::expect_names_exist(editor, item_names::all_names);
    test::expect_names_exist(editor, item_names::tip_labels);
    // The tables carry control names of their own, so the names in their rows are looked up
    // besides the two name lists.
    for (const editor::FieldLine& field : item_base_fields)
        test::expect_names_exist(editor, {field.box});
    for (const AttributeSlot& slot : attribute_slots)
        test::expect_names_exist(editor, {slot.display_list, slot.yaml_list});
    for (const HideFlag& flag : hide_flags)
        test::expect_names_exist(editor, {flag.show_radio, flag.hide_radio});
}

TEST_F(ItemLayoutTest, CombosHoldTheTablesAndShowTheFirstRow)
{
    const std::vector<std::pair<ui::ComboBoxName, std::vector<std::string>>> combos = {
        {item_names::attribute_slot_combo, column_of(attribute_slots, &AttributeSlot::label)},
        {item_names::attribute_name_combo, column_of(item_attributes, &ItemAttribute::label)},
        {item_names::option_yes_no_combo, column_of(item_yes_no_options, &ItemOption::label)},
        {item_names::option_value_combo, column_of(item_value_options, &ItemOption::label)},
        {item_names::dye_colour_combo, column_of(dye_colours, &DyeColour::label)},
        {item_names::enchant_combo, column_of(enchantments, &Enchantment::label)},
        {item_names::potion_combo, column_of(potion_effects, &PotionEffect::name)},
    };
    for (const auto& [name, items] : combos) {
        const ui::ComboBox& combo = editor.combo_box(name);
        EXPECT_EQ(mm::test::items_of(combo), items) << name;
        // Row 0 must be preselected, since a user may press an add button without touching the
        // combo; an index of -1 would mean that no row is chosen.
        EXPECT_EQ(combo.selected(), 0) << name;
    }
}

TEST_F(ItemLayoutTest, SlotListsSitOnTheirPages)
{
    const ui::PageControl& shown = editor.page_control(item_names::attribute_display_pages);
    const ui::PageControl& hidden = editor.page_control(item_names::attribute_yaml_pages);
    EXPECT_EQ(shown.pages(), column_of(attribute_slots, &AttributeSlot::tab));
    EXPECT_TRUE(shown.visible());
    EXPECT_FALSE(hidden.visible());
    EXPECT_EQ(shown.current(), 0);
    // Slot i owns page i of both page controls, so attribute_slots[3] has its display list on page
    // 3 of the shown control and its YAML list on page 3 of the hidden one.
    for (std::size_t i = 0; i < attribute_slots.size(); ++i) {
        const ui::Control& display = editor.control(attribute_slots[i].display_list);
        const ui::Control& yaml = editor.control(attribute_slots[i].yaml_list);
        EXPECT_EQ(display.parent(), &shown) << display.name();
        EXPECT_EQ(display.page(), static_cast<int>(i)) << display.name();
        EXPECT_EQ(yaml.parent(), &hidden) << yaml.name();
        EXPECT_EQ(yaml.page(), static_cast<int>(i)) << yaml.name();
    }
    EXPECT_FALSE(editor.control(item_names::option_yaml_list).visible());
    EXPECT_FALSE(editor.control(item_names::enchant_yaml_list).visible());
    EXPECT_FALSE(editor.control(item_names::potion_yaml_list).visible());
}

TEST_F(ItemLayoutTest, RadioPairsStartOnShowAndYes)
{
    for (const HideFlag& flag : hide_flags) {
        EXPECT_TRUE(editor.radio_box(flag.show_radio).checked()) << flag.flag;
        EXPECT_FALSE(editor.radio_box(flag.hide_radio).checked()) << flag.flag;
        // Both radio boxes need the same parent. The caption check that follows looks at the show
        // box's parent and so holds for the pair.
        EXPECT_EQ(editor.radio_box(flag.show_radio).parent(), editor.radio_box(flag.hide_radio).parent());
        EXPECT_EQ(editor.radio_box(flag.show_radio).parent()->caption(), flag.caption);
    }
    EXPECT_TRUE(editor.radio_box(item_names::option_yes_radio).checked());
    EXPECT_FALSE(editor.radio_box(item_names::option_no_radio).checked());
}

TEST_F(ItemLayoutTest, BaseFieldsSitInGroupsCaptionedByTheirField)
{
    for (const editor::FieldLine& field : item_base_fields) {
        const ui::Control* group = editor.control(field.box).parent();
        // Fatal, since the next checks dereference the group.
        ASSERT_NE(group, nullptr) << field.box;
        EXPECT_EQ(group->kind(), ControlKind::GroupBox) << field.box;
        // The expected caption is cut out of the field's own line ending: an ending of #[物品ID]***
        // calls for a group captioned 物品ID.
        EXPECT_EQ(group->caption(), common::text_between_markers(field.suffix, "#[", "]***")) << field.box;
    }
    EXPECT_EQ(editor.control(item_names::name_box).parent()->appearance().text_color, "#FF0000");
    EXPECT_EQ(editor.control(item_names::id_box).parent()->appearance().text_color, "#FF0000");
    EXPECT_TRUE(editor.edit_box(item_names::lore_box).multi_line());
    EXPECT_EQ(editor.edit_box(item_names::potion_help_box).text().rfind("Mythic物品名:", 0), 0U);
}

// The comparisons are strict, so rectangles that just touch do not overlap: with a at left 0 and
// width 10 and b at left 10, the test 10 < 0 + 10 is false.
bool overlap(const ui::Geometry& a, const ui::Geometry& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Every visible control of the item pages lies inside its parent's area and overlaps no visible
// sibling on the same page.
TEST_F(ItemLayoutTest, VisibleControlsFitAndDoNotOverlap)
{
    const ui::Control& pages = editor.control(item_names::item_pages);
    auto inside_item_pages = [&pages](const ui::Control& control) {
        // The climb starts at the parent, not at the control, so the item pages' own page control
        // does not count as inside itself.
        for (const ui::Control* p = control.parent(); p; p = p->parent()) {
            if (p == &pages)
                return true;
        }
        return false;
    };
    // An item page offers 785 x 455; a page control nested on it its size less the tab row and
    // frame; a group box its own size.
    auto area_of = [&pages](const ui::Control& parent) {
        const ui::Geometry& g = parent.geometry();
        // Compared by address before the kind is looked at, because the item pages are a page
        // control too and would otherwise get the rule for nested ones. A nested one of 400 x 200
        // offers 392 x 168.
        if (&parent == &pages)
            return std::pair {785, 455};
        if (parent.kind() == ControlKind::PageControl)
            return std::pair {g.width - 8, g.height - 32};
        return std::pair {g.width, g.height};
    };
    std::vector<const ui::Control*> placed;
    for (const auto& owned : editor.controls()) {
        const ui::Control& control = *owned;
        if (!control.visible() || !inside_item_pages(control) || control.kind() == ControlKind::BalloonTip)
            continue;
        const ui::Geometry& g = control.geometry();
        // The filter above passes only controls that have the item pages among their ancestors, so
        // the parent is not null here.
        const auto [width, height] = area_of(*control.parent());
        EXPECT_GE(g.left, 0) << control.name();
        EXPECT_GE(g.top, 0) << control.name();
        EXPECT_LE(g.left + g.width, width) << control.name();
        EXPECT_LE(g.top + g.height, height) << control.name();
        for (const ui::Control* other : placed) {
            // Controls on different tabs of one parent may share coordinates, as the tabs are not
            // shown together. Looking only at controls placed earlier compares each pair once.
            if (other->parent() == control.parent() && other->page() == control.page()) {
                EXPECT_FALSE(overlap(other->geometry(), g)) << other->name() << " / " << control.name();
            }
        }
        placed.push_back(&control);
    }
    // Keeps the test from passing on an empty loop, should the filter turn every control away.
    EXPECT_GT(placed.size(), 80U);
}

}  // namespace
}  // namespace mm::item_editor
