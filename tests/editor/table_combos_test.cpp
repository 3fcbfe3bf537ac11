// The combo boxes that offer a constant table's rows: in the opened editor each holds exactly its
// table's rows in order with the first selected, and the layout itself gives them no items, so
// that a row added to a table needs nothing else.

#include "editor/table_combo.h"

#include "droptable_editor/droptable_names.h"
#include "editor/drop_kinds.h"
#include "editor/dye_colour.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
#include "mob_editor/ai_selector_tables.h"
#include "mob_editor/damage_causes.h"
#include "mob_editor/drop_damage_names.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/general_option_tables.h"
#include "mob_editor/group_options.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_names.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"
#include "tools/command_builders.h"
#include "tools/command_tables.h"
#include "tools/placeholder_pickers.h"
#include "tools/tool_names.h"
#include "ui/layout.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mm {
namespace {

// Copies one member of every row into owned strings, in row order. Rows can be any type a
// range-for walks, so arrays, spans and the results of functions all work. With the rows below and
// &Row::label it gives 甲, 乙, 丙.
template <typename Rows, typename Column>
std::vector<std::string> column(const Rows& rows, Column member)
{
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.emplace_back(row.*member);
    return texts;
}

// Two different text columns, so a test can tell that the fill uses the member it was handed and
// not a fixed one.
struct Row {
    std::string_view key;
    std::string_view label;
};

// Three rows against the four items of the fixture's layout: an old item left behind by a fill
// would show in the comparison.
constexpr std::array<Row, 3> rows {{{"a", "甲"}, {"b", "乙"}, {"c", "丙"}}};

// Holds a one-combo window and listens to it in two ways: event handlers count into fired, and the
// fixture itself, as observer, records into told. A fill has to leave the first at zero while
// still reaching the second.
class FillCombo : public testing::Test, public ui::WindowObserver {
protected:
    FillCombo()
        : window(ui::load_window("w.json", [](std::string_view) -> std::optional<std::string> {
            // The loader's callback returns this text whatever name it is asked for, so the test
            // needs no layout file.
            return R"({"window": {"name": "w", "title": "", "geometry": [0, 0, 100, 100]},
                       "controls": [{"name": "组合框", "kind": "combo", "items": ["旧一", "旧二", "旧三", "旧四"]}]})";
        }))
    {
        // Both events share one counter because the tests only ask whether anything fired at all.
        window->on("组合框", ui::Event::Selected, [this] { ++fired; });
        window->on("组合框", ui::Event::Changed, [this] { ++fired; });
        window->add_observer(this);
    }
    // Unregisters while the window still exists. Members are destroyed in reverse order, told
    // before window, so a window that still knew this observer could call into a list already
    // gone.
    ~FillCombo() override { window->remove_observer(this); }

    // Keeps the kinds in the order they arrive, so a test can compare the whole sequence and not
    // just its contents.
    void control_changed(const ui::Control& /*control*/, ui::ChangeKind what) override { told.push_back(what); }

    ui::ComboBox& combo() { return window->combo_box("组合框"); }

    std::unique_ptr<ui::Window> window;
    int fired = 0;
    std::vector<ui::ChangeKind> told;
};

// The rows replace whatever the combo held, the first chosen even when another was; nothing fires,
// and the observer (the view) is told of the items and the selection.
TEST_F(FillCombo, ReplacesTheItemsWithTheColumnAndChoosesTheFirst)
{
    // Index 3 is the last of the four old items and does not exist among three rows, so a
    // selection carried over from before could not pass for the new one.
    combo().set_selected(3);
    // Drops what the selection just made may have told the observer; from here on told holds only
    // what the fill causes. fired is not reset, so its check below covers set_selected as well.
    told.clear();
    editor::fill_combo(*window, ui::ComboBoxName("组合框"), rows, &Row::label);
    EXPECT_EQ(test::items_of(combo()), (std::vector<std::string> {"甲", "乙", "丙"}));
    EXPECT_EQ(combo().selected(), 0);
    EXPECT_EQ(fired, 0);
    // Exactly one notice of each kind, items before selection: the new index has meaning only
    // against the new items.
    EXPECT_EQ(told, (std::vector<ui::ChangeKind> {ui::ChangeKind::Items, ui::ChangeKind::Selection}));

    // A second fill over the first, with a shorter span and the other column, goes from three
    // items to one.
    editor::fill_combo(*window, ui::ComboBoxName("组合框"), std::span(rows).first(1), &Row::key);
    EXPECT_EQ(test::items_of(combo()), (std::vector<std::string> {"a"}));
    EXPECT_EQ(combo().selected(), 0);
}

// Filling from a span of no rows must clear the four layout items and leave -1, not index 0, which
// would name an item that is not there.
TEST_F(FillCombo, AnEmptyTableLeavesNoItemChosen)
{
    editor::fill_combo(*window, ui::ComboBoxName("组合框"), std::span(rows).first(0), &Row::label);
    EXPECT_EQ(combo().count(), 0);
    EXPECT_EQ(combo().selected(), -1);
    EXPECT_EQ(fired, 0);
}

// The rows are copies of the texts, so a case can be altered without touching the table it came
// from.
struct TableCombo {
    ui::ComboBoxName combo;
    std::vector<std::string> rows;
};

// Every combo box of the editor window that offers a table's rows, with those rows.
std::vector<TableCombo> table_combos()
{
    namespace mob = mob_editor;
    // Each entry names the member its combo shows, which differs between tables: item, label,
    // choice, combo_item or name. A combo of the window missing both here and from the list of
    // other combos makes the comparison with the layout fail.
    std::vector<TableCombo> cases = {
        {mob::mob_names::boss_bar_colour_combo, column(mob::boss_bar_colours, &mob::BossBarChoice::item)},
        {mob::mob_names::boss_bar_style_combo, column(mob::boss_bar_styles, &mob::BossBarChoice::item)},
        {mob::general_option_names::yes_no_combo, column(mob::yes_no_options, &mob::GeneralOption::label)},
        {mob::general_option_names::despawn_combo, column(mob::despawn_answers, &mob::DespawnAnswer::choice)},
        {mob::general_option_names::numeric_combo, column(mob::numeric_options, &mob::GeneralOption::label)},
        {mob::specific_option_names::kind_combo, column(mob::specific_entity_kinds(), &mob::OptionOwner::label)},
        {mob::specific_option_names::group_combo, column(mob::option_groups(), &mob::OptionOwner::label)},
        {mob::drop_damage_names::drop_kind_combo, column(editor::drop_kinds, &editor::DropKind::combo_item)},
        {mob::drop_damage_names::damage_combo, column(mob::damage_causes, &mob::DamageCause::label)},
        {item_editor::item_names::attribute_slot_combo, column(item_editor::attribute_slots, &item_editor::AttributeSlot::label)},
        {item_editor::item_names::attribute_name_combo, column(item_editor::item_attributes, &item_editor::ItemAttribute::label)},
        {item_editor::item_names::option_yes_no_combo, column(item_editor::item_yes_no_options, &item_editor::ItemOption::label)},
        {item_editor::item_names::option_value_combo, column(item_editor::item_value_options, &item_editor::ItemOption::label)},
        {item_editor::item_names::dye_colour_combo, column(editor::dye_colours, &editor::DyeColour::label)},
        {item_editor::item_names::enchant_combo, column(item_editor::enchantments, &item_editor::Enchantment::label)},
        {item_editor::item_names::potion_combo, column(item_editor::potion_effects, &item_editor::PotionEffect::name)},
        {tools::tool_names::spawner_command_combo, column(tools::spawner_commands, &tools::SpawnerCommand::label)},
        {tools::tool_names::option_combo, column(tools::spawner_options, &tools::SpawnerOption::label)},
    };
    // The drop table offers the drop kinds but the mob's own last one.
    std::vector<std::string> droptable_kinds = column(editor::drop_kinds, &editor::DropKind::combo_item);
    // Relies on the mob's own kind being the last row of drop_kinds: a kind appended after it
    // would be the one removed here. The mob's entry above has its own copy and keeps the full
    // list.
    droptable_kinds.pop_back();
    cases.push_back({droptable_editor::droptable_names::drop_kind_combo, droptable_kinds});
    // Both group tables are viewed as spans of one type, so a single loop can walk them whatever
    // their lengths.
    for (std::span<const mob::AiGroup> groups : {std::span<const mob::AiGroup>(mob::ai_goal_groups), std::span<const mob::AiGroup>(mob::ai_target_groups)}) {
        for (const mob::AiGroup& group : groups)
            cases.push_back({group.combo, column(group.rows, &mob::AiSelector::label)});
    }
    // Pages and pickers carry their own combo names, so one added to those tables is covered
    // without a new entry here.
    for (const tools::CommandPage& page : tools::command_pages())
        cases.push_back({page.combo, column(page.rows, &tools::CommandRow::label)});
    for (const tools::PlaceholderPicker& picker : tools::placeholder_pickers())
        cases.push_back({picker.combo, column(picker.rows, &tools::PlaceholderRow::label)});
    return cases;
}

TEST(TableCombos, EveryComboOffersItsTableFromTheFirstRow)
{
    // Has to outlive the reference to the editor window taken from it.
    test::ProgramFixture program;
    const ui::Window& editor = program.open_editor();
    for (const TableCombo& c : table_combos()) {
        SCOPED_TRACE(c.combo.text());
        const ui::ComboBox& combo = editor.combo_box(c.combo);
        // Without this an empty table would match an empty combo and the comparison below would
        // prove nothing.
        EXPECT_FALSE(c.rows.empty());
        EXPECT_EQ(test::items_of(combo), c.rows);
        EXPECT_EQ(combo.selected(), 0);
    }
}

// Every other combo box of the editor window is filled by code of its own: the kind combos from
// the hidden kind lists, the option and choice combos by the chosen kind or group.
TEST(TableCombos, EveryComboOfTheEditorIsATableComboOrFilledOtherwise)
{
    namespace mob = mob_editor;
    std::vector<std::string> expected;
    for (const TableCombo& c : table_combos())
        expected.emplace_back(c.combo.text());
    // The combos left out of table_combos; a new one filled by its own code has to be added to
    // this list.
    for (const ui::ComboBoxName other : {mob::mob_names::kind_combo, mob::mob_names::disguise_kind_combo,
                                         mob::specific_option_names::option_combo, mob::specific_option_names::choice_combo,
                                         mob::specific_option_names::group_option_combo, mob::specific_option_names::group_choice_combo})
        expected.emplace_back(other.text());
    std::vector<std::string> combos;
    // Only names and kinds are compared, so the bare layout is enough and no editor is opened.
    const std::unique_ptr<ui::Window> layout = ui::load_window("editor_window.json");
    for (const auto& control : layout->controls()) {
        if (control->kind() == ui::ControlKind::ComboBox)
            combos.push_back(control->name());
    }
    // Sorting removes the difference between layout order and table order but keeps duplicates, so
    // a combo listed twice fails just as a missing or unlisted one does.
    std::sort(expected.begin(), expected.end());
    std::sort(combos.begin(), combos.end());
    EXPECT_EQ(combos, expected);
}

// The layout holds the combos but none of their rows: the tables are the only copy.
TEST(TableCombos, TheLayoutGivesTheseCombosNoItems)
{
    const std::unique_ptr<ui::Window> layout = ui::load_window("editor_window.json");
    for (const TableCombo& c : table_combos()) {
        SCOPED_TRACE(c.combo.text());
        const ui::ComboBox& combo = layout->combo_box(c.combo);
        // The same state that a fill from an empty table leaves: no items and -1 as the selection.
        EXPECT_EQ(combo.count(), 0);
        EXPECT_EQ(combo.selected(), -1);
    }
}

}  // namespace
}  // namespace mm
