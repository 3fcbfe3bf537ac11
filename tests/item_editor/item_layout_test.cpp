// The item pages' names and tables against the real editor layout.

#include "common/text.h"
#include "editor/dye_colour.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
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

class ItemLayoutTest : public testing::Test {
protected:
    test::ProgramFixture program;
    ui::Window& editor = program.open_editor();
};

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
    namespace n = item_names;
    std::vector<std::pair<std::string_view, ControlKind>> names = {
        {n::item_pages, ControlKind::PageControl},
        {n::balloon_tip, ControlKind::BalloonTip},
        {n::preview_box, ControlKind::EditBox},
        {n::preview_button, ControlKind::Button},
        {n::lore_box, ControlKind::EditBox},
        {n::attribute_slot_combo, ControlKind::ComboBox},
        {n::attribute_name_combo, ControlKind::ComboBox},
        {n::attribute_value_box, ControlKind::EditBox},
        {n::attribute_add_button, ControlKind::Button},
        {n::attribute_delete_button, ControlKind::Button},
        {n::attribute_clear_button, ControlKind::Button},
        {n::attribute_display_pages, ControlKind::PageControl},
        {n::attribute_yaml_pages, ControlKind::PageControl},
        {n::option_yes_no_combo, ControlKind::ComboBox},
        {n::option_yes_radio, ControlKind::RadioBox},
        {n::option_no_radio, ControlKind::RadioBox},
        {n::option_yes_no_add_button, ControlKind::Button},
        {n::option_value_combo, ControlKind::ComboBox},
        {n::option_value_box, ControlKind::EditBox},
        {n::option_value_add_button, ControlKind::Button},
        {n::player_head_site_button, ControlKind::Button},
        {n::dye_colour_combo, ControlKind::ComboBox},
        {n::dye_colour_copy_button, ControlKind::Button},
        {n::option_display_list, ControlKind::ListBox},
        {n::option_yaml_list, ControlKind::ListBox},
        {n::option_delete_button, ControlKind::Button},
        {n::option_clear_button, ControlKind::Button},
        {n::enchant_combo, ControlKind::ComboBox},
        {n::enchant_level_box, ControlKind::EditBox},
        {n::enchant_add_button, ControlKind::Button},
        {n::enchant_delete_button, ControlKind::Button},
        {n::enchant_clear_button, ControlKind::Button},
        {n::enchant_display_list, ControlKind::ListBox},
        {n::enchant_yaml_list, ControlKind::ListBox},
        {n::potion_combo, ControlKind::ComboBox},
        {n::potion_duration_box, ControlKind::EditBox},
        {n::potion_level_box, ControlKind::EditBox},
        {n::potion_add_button, ControlKind::Button},
        {n::potion_delete_button, ControlKind::Button},
        {n::potion_clear_button, ControlKind::Button},
        {n::potion_display_list, ControlKind::ListBox},
        {n::potion_yaml_list, ControlKind::ListBox},
        {n::potion_help_box, ControlKind::EditBox},
    };
    for (const editor::FieldLine& field : item_base_fields)
        names.emplace_back(field.box.text(), ControlKind::EditBox);
    for (std::string_view label : n::tip_labels)
        names.emplace_back(label, ControlKind::Label);
    for (const AttributeSlot& slot : attribute_slots) {
        names.emplace_back(slot.display_list, ControlKind::ListBox);
        names.emplace_back(slot.yaml_list, ControlKind::ListBox);
    }
    for (const HideFlag& flag : hide_flags) {
        names.emplace_back(flag.show_radio, ControlKind::RadioBox);
        names.emplace_back(flag.hide_radio, ControlKind::RadioBox);
    }
    for (const auto& [name, kind] : names) {
        const ui::Control* control = editor.find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->kind(), kind) << name;
    }
}

TEST_F(ItemLayoutTest, CombosHoldTheTablesAndShowTheFirstRow)
{
    const std::vector<std::pair<std::string_view, std::vector<std::string>>> combos = {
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
        EXPECT_EQ(combo.items(), items) << name;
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
        ASSERT_NE(group, nullptr) << field.box;
        EXPECT_EQ(group->kind(), ControlKind::GroupBox) << field.box;
        EXPECT_EQ(group->caption(), common::text_between_markers(field.suffix, "#[", "]***")) << field.box;
    }
    EXPECT_EQ(editor.control(item_names::name_box).parent()->appearance().text_color, "#FF0000");
    EXPECT_EQ(editor.control(item_names::id_box).parent()->appearance().text_color, "#FF0000");
    EXPECT_TRUE(editor.edit_box(item_names::lore_box).multi_line());
    EXPECT_EQ(editor.edit_box(item_names::potion_help_box).text().rfind("Mythic物品名:", 0), 0U);
}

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
        const auto [width, height] = area_of(*control.parent());
        EXPECT_GE(g.left, 0) << control.name();
        EXPECT_GE(g.top, 0) << control.name();
        EXPECT_LE(g.left + g.width, width) << control.name();
        EXPECT_LE(g.top + g.height, height) << control.name();
        for (const ui::Control* other : placed) {
            if (other->parent() == control.parent() && other->page() == control.page()) {
                EXPECT_FALSE(overlap(other->geometry(), g)) << other->name() << " / " << control.name();
            }
        }
        placed.push_back(&control);
    }
    EXPECT_GT(placed.size(), 80U);
}

}  // namespace
}  // namespace mm::item_editor
