/*
 * Loads windows from JSON layouts held in memory and checks the start state, which writes and user
 * actions fire handlers, and how selections, groups and out-of-range indices behave. The fixture
 * builds a new window from one shared layout for each of its tests and counts handler calls by
 * control and event. Later tests feed broken layouts to the loader and expect errors that name the
 * culprit. The last ones load the stored windows and follow a window through creation, opening and
 * closing by its manager.
 */
#include "ui/layout.h"
#include "ui/window_manager.h"

#include "support/recording_desktop.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace mm::ui;

// A small window with one control of every kind that fires events.
const char* const test_layout = R"({
  "window": {"name": "测试窗口", "title": "t", "geometry": [0, 0, 300, 200]},
  "controls": [
    {"name": "编辑框", "kind": "edit"},
    {"name": "多行编辑框", "kind": "edit", "multiline": true, "text": "a\r\nb"},
    {"name": "组合框", "kind": "combo", "items": ["一", "二", "三"]},
    {"name": "空组合框", "kind": "combo"},
    {"name": "列表框", "kind": "list", "items": ["x", "y"]},
    {"name": "选择框", "kind": "check", "text": "关"},
    {"name": "分组框", "kind": "group", "text": "组"},
    {"name": "单选框甲", "kind": "radio", "parent": "分组框", "text": "甲", "checked": true},
    {"name": "单选框乙", "kind": "radio", "parent": "分组框", "text": "乙"},
    {"name": "单选框丙", "kind": "radio", "text": "丙", "checked": true},
    {"name": "选择夹", "kind": "pages", "pages": ["零", "一"]},
    {"name": "页上按钮", "kind": "button", "parent": "选择夹", "page": 1, "text": "按"},
    {"name": "超级列表框", "kind": "listview", "columns": ["甲", "乙"]},
    {"name": "气球", "kind": "balloon", "visible": false},
    {"name": "拖放", "kind": "drop", "visible": false}
  ]})";

LayoutSource inline_source(std::map<std::string, std::string> files)
{
    // The map is captured by copy, so the source keeps working after the caller's temporary map is
    // gone. An unknown path gives an empty optional, which load_window turns into a LayoutError.
    return [files](std::string_view path) -> std::optional<std::string> {
        // The key is made into a string because this map's comparison does not take a string_view.
        auto it = files.find(std::string(path));
        if (it == files.end())
            return std::nullopt;
        return it->second;
    };
}

// Each test gets its own window and an empty count, so nothing that one test writes reaches the
// next.
class WindowEvents : public ::testing::Test {
protected:
    WindowEvents()
        : window(load_window("w.json", inline_source({{"w.json", test_layout}})))
    {
    }

    // Counts the calls of a handler on (control, event).
    void count(const std::string& control, Event event)
    {
        // The key joins the control's name and the event's number with a slash. A window takes one
        // handler for each control and event and throws on a second, so a test may count a given
        // pair once.
        window->on(control, event, [this, control, event] { ++calls[control + "/" + std::to_string(int(event))]; });
    }
    int calls_of(const std::string& control, Event event)
    {
        // Reading a pair that has not fired adds it to the map with 0. A test that checks
        // calls.size() must therefore not ask for such a pair first.
        return calls[control + "/" + std::to_string(int(event))];
    }

    std::unique_ptr<Window> window;
    std::map<std::string, int> calls;
};

TEST_F(WindowEvents, LayoutGivesStartState)
{
    EXPECT_EQ(window->title(), "t");
    EXPECT_EQ(window->edit_box("多行编辑框").text(), "a\r\nb");
    EXPECT_TRUE(window->edit_box("多行编辑框").multi_line());
    // A combo box with items starts on its first one and an empty one at -1, while a list box
    // starts at -1 even though it has items.
    EXPECT_EQ(window->combo_box("组合框").selected(), 0);
    EXPECT_EQ(window->combo_box("空组合框").selected(), -1);
    EXPECT_EQ(window->list_box("列表框").selected(), -1);
    EXPECT_EQ(window->check_box("选择框").caption(), "关");
    EXPECT_TRUE(window->radio_box("单选框甲").checked());
    EXPECT_FALSE(window->radio_box("单选框乙").checked());
    // Compares addresses: the parent must be the very control that the window returns under that
    // name.
    EXPECT_EQ(window->button("页上按钮").parent(), &window->control("选择夹"));
    EXPECT_EQ(window->button("页上按钮").page(), 1);
    EXPECT_FALSE(window->control("气球").visible());
    EXPECT_EQ(window->list_view("超级列表框").columns().size(), 2u);
}

TEST_F(WindowEvents, WritingAnEditBoxFiresOnceEvenWhenUnchanged)
{
    count("编辑框", Event::Changed);
    window->edit_box("编辑框").set_text("abc");
    EXPECT_EQ(calls_of("编辑框", Event::Changed), 1);
    // The same text again still counts as a change, unlike a page control, which stays silent when
    // its current page is written again.
    window->edit_box("编辑框").set_text("abc");
    EXPECT_EQ(calls_of("编辑框", Event::Changed), 2);
    window->edit_box("编辑框").append("d");
    EXPECT_EQ(calls_of("编辑框", Event::Changed), 3);
    EXPECT_EQ(window->edit_box("编辑框").text(), "abcd");
    window->edit_box("编辑框").user_type("typed");
    EXPECT_EQ(calls_of("编辑框", Event::Changed), 4);
}

// A one-line box loses every CR and LF, however the text comes in; a multi-line box keeps them.
TEST_F(WindowEvents, AShortTextWrittenOverAWholeFileKeepsNoneOfItsMemory)
{
    for (const char* name : {"编辑框", "多行编辑框"}) {
        EditBox& box = window->edit_box(name);
        // 1 << 20 is a text of 1 MiB. Assigning a short text to a std::string commonly keeps the
        // old capacity, so the box has to do more than assign to pass the check below.
        box.set_text(std::string(1 << 20, 'x'));
        box.set_text("");
        EXPECT_LT(box.text().capacity(), 1000u) << name;
    }
}

TEST_F(WindowEvents, OneLineBoxesNeverHoldLineBreaks)
{
    // A way for text to come into a box. The lambdas capture nothing and so convert to plain
    // function pointers.
    struct Entry {
        const char* name;
        void (*enter)(EditBox& box, const std::string& text);
    };
    const std::vector<Entry> entries = {
        {"Typed", [](EditBox& box, const std::string& text) { box.user_type(text); }},
        {"Written", [](EditBox& box, const std::string& text) { box.set_text(text); }},
        {"Appended", [](EditBox& box, const std::string& text) { box.set_text("<"); box.append(text); }},
    };
    // Holds a CR LF pair, a single LF and a single CR. The one-line box drops all four bytes and
    // puts nothing in their place, so "x\ry" becomes "xy".
    const std::string pasted = "sp1\r\n/mm mobs killall\nx\ry";
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        // The name is made into a string because comparing two const char pointers would compare
        // addresses.
        const std::string prefix = std::string(entry.name) == "Appended" ? "<" : "";
        entry.enter(window->edit_box("编辑框"), pasted);
        EXPECT_EQ(window->edit_box("编辑框").text(), prefix + "sp1/mm mobs killallxy");
        entry.enter(window->edit_box("多行编辑框"), pasted);
        EXPECT_EQ(window->edit_box("多行编辑框").text(), prefix + pasted);
    }
}

TEST(InputBox, AnswerLosesItsLineBreaks)
{
    mm::test::RecordingDesktop desktop;
    // Answers come back in the order they were queued. The line breaks go, but the two spaces
    // after the first one stay.
    desktop.queue_answer("cond1\r\n  - evil\n");
    // An empty optional stands for no answer and must come through as such, not as an empty text.
    desktop.queue_answer(std::nullopt);
    EXPECT_EQ(desktop.ask_text("条件", ""), "cond1  - evil");
    EXPECT_EQ(desktop.ask_text("条件", ""), std::nullopt);
}

TEST_F(WindowEvents, PageWriteFiresOnlyWhenThePageChanges)
{
    count("选择夹", Event::PageChanged);
    auto& pages = window->page_control("选择夹");
    // Page 0 is already the current one, so this write is silent.
    pages.set_current(0);
    EXPECT_EQ(calls_of("选择夹", Event::PageChanged), 0);
    pages.set_current(1);
    EXPECT_EQ(calls_of("选择夹", Event::PageChanged), 1);
    pages.set_current(1);
    // The control has two pages, so 7 is out of range: the write is ignored, not clamped, and page
    // 1 stays current.
    pages.set_current(7);
    EXPECT_EQ(calls_of("选择夹", Event::PageChanged), 1);
    EXPECT_EQ(pages.current(), 1);
    pages.user_choose(0);
    EXPECT_EQ(calls_of("选择夹", Event::PageChanged), 2);
}

// The counterpart of the edit box and page tests: for these controls a write from code changes the
// state without running a handler, so code can set them without setting off its own reactions.
TEST_F(WindowEvents, SelectionCheckAndVisibilityWritesFireNothing)
{
    count("组合框", Event::Selected);
    count("列表框", Event::Selected);
    count("选择框", Event::Clicked);
    count("单选框乙", Event::Clicked);
    window->combo_box("组合框").set_selected(2);
    window->list_box("列表框").set_selected(1);
    window->check_box("选择框").set_checked(true);
    window->radio_box("单选框乙").set_checked(true);
    window->control("编辑框").set_visible(false);
    window->control("选择框").set_caption("开");
    // The map gets an entry when a counted handler runs, so it is expected to be empty here;
    // entries of 0 would pass as well.
    EXPECT_TRUE(calls.empty() || std::all_of(calls.begin(), calls.end(), [](auto& kv) { return kv.second == 0; }));
    EXPECT_EQ(window->combo_box("组合框").selected(), 2);
    EXPECT_FALSE(window->control("编辑框").visible());
}

TEST_F(WindowEvents, UserActionsFireTheirHandlers)
{
    count("组合框", Event::Selected);
    count("列表框", Event::Selected);
    count("选择框", Event::Clicked);
    count("单选框乙", Event::Clicked);
    count("页上按钮", Event::Clicked);
    count("编辑框", Event::Hovered);
    window->combo_box("组合框").user_choose(1);
    window->list_box("列表框").user_select(0);
    window->check_box("选择框").user_click();
    window->radio_box("单选框乙").user_click();
    window->button("页上按钮").user_click();
    window->control("编辑框").user_hover();
    for (const auto& [key, n] : calls)
        EXPECT_EQ(n, 1) << key;
    // The loop above sees just the handlers that ran. The count of six also catches one that did
    // not run at all.
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_EQ(window->combo_box("组合框").selected(), 1);
    EXPECT_TRUE(window->check_box("选择框").checked());
    // A second click takes the check away again. It comes after the counts were checked, since it
    // fires the handler once more.
    window->check_box("选择框").user_click();
    EXPECT_FALSE(window->check_box("选择框").checked());
}

TEST_F(WindowEvents, RadioBoxesOfOneParentFormAGroup)
{
    auto& a = window->radio_box("单选框甲");
    auto& b = window->radio_box("单选框乙");
    auto& other = window->radio_box("单选框丙");
    // 甲 and 乙 share the parent 分组框, so checking 乙 clears 甲. 丙 has no parent and keeps its check.
    b.user_click();
    EXPECT_FALSE(a.checked());
    EXPECT_TRUE(b.checked());
    EXPECT_TRUE(other.checked()) << "a radio box of another parent is another group";
    // A write from code keeps the group to one checked box just as a click does, though it fires
    // no handler.
    a.set_checked(true);
    EXPECT_TRUE(a.checked());
    EXPECT_FALSE(b.checked());
}

TEST_F(WindowEvents, ListRemovalKeepsSelectionOnItsItem)
{
    auto& list = window->list_box("列表框");
    list.add_item("z");
    list.set_selected(2);
    // The items are x, y, z with z selected at 2. Removing x moves z to index 1, and the selection
    // moves with it.
    list.remove_item(0);
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(list.item(1), "z");
    // The selected item itself goes now, so nothing is selected; the selection does not pass to a
    // neighbour.
    list.remove_item(1);
    EXPECT_EQ(list.selected(), -1);
    // An index past the end removes nothing, and reading one gives an empty text.
    list.remove_item(5);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(9), "");
}

TEST_F(WindowEvents, ListViewRowsAndCells)
{
    auto& view = window->list_view("超级列表框");
    int row = view.insert_row("a");
    view.set_cell(row, 1, "b");
    // The view has two columns and one row, so column 5 here and row 9 below do not exist. Both
    // writes are dropped without an error, and reading such a cell gives an empty text.
    view.set_cell(row, 5, "ignored");
    view.set_cell(9, 0, "ignored");
    EXPECT_EQ(view.cell(0, 0), "a");
    EXPECT_EQ(view.cell(0, 1), "b");
    EXPECT_EQ(view.cell(0, 5), "");
    view.insert_row("c");
    view.set_selected(1);
    // Row 1 was selected and is now row 0, so the selection follows its row as in the list box.
    view.remove_row(0);
    EXPECT_EQ(view.selected(), 0);
    view.clear();
    EXPECT_EQ(view.row_count(), 0);
    EXPECT_EQ(view.selected(), -1);
}

TEST_F(WindowEvents, TipsAttachAndReplace)
{
    auto& tips = window->balloon_tip("气球");
    EXPECT_FALSE(tips.tip_for("编辑框"));
    tips.attach(window->control("编辑框"), "一");
    // The second attach takes the place of the first, so a control has one tip at a time.
    tips.attach(window->control("编辑框"), "二");
    EXPECT_EQ(tips.tip_for("编辑框"), "二");
}

TEST_F(WindowEvents, DropsArriveOnlyWhenRegistered)
{
    std::vector<std::string> dropped;
    window->on_files_dropped("拖放", [&](const std::string& paths) { dropped.push_back(paths); });
    auto& target = window->drop_target("拖放");
    // The handler is set, but the target is not registered yet, so this drop is lost. It is not
    // kept for later either: after the registration one drop has arrived, not two.
    target.user_drop("/a");
    EXPECT_TRUE(dropped.empty());
    target.register_window();
    target.user_drop("/a\r\n/b\r\n");
    ASSERT_EQ(dropped.size(), 1u);
    // All paths of a drop come in one string, each closed by CR LF, and the handler has to split
    // it.
    EXPECT_EQ(dropped[0], "/a\r\n/b\r\n");
}

TEST_F(WindowEvents, TypedLookupsFailLoudlyWithTheName)
{
    try {
        window->edit_box("不存在");
        // Reached when the lookup returned instead of throwing.
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find("不存在"), std::string::npos);
    }
    try {
        window->edit_box("组合框");
        FAIL();
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find("组合框"), std::string::npos);
        // The control exists but is of another kind, so the message has to give its real kind
        // besides its name.
        EXPECT_NE(std::string(e.what()).find("combo"), std::string::npos);
    }
    EXPECT_THROW(window->on("不存在", Event::Clicked, [] {}), LayoutError);
    window->on("页上按钮", Event::Clicked, [] {});
    // A second handler for the same control and event is refused; it does not replace the first.
    EXPECT_THROW(window->on("页上按钮", Event::Clicked, [] {}), LayoutError);
}

// Keeps one entry for each change, made of the control's name and the number of the change kind,
// in the order they arrive.
class Observer final : public WindowObserver {
public:
    void control_changed(const Control& control, ChangeKind what) override
    {
        seen.push_back(control.name() + ":" + std::to_string(int(what)));
    }
    std::vector<std::string> seen;
};

TEST_F(WindowEvents, ObserverHearsEveryChangeBeforeTheHandlerRuns)
{
    Observer observer;
    window->add_observer(&observer);
    std::size_t seen_when_handler_ran = 0;
    // Notes how many changes the observer had seen when the handler ran. The value 1 shows that it
    // was told of this change first; 0 would mean the handler came before it.
    window->on("编辑框", Event::Changed, [&] { seen_when_handler_ran = observer.seen.size(); });
    window->edit_box("编辑框").set_text("x");
    // This write fires no handler, as shown above, yet the observer hears of it.
    window->combo_box("组合框").set_selected(1);
    ASSERT_EQ(observer.seen.size(), 2u);
    EXPECT_EQ(seen_when_handler_ran, 1u);
    EXPECT_EQ(observer.seen[0], "编辑框:" + std::to_string(int(ChangeKind::Text)));
    // The window was given a bare pointer to a local object, so it is taken out before that object
    // goes; the write after it must leave the count at 2.
    window->remove_observer(&observer);
    window->edit_box("编辑框").set_text("y");
    EXPECT_EQ(observer.seen.size(), 2u);
}

// `controls` is JSON text for the inside of the controls array, and `must_mention` is a piece that
// the error message has to contain.
struct BadLayout {
    const char* name;
    std::string controls;
    std::string must_mention;
};

class LayoutFaults : public ::testing::TestWithParam<BadLayout> { };

TEST_P(LayoutFaults, FailLoudlyNamingTheControl)
{
    const std::string layout = R"({"window": {"name": "w", "geometry": [0, 0, 10, 10]}, "controls": [)" + GetParam().controls + "]}";
    try {
        // part.json includes itself, which is what the IncludeLoop case runs into; the other cases
        // do not refer to it. MissingInclude asks for a file that this source does not have.
        load_window("w.json", inline_source({{"w.json", layout}, {"part.json", R"({"controls": [{"include": "part.json"}]})"}}));
        FAIL() << "no error";
    } catch (const LayoutError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().must_mention), std::string::npos) << e.what();
    }
}

// A child of a page control must name its page, and pages count from 0, so with the one page "a"
// the value 1 is already out of range. When a parent cannot hold controls, the message has to name
// the child that asked for it. The last argument makes the case name the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutFaults,
                         ::testing::Values(
                             BadLayout {"UnknownKind", R"({"name": "甲", "kind": "slider"})", "甲"},
                             BadLayout {"UnknownParent", R"({"name": "乙", "kind": "edit", "parent": "无此组"})", "无此组"},
                             BadLayout {"ParentHoldsNoControls", R"({"name": "钮", "kind": "button"}, {"name": "丙", "kind": "edit", "parent": "钮"})", "丙"},
                             BadLayout {"PageMissing", R"({"name": "夹", "kind": "pages", "pages": ["a"]}, {"name": "丁", "kind": "edit", "parent": "夹"})", "丁"},
                             BadLayout {"PageOutOfRange", R"({"name": "夹", "kind": "pages", "pages": ["a"]}, {"name": "戊", "kind": "edit", "parent": "夹", "page": 1})", "戊"},
                             BadLayout {"DuplicateName", R"({"name": "己", "kind": "edit"}, {"name": "己", "kind": "label"})", "己"},
                             BadLayout {"NoName", R"({"kind": "edit"})", "no name"},
                             BadLayout {"BadGeometry", R"({"name": "庚", "kind": "edit", "geometry": [1, 2]})", "庚"},
                             BadLayout {"WrongValueType", R"({"name": "辛", "kind": "combo", "items": "not a list"})", "辛"},
                             BadLayout {"MissingInclude", R"({"include": "none.json"})", "none.json"},
                             BadLayout {"IncludeLoop", R"({"include": "part.json"})", "loop"},
                             BadLayout {"UnknownScroll", R"({"name": "壬", "kind": "edit", "scroll": "diagonal"})", "壬"}),
                         [](const ::testing::TestParamInfo<BadLayout>& param_info) { return std::string(param_info.param.name); });

TEST(LayoutSource, MissingFileAndBadJsonFail)
{
    // A file that is not there and a text that is not JSON end in the same error type, so a caller
    // can catch one.
    EXPECT_THROW(load_window("none.json", inline_source({})), LayoutError);
    EXPECT_THROW(load_window("w.json", inline_source({{"w.json", "{ not json"}})), LayoutError);
}

TEST(LayoutSource, IncludesAddControlsInPlace)
{
    // The included control names a parent from the outer file, so the controls of both files must
    // share one set of names, with the group in place before the include is read.
    auto window = load_window("w.json",
                              inline_source({{"w.json", R"({"window": {"name": "w"}, "controls": [{"name": "组", "kind": "group"}, {"include": "p.json"}]})"},
                                             {"p.json", R"({"controls": [{"name": "框", "kind": "edit", "parent": "组"}]})"}}));
    EXPECT_EQ(window->edit_box("框").parent(), &window->control("组"));
}

TEST(StoredLayouts, BothWindowsLoad)
{
    // No source is passed, so these loads go through the default one and fail if a stored layout
    // breaks any of the loader's rules.
    EXPECT_NO_THROW(load_window("start_window.json"));
    EXPECT_NO_THROW(load_window("editor_window.json"));
}

// Writes opening and closing into one list, so a test can check their order as well as their
// number.
class Listener final : public WindowManagerListener {
public:
    void window_opened(Window& w) override { events.push_back("open " + w.name()); }
    void window_closed(Window& w) override { events.push_back("close " + w.name()); }
    std::vector<std::string> events;
};

TEST(WindowManager, CreatedHandlerRunsBeforeTheWindowOpens)
{
    WindowManager manager(inline_source({{"w.json", test_layout}}));
    Listener listener;
    manager.set_listener(&listener);
    Window& w = manager.create("w.json");
    // Starts as true, so that the false expected below also proves that the handler ran.
    bool open_during_created = true;
    w.on_created([&] { open_during_created = manager.is_open(w); });
    // The window exists since create, but its created handler runs in here, before the window
    // counts as open.
    manager.open(w);
    EXPECT_FALSE(open_during_created);
    EXPECT_TRUE(manager.is_open(w));
    EXPECT_EQ(manager.window_with("编辑框"), &w);
    manager.close(w);
    // Closing a closed window does nothing: the listener's list below holds a single close.
    manager.close(w);
    // The lookup by control name covers open windows, so it finds nothing after the close.
    EXPECT_EQ(manager.window_with("编辑框"), nullptr);
    EXPECT_EQ(listener.events, (std::vector<std::string> {"open 测试窗口", "close 测试窗口"}));
}

}  // namespace
