/*
 * Checks that list boxes and list views give back exactly the texts written to them, whatever
 * their bytes or length, and that the selection follows removals. Each case runs an action on a
 * fresh window and then compares the whole content, reads just outside the range, and the
 * selection. The actions aim at the places where a packed store has to move bytes: growing,
 * shrinking and removing in the middle. A last test repeats such edits on a long list view.
 */
#include "ui/layout.h"

#include "support/case_name.h"
#include "support/list_contents.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace mm::ui {
namespace {

using test::Rows;

// The two list views differ on purpose: with columns every row has that many cells, and without
// them a row is as long as the cells set in it.
const char* const lists_layout = R"({
  "window": {"name": "列表窗口", "title": "t", "geometry": [0, 0, 300, 200]},
  "controls": [
    {"name": "列表框", "kind": "list"},
    {"name": "超级列表框", "kind": "listview", "columns": ["甲", "乙", "丙"]},
    {"name": "无列超级列表框", "kind": "listview"}
  ]})";

std::unique_ptr<Window> lists_window()
{
    // Any path gives this layout, so the file name passed in has no effect.
    return load_window("w.json", [](std::string_view) -> std::optional<std::string> { return lists_layout; });
}

// Every byte value, the zero byte and line ends among them.
std::string all_bytes()
{
    std::string bytes;
    // The counter is an int because an unsigned char wraps from 255 to 0 and the loop would never
    // end.
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Texts long enough that their length takes one, two and three bytes in a packed row.
const std::string long_2 = std::string(300, 'x');
// The different last character shows a text cut short, which a run of equal letters would reveal
// by its length only.
const std::string long_3 = std::string(20000, 'y') + "尾";

// Enough items that the store's offsets outgrow a heap block and move into a mapping of their own.
std::vector<std::string> many_items()
{
    std::vector<std::string> items;
    // Each text is its own index, so an item read from a wrong offset shows at once.
    for (int i = 0; i < 200000; ++i)
        items.push_back(std::to_string(i));
    return items;
}

// One action on an empty list box and what it must leave behind; -1 means that nothing is
// selected.
struct ItemCase {
    const char* name;
    std::function<void(ListBox&)> act;
    std::vector<std::string> items;
    int selected;
};

// GoogleTest finds this overload by the argument's type and prints the name, where it would
// otherwise dump the object's bytes.
void PrintTo(const ItemCase& c, std::ostream* os)
{
    *os << c.name;
}

class PackedItems : public ::testing::TestWithParam<ItemCase> { };

TEST_P(PackedItems, HoldWhatWasWrittenAndTheSelectionFollows)
{
    const auto window = lists_window();
    ListBox& list = window->list_box("列表框");
    GetParam().act(list);
    EXPECT_EQ(test::items_of(list), GetParam().items);
    // An assertion that stops the test, because the loop below uses the list's count to index the
    // expected items.
    ASSERT_EQ(list.count(), static_cast<int>(GetParam().items.size()));
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.item_view(i), GetParam().items[static_cast<std::size_t>(i)]) << "item " << i;
    // Reading at -1 or one past the end gives an empty text, not an error.
    EXPECT_EQ(list.item(-1), "");
    EXPECT_EQ(list.item_view(list.count()), "");
    EXPECT_EQ(list.selected(), GetParam().selected);
}

void add_all(ListBox& list, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        list.add_item(item);
}

// The selection stays with its item, not with its index. In "RemovedFirstAndLast" item 2 is
// selected: removing item 3 leaves it at 2, and removing item 0 moves it to 1. Setting new items
// keeps the index instead, if it still exists: 1 stays valid among three items, while 2 is dropped
// when only one item is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedItems,
    ::testing::Values(
        ItemCase {"EmptyItemsKeepTheirPlaces", [](ListBox& l) { add_all(l, {"", "a", "", ""}); }, {"", "a", "", ""}, -1},
        ItemCase {"AnyByteAndLongItems", [](ListBox& l) { add_all(l, {all_bytes(), long_3, "b"}); }, {all_bytes(), long_3, "b"}, -1},
        ItemCase {"RemovedFromTheMiddleSelectionBelowMovesUp",
                  [](ListBox& l) { add_all(l, {"甲", "乙乙", "", "丁"}); l.set_selected(3); l.remove_item(1); },
                  {"甲", "", "丁"},
                  2},
        ItemCase {"RemovedEmptyItemInTheMiddle",
                  [](ListBox& l) { add_all(l, {"a", "", "c"}); l.set_selected(0); l.remove_item(1); },
                  {"a", "c"},
                  0},
        ItemCase {"RemovingTheSelectedItemSelectsNone",
                  [](ListBox& l) { add_all(l, {"a", "b", "c"}); l.set_selected(1); l.remove_item(1); },
                  {"a", "c"},
                  -1},
        ItemCase {"RemovedFirstAndLast",
                  [](ListBox& l) { add_all(l, {"a", "b", "c", "d"}); l.set_selected(2); l.remove_item(3); l.remove_item(0); },
                  {"b", "c"},
                  1},
        ItemCase {"RemovalOutOfRangeDoesNothing",
                  [](ListBox& l) { add_all(l, {"a"}); l.set_selected(0); l.remove_item(1); l.remove_item(-1); },
                  {"a"},
                  0},
        ItemCase {"ClearedAndFilledAgain",
                  [](ListBox& l) { add_all(l, {"a", long_2}); l.set_selected(1); l.clear(); add_all(l, {"新"}); },
                  {"新"},
                  -1},
        ItemCase {"SetItemsKeepsASelectionInRange",
                  [](ListBox& l) { add_all(l, {"a", "b"}); l.set_selected(1); l.set_items({"x", "", "z"}); },
                  {"x", "", "z"},
                  1},
        ItemCase {"SetItemsDropsASelectionOutOfRange",
                  [](ListBox& l) { add_all(l, {"a", "b", "c"}); l.set_selected(2); l.set_items({"x"}); },
                  {"x"},
                  -1},
        ItemCase {"AnItemAddedFromTheListItself",
                  [](ListBox& l) {
                      // The buffer grows while the added text is still read from it.
                      add_all(l, {"甲乙丙", long_2});
                      // item_view points into the list's own store, so add_item must not give up
                      // the old buffer before it has copied the text. Twelve copies of a 300-byte
                      // item make the buffer grow in the middle of this.
                      for (int i = 0; i < 12; ++i)
                          l.add_item(l.item_view(l.count() - 1));
                      l.add_item(l.item_view(0));
                      // Fifteen items are cut down to three by removing the second one each time,
                      // which leaves the first item, the last long copy and the copy of the first.
                      while (l.count() > 3)
                          l.remove_item(1);
                  },
                  {"甲乙丙", long_2, "甲乙丙"},
                  -1},
        ItemCase {"ManyItemsCopiedAndRemoved",
                  [](ListBox& l) {
                      add_all(l, many_items());
                      // The lambda runs at once and copies every view into a string, so set_items
                      // gets texts that no longer depend on the store it replaces.
                      l.set_items([&l] {
                          std::vector<std::string> copy;
                          for (int i = 0; i < l.count(); ++i)
                              copy.emplace_back(l.item_view(i));
                          return copy;
                      }());
                      // Removing the first item shifts all the others: 199999 remain, and item 0
                      // now reads "1".
                      l.remove_item(0);
                  },
                  [] {
                      std::vector<std::string> items = many_items();
                      // Does to a plain vector what the action does to the list.
                      items.erase(items.begin());
                      return items;
                  }(),
                  -1}),
    test::CaseName());

// Like ItemCase, but it also names the list view to use, since the layout has one with columns and
// one without.
struct RowCase {
    const char* name;
    const char* view;
    std::function<void(ListView&)> act;
    Rows rows;
    int selected;
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class PackedRows : public ::testing::TestWithParam<RowCase> { };

TEST_P(PackedRows, HoldWhatWasWrittenAndTheSelectionFollows)
{
    const auto window = lists_window();
    ListView& view = window->list_view(GetParam().view);
    GetParam().act(view);
    // Compares the full content first; the loop then reads the same cells again through cell_view.
    EXPECT_EQ(test::rows_of(view), GetParam().rows);
    ASSERT_EQ(view.row_count(), static_cast<int>(GetParam().rows.size()));
    for (int r = 0; r < view.row_count(); ++r) {
        const auto& cells = GetParam().rows[static_cast<std::size_t>(r)];
        // Bounded by the row's own length, because rows of the list view without columns may
        // differ in length.
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            EXPECT_EQ(view.cell_view(r, c), cells[static_cast<std::size_t>(c)]) << "row " << r << " column " << c;
        // One column past the row and column -1 both read as empty.
        EXPECT_EQ(view.cell(r, static_cast<int>(cells.size())), "");
        EXPECT_EQ(view.cell(r, -1), "");
    }
    EXPECT_EQ(view.cell(view.row_count(), 0), "");
    // A row that does not exist has no cells, which is different from a row of empty cells.
    EXPECT_EQ(view.cell_count(view.row_count()), 0);
    EXPECT_EQ(view.selected(), GetParam().selected);
}

// Rows of three cells, each cell its row's letter and its column.
void add_rows(ListView& view, std::string_view letters)
{
    for (const char letter : letters) {
        // insert_row returns the index of the new row, which the two calls below need to fill it.
        // The letter "a" gives the row a0, a1, a2.
        const int row = view.insert_row(std::string(1, letter) + "0");
        view.set_cell(row, 1, std::string(1, letter) + "1");
        view.set_cell(row, 2, std::string(1, letter) + "2");
    }
}

// Removing a row above the selection moves it up each time: with row 3 of four selected, removing
// row 1 twice takes the selection to 2 and then to 1. Removing the selected row itself clears it
// to -1, and removing row 7 of two does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackedRows,
    ::testing::Values(
        RowCase {"NewRowsHaveEmptyCells", "超级列表框", [](ListView& v) { v.insert_row(""); v.insert_row("a"); }, {{"", "", ""}, {"a", "", ""}}, -1},
        RowCase {"CellsWithAnyByteAndLongCells", "超级列表框", [](ListView& v) {
                     v.insert_row(long_3);
                     v.set_cell(0, 1, all_bytes());
                     v.set_cell(0, 2, long_2);
                     v.insert_row("后");
                 },
                 {{long_3, all_bytes(), long_2}, {"后", "", ""}},
                 -1},
        RowCase {"CellOfTheLastRowRewritten", "超级列表框", [](ListView& v) {
                     add_rows(v, "ab");
                     // Grows a cell in the last row and then shrinks it to far less, which must
                     // leave nothing of the long text behind and keep "b2" after it.
                     v.set_cell(1, 1, long_3);
                     v.set_cell(1, 1, "短");
                     v.set_cell(1, 0, "");
                 },
                 {{"a0", "a1", "a2"}, {"", "短", "b2"}},
                 -1},
        RowCase {"CellOfAMiddleRowGrowsAndShrinks", "超级列表框", [](ListView& v) {
                     add_rows(v, "abc");
                     // Row "c" lies behind the edited one, so its cells have to survive when the
                     // row grows by 298 bytes and when it shrinks again.
                     v.set_cell(1, 2, long_2);
                     v.set_cell(1, 0, all_bytes());
                     v.set_cell(1, 2, "");
                 },
                 {{"a0", "a1", "a2"}, {all_bytes(), "b1", ""}, {"c0", "c1", "c2"}},
                 -1},
        RowCase {"CellsOutOfRangeAreIgnored", "超级列表框", [](ListView& v) {
                     add_rows(v, "a");
                     // Each of the four calls misses by one: the column after the last, the column
                     // before the first, then the same for rows.
                     v.set_cell(0, 3, "x");
                     v.set_cell(0, -1, "x");
                     v.set_cell(1, 0, "x");
                     v.set_cell(-1, 0, "x");
                 },
                 {{"a0", "a1", "a2"}},
                 -1},
        RowCase {"WithoutColumnsARowGrowsToTheCellSet", "无列超级列表框", [](ListView& v) {
                     v.insert_row("a");
                     v.insert_row("b");
                     // The row has one cell so far, so setting column 3 adds empty cells at 1 and
                     // 2. Column 1 is then filled, and row "b" keeps its single cell.
                     v.set_cell(0, 3, "d");
                     v.set_cell(0, 1, long_2);
                 },
                 {{"a", long_2, "", "d"}, {"b"}},
                 -1},
        RowCase {"RemovedFromTheMiddleSelectionBelowMovesUp", "超级列表框", [](ListView& v) { add_rows(v, "abcd"); v.set_selected(3); v.remove_row(1); v.remove_row(1); }, {{"a0", "a1", "a2"}, {"d0", "d1", "d2"}}, 1}, RowCase {"RemovingTheSelectedRowSelectsNone", "超级列表框", [](ListView& v) { add_rows(v, "abc"); v.set_selected(1); v.remove_row(1); v.remove_row(7); }, {{"a0", "a1", "a2"}, {"c0", "c1", "c2"}}, -1}, RowCase {"ClearedAndFilledAgain", "超级列表框", [](ListView& v) { add_rows(v, "ab"); v.set_selected(0); v.clear(); add_rows(v, "c"); }, {{"c0", "c1", "c2"}}, -1}),
    test::CaseName());

// Many rows filled as a reader fills them (more bytes than a heap block holds), then edited in the
// middle: no row leaks into another.
TEST(PackedRowsAtLength, MiddleEditsKeepEveryOtherRow)
{
    const auto window = lists_window();
    ListView& view = window->list_view("超级列表框");
    Rows expected;
    for (int r = 0; r < 20000; ++r) {
        const std::string n = std::to_string(r);
        // The second cell's length runs from 0 to 199 and every seventh third cell is empty, so
        // neighbouring rows differ in size and a wrong offset cannot go unseen. The second column
        // alone adds up to 1990000 bytes.
        std::vector<std::string> cells {"甲" + n, std::string(static_cast<std::size_t>(r % 200), 'x'), r % 7 ? n : ""};
        const int row = view.insert_row(cells[0]);
        view.set_cell(row, 1, cells[1]);
        view.set_cell(row, 2, cells[2]);
        // Moved only after the view has taken all three texts.
        expected.push_back(std::move(cells));
    }
    // Visits 19990, 15993, 11996, 7999, 4002 and 5. Going downwards keeps the remaining indices
    // valid, as a removal shifts only the rows behind it.
    for (int r = 19990; r > 0; r -= 3997) {
        view.remove_row(r);
        expected.erase(expected.begin() + r);
        // Lengthens the row just before the gap, so that a removal and a growing cell meet at the
        // same place in the store.
        view.set_cell(r - 1, 1, long_2);
        expected[static_cast<std::size_t>(r - 1)][1] = long_2;
    }
    // Compares all 19994 remaining rows, so damage far from an edit shows as well.
    EXPECT_EQ(test::rows_of(view), expected);
}

}  // namespace
}  // namespace mm::ui
