/*
 * Checks the pairing of a visible list with an optional hidden list of text lines, where index i
 * in one must always belong to index i in the other. The first group runs the same add, delete and
 * clear tests over three arrangements of controls and uses an observer to see which control
 * changed first. The later groups install sections on a window, click their buttons and count how
 * often the rebuild callback runs. Sections are cheap handles made again for each call; the
 * contents and the selection live in the window's controls.
 */
#include "editor/list_section.h"

#include "support/list_contents.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using mm::editor::ListSection;
using namespace mm::ui;

// One window holds the controls of all three shapes, and each test uses only its own. The loader
// callback returns this text whatever path it is asked for, so no file is read.
const char* const section_layout = R"({
  "window": {"name": "测试窗口", "title": "t", "geometry": [0, 0, 300, 200]},
  "controls": [
    {"name": "展示列表框", "kind": "list"},
    {"name": "列表框", "kind": "list", "visible": false},
    {"name": "展示超级列表框", "kind": "listview", "columns": ["甲", "乙", "丙"]},
    {"name": "单独列表框", "kind": "list"}
  ]})";

// Records, in order, which controls changed their items or rows.
class ChangeLog final : public WindowObserver {
public:
    void control_changed(const Control& control, ChangeKind what) override
    {
        // Other kinds of change, such as a moved selection, would upset the exact sequences the
        // tests compare, so they are left out.
        if (what == ChangeKind::Items || what == ChangeKind::Rows)
            names.push_back(control.name());
    }
    std::vector<std::string> names;
};

// The three arrangements: a list box or a list view paired with the hidden list, and a list box
// with no partner.
enum class Shape { ListWithYaml,
                   ViewWithYaml,
                   ListAlone };

struct ShapeCase {
    const char* name;
    Shape shape;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const ShapeCase& shape, std::ostream* os)
{
    *os << shape.name;
}

// Runs each test once per shape. The helpers hide which control is behind the section, so the test
// bodies branch only on whether a hidden list exists.
class ListSectionShapes : public ::testing::TestWithParam<ShapeCase> {
protected:
    // The observer is added in the body because `log` is declared after `window` and does not
    // exist yet while the window is being loaded.
    ListSectionShapes()
        : window(load_window("w.json", [](std::string_view) -> std::optional<std::string> { return section_layout; }))
    {
        window->add_observer(&log);
    }
    // Members are destroyed in reverse order, so `log` goes before `window`; without this call the
    // window would still hold a pointer to a dead observer.
    ~ListSectionShapes() override { window->remove_observer(&log); }

    // Builds a new section on each call. Tests may chain calls on separate sections because the
    // lines and the selection are kept in the controls.
    ListSection section()
    {
        switch (GetParam().shape) {
        case Shape::ListWithYaml: return ListSection(window->list_box("展示列表框"), &window->list_box("列表框"));
        case Shape::ViewWithYaml: return ListSection(window->list_view("展示超级列表框"), &window->list_box("列表框"));
        case Shape::ListAlone: break;
        }
        // A null second argument means there is no parallel list to keep in step. ListAlone leaves
        // the switch to get here, which also gives the function a return on every path.
        return ListSection(window->list_box("单独列表框"), nullptr);
    }

    bool has_yaml() const { return GetParam().shape != Shape::ListAlone; }
    const char* display_name() const
    {
        switch (GetParam().shape) {
        case Shape::ListWithYaml: return "展示列表框";
        case Shape::ViewWithYaml: return "展示超级列表框";
        case Shape::ListAlone: break;
        }
        return "单独列表框";
    }

    // The display list's lines (a list view's first cells).
    std::vector<std::string> display() const
    {
        if (GetParam().shape != Shape::ViewWithYaml)
            return mm::test::items_of(window->list_box(display_name()));
        std::vector<std::string> out;
        // Only the first cell is compared, which lets a list view be checked against the same
        // expected strings as a list box.
        for (const auto& row : mm::test::rows_of(window->list_view("展示超级列表框")))
            out.push_back(row.empty() ? std::string() : row.front());
        return out;
    }
    // Reads the hidden list for every shape. For ListAlone it belongs to no section and must stay
    // empty, which the tests use to show that nothing is written to it.
    std::vector<std::string> yaml() const { return mm::test::items_of(window->list_box("列表框")); }

    // Goes through the user-side call, as a click would; -1 stands for no selection.
    void select(int index)
    {
        if (GetParam().shape == Shape::ViewWithYaml)
            window->list_view("展示超级列表框").user_select(index);
        else
            window->list_box(display_name()).user_select(index);
    }

    // Lower case goes to the display and upper case to the hidden list, so a line that lands in
    // the wrong list is visible in the result.
    void add_three()
    {
        ListSection s = section();
        s.add("a", "A");
        s.add("b", "B");
        s.add("c", "C");
    }

    // Must stay declared before `log`; the constructor and destructor rely on that order.
    std::unique_ptr<Window> window;
    ChangeLog log;
};

TEST_P(ListSectionShapes, AddAppendsDisplayLineThenYamlLine)
{
    add_three();
    EXPECT_EQ(display(), (std::vector<std::string> {"a", "b", "c"}));
    if (has_yaml()) {
        EXPECT_EQ(yaml(), (std::vector<std::string> {"A", "B", "C"}));
        // Three adds change two controls each. The ASSERT also keeps the i + 1 access in the loop
        // within range.
        ASSERT_EQ(log.names.size(), 6u);
        for (std::size_t i = 0; i < log.names.size(); i += 2) {
            EXPECT_EQ(log.names[i], display_name());
            EXPECT_EQ(log.names[i + 1], "列表框");
        }
    } else {
        EXPECT_TRUE(yaml().empty());
        // Without a hidden list each add reports one change, always from the display control.
        EXPECT_EQ(log.names, (std::vector<std::string>(3, display_name())));
    }
}

TEST_P(ListSectionShapes, DeleteRemovesTheSelectedIndexFromYamlFirstThenDisplay)
{
    struct Case {
        const char* name;
        int selected;
        std::vector<std::string> display;
        std::vector<std::string> yaml;
    };
    const std::vector<Case> cases = {
        {"NoSelection", -1, {"a", "b", "c"}, {"A", "B", "C"}},
        {"First", 0, {"b", "c"}, {"B", "C"}},
        {"Middle", 1, {"a", "c"}, {"A", "C"}},
        {"Last", 2, {"a", "b"}, {"A", "B"}},
    };
    // All cases share one window, so each pass clears and refills it first; the lists and the
    // selection would otherwise carry over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        section().clear();
        add_three();
        select(c.selected);
        // Drops the entries made by the refill, leaving only what the delete itself changes.
        log.names.clear();

        // The return value tells whether a line was removed, so it is false for the case with no
        // selection.
        EXPECT_EQ(section().remove_selected(), c.selected >= 0);
        EXPECT_EQ(display(), c.display);
        if (has_yaml()) {
            EXPECT_EQ(yaml(), c.yaml);
        }
        if (c.selected < 0) {
            EXPECT_TRUE(log.names.empty());
        } else if (has_yaml()) {
            // The order is the reverse of adding: the hidden line goes first, then the display
            // line. With Middle, "B" leaves the hidden list before "b" leaves the display.
            EXPECT_EQ(log.names, (std::vector<std::string> {"列表框", display_name()}));
        }
        // The removed line took the selection with it: a second delete removes nothing.
        EXPECT_EQ(section().selected(), -1);
        EXPECT_FALSE(section().remove_selected());
        EXPECT_EQ(display(), c.display);
    }
}

TEST_P(ListSectionShapes, ClearEmptiesBothAndLaterAddsStartAtIndexZero)
{
    add_three();
    // Leaves a selection in place so the test can show that clearing resets it to -1 as well as
    // removing the lines.
    select(1);
    section().clear();
    EXPECT_TRUE(display().empty());
    EXPECT_TRUE(yaml().empty());
    EXPECT_FALSE(section().has_display_items());
    EXPECT_EQ(section().selected(), -1);

    section().add("d", "D");
    EXPECT_EQ(display(), (std::vector<std::string> {"d"}));
    if (has_yaml()) {
        EXPECT_EQ(yaml(), (std::vector<std::string> {"D"}));
    }
    // Index 0 must now mean the new line in both lists; a leftover hidden line would make the
    // delete take the wrong one.
    select(0);
    EXPECT_TRUE(section().remove_selected());
    EXPECT_TRUE(display().empty());
    EXPECT_TRUE(yaml().empty());
}

// The lambda supplies the test name suffix, so the case names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ListSectionShapes,
                         ::testing::Values(ShapeCase {"ListBoxWithYamlList", Shape::ListWithYaml},
                                           ShapeCase {"ListViewWithYamlList", Shape::ViewWithYaml},
                                           ShapeCase {"ListBoxWithoutYamlList", Shape::ListAlone}),
                         [](const ::testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });

TEST(ListSectionView, AddRowFillsEveryCellOfTheRow)
{
    auto window = load_window("w.json", [](std::string_view) -> std::optional<std::string> { return section_layout; });
    ListSection section(window->list_view("展示超级列表框"), &window->list_box("列表框"));
    section.add_row({"物品", "", "DIAMOND"}, "  - DIAMOND 1 1");
    // Gives one cell for a view with three columns; a short row is accepted and its first cell is
    // filled.
    section.add_row({"经验"}, "  - exp 5 0.5");

    const auto& rows = mm::test::rows_of(window->list_view("展示超级列表框"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(window->list_view("展示超级列表框").cell(0, 0), "物品");
    EXPECT_EQ(window->list_view("展示超级列表框").cell(0, 1), "");
    EXPECT_EQ(window->list_view("展示超级列表框").cell(0, 2), "DIAMOND");
    EXPECT_EQ(window->list_view("展示超级列表框").cell(1, 0), "经验");
    EXPECT_EQ(mm::test::items_of(window->list_box("列表框")), (std::vector<std::string> {"  - DIAMOND 1 1", "  - exp 5 0.5"}));

    // Removing row 0 takes all its cells and the first hidden line, so the second row moves up to
    // index 0 in both controls.
    window->list_view("展示超级列表框").user_select(0);
    EXPECT_TRUE(section.remove_selected());
    EXPECT_EQ(window->list_view("展示超级列表框").cell(0, 0), "经验");
    EXPECT_EQ(mm::test::items_of(window->list_box("列表框")), (std::vector<std::string> {"  - exp 5 0.5"}));
}

}  // namespace

namespace {

const char* const installed_layout = R"({
  "window": {"name": "测试窗口", "title": "t", "geometry": [0, 0, 300, 200]},
  "controls": [
    {"name": "展示超级列表框", "kind": "listview", "columns": ["甲", "乙"]},
    {"name": "列表框", "kind": "list", "visible": false},
    {"name": "删除按钮", "kind": "button"},
    {"name": "清空按钮", "kind": "button"}
  ]})";

// Shared by the tests below because the callback is a plain function with no place for state. Each
// test sets it to zero before its first counted click.
int rebuilds = 0;
void count_rebuild(Window&)
{
    ++rebuilds;
}

TEST(InstalledListSection, DeleteAndClearButtonsChangeBothListsAndRebuildOnce)
{
    auto window = load_window("w.json", [](std::string_view) -> std::optional<std::string> { return installed_layout; });
    // Order of the names: display control, hidden list, delete button, clear button.
    const mm::editor::ListSectionControls controls {"展示超级列表框", "列表框", "删除按钮", "清空按钮"};
    mm::editor::install_list_section(*window, controls, count_rebuild);
    // Reaches the same controls the buttons were wired to, so lines added through this section are
    // the ones the clicks remove.
    ListSection section = mm::editor::section_of(*window, controls);
    section.add_row({"a", "1"}, "- a");
    section.add_row({"b", "2"}, "- b");
    section.add_row({"c", "3"}, "- c");
    // Reset after the setup, so the counts below come from the clicks alone.
    rebuilds = 0;

    window->button("删除按钮").user_click();  // nothing selected: nothing removed, still rebuilt
    EXPECT_EQ(window->list_box("列表框").count(), 3);
    window->list_view("展示超级列表框").user_select(1);
    window->button("删除按钮").user_click();
    EXPECT_EQ(mm::test::items_of(window->list_box("列表框")), (std::vector<std::string> {"- a", "- c"}));
    EXPECT_EQ(window->list_view("展示超级列表框").row_count(), 2);
    // Two delete clicks give two rebuilds, although the first one removed nothing.
    EXPECT_EQ(rebuilds, 2);

    window->button("清空按钮").user_click();
    EXPECT_EQ(window->list_box("列表框").count(), 0);
    EXPECT_EQ(window->list_view("展示超级列表框").row_count(), 0);
    EXPECT_EQ(rebuilds, 3);
}

const char* const shared_buttons_layout = R"({
  "window": {"name": "测试窗口", "title": "t", "geometry": [0, 0, 300, 200]},
  "controls": [
    {"name": "甲展示列表框", "kind": "list"},
    {"name": "甲列表框", "kind": "list", "visible": false},
    {"name": "乙展示列表框", "kind": "list"},
    {"name": "乙列表框", "kind": "list", "visible": false},
    {"name": "丙展示列表框", "kind": "list"},
    {"name": "共用删除按钮", "kind": "button"},
    {"name": "共用清空按钮", "kind": "button"},
    {"name": "丙删除按钮", "kind": "button"},
    {"name": "丙清空按钮", "kind": "button"}
  ]})";

// Two lists under one pair of buttons and a third on its own.
TEST(InstalledListSections, SectionsSharingAButtonActTogetherAndRebuildOnce)
{
    auto window = load_window("w.json", [](std::string_view) -> std::optional<std::string> { return shared_buttons_layout; });
    // The first two sections name the same two buttons and the third has its own, so one click has
    // to reach both of the first two and leave the third alone.
    const std::vector<mm::editor::ListSectionControls> sections = {
        {"甲展示列表框", "甲列表框", "共用删除按钮", "共用清空按钮"},
        {"乙展示列表框", "乙列表框", "共用删除按钮", "共用清空按钮"},
        {"丙展示列表框", "", "丙删除按钮", "丙清空按钮"},
    };
    mm::editor::install_list_sections(*window, sections, count_rebuild);
    for (const auto& controls : sections) {
        ListSection section = mm::editor::section_of(*window, controls);
        section.add("1", "- 1");
        section.add("2", "- 2");
    }
    // The adds above are setup and must not count.
    rebuilds = 0;

    // Each list with a selection loses its selected line; one without keeps its lines.
    window->list_box("甲展示列表框").user_select(0);
    // This selection belongs to the third list, which the shared button must not touch. It is also
    // still needed near the end, where the third list's own delete button acts on it.
    window->list_box("丙展示列表框").user_select(1);
    window->button("共用删除按钮").user_click();
    EXPECT_EQ(mm::test::items_of(window->list_box("甲展示列表框")), (std::vector<std::string> {"2"}));
    EXPECT_EQ(mm::test::items_of(window->list_box("甲列表框")), (std::vector<std::string> {"- 2"}));
    EXPECT_EQ(window->list_box("乙列表框").count(), 2);
    EXPECT_EQ(window->list_box("丙展示列表框").count(), 2);
    // The button serves two sections, yet the callback runs once per click and not once per
    // section.
    EXPECT_EQ(rebuilds, 1);

    // The first list lost its selection with its deleted line, so this click changes only the
    // second list: index 1 goes and "- 1" remains.
    window->list_box("乙展示列表框").user_select(1);
    window->button("共用删除按钮").user_click();
    EXPECT_EQ(mm::test::items_of(window->list_box("甲列表框")), (std::vector<std::string> {"- 2"}));
    EXPECT_EQ(mm::test::items_of(window->list_box("乙列表框")), (std::vector<std::string> {"- 1"}));
    EXPECT_EQ(rebuilds, 2);

    window->button("共用清空按钮").user_click();
    // Counts cannot be negative, so a sum of zero means both lists are empty.
    EXPECT_EQ(window->list_box("甲展示列表框").count() + window->list_box("甲列表框").count(), 0);
    EXPECT_EQ(window->list_box("乙展示列表框").count() + window->list_box("乙列表框").count(), 0);
    EXPECT_EQ(window->list_box("丙展示列表框").count(), 2);
    EXPECT_EQ(rebuilds, 3);

    // Acts on the selection made before the first shared click. It removes "2", which shows that
    // neither shared button disturbed the third list's lines or selection.
    window->button("丙删除按钮").user_click();
    EXPECT_EQ(mm::test::items_of(window->list_box("丙展示列表框")), (std::vector<std::string> {"1"}));
    window->button("丙清空按钮").user_click();
    EXPECT_EQ(window->list_box("丙展示列表框").count(), 0);
    // The three shared clicks plus these two give five.
    EXPECT_EQ(rebuilds, 5);
}

}  // namespace
