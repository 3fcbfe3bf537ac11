/*
 * Checks that a control name which carries its kind in its type is refused by the wrong lookup.
 * Compile-time assertions cover the type rules, and the tests cover what only the loaded layout
 * can tell. Each test loads its own small window, whose two names must match the shared constants
 * `box` and `list`.
 */
#include "ui/control_name.h"

#include "ui/layout.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace mm::ui;

// Turns a call that does not compile into the value false, so a refused lookup can be asserted
// without breaking the build.
template <class W, class N>
concept LooksUpAsListBox = requires(W& window, N name)
{
    window.list_box(name);
};
template <class W, class N>
concept LooksUpAsEditBox = requires(W& window, N name)
{
    window.edit_box(name);
};

// The point of typed names: the wrong lookup is a compile error, the right one and plain text compile.
static_assert(!LooksUpAsListBox<Window, EditBoxName>);
static_assert(LooksUpAsEditBox<Window, EditBoxName>);
static_assert(LooksUpAsListBox<Window, std::string_view>);
static_assert(!LooksUpAsEditBox<Window, ListBoxName>);

constexpr EditBoxName box {"名字编辑框"};
constexpr ListBoxName list {"列表框"};

std::unique_ptr<Window> small_window()
{
    // The reader ignores the path and returns the layout text, so no file is needed.
    return load_window("w.json", [](std::string_view) -> std::optional<std::string> {
        return R"({"window": {"name": "窗口", "title": "t", "geometry": [0, 0, 100, 100]}, "controls": [
            {"name": "名字编辑框", "kind": "edit", "geometry": [0, 0, 50, 20]},
            {"name": "列表框", "kind": "list", "geometry": [0, 30, 50, 20]}]})";
    });
}

TEST(ControlName, TypedAndPlainLookupsFindTheSameControl)
{
    auto window = small_window();
    EXPECT_EQ(&window->edit_box(box), &window->edit_box("名字编辑框"));
    EXPECT_EQ(&window->get(list), &window->list_box(std::string_view("列表框")));
    const AnyName any = list;
    EXPECT_EQ(any.text, "列表框");
    EXPECT_EQ(any.kind, ControlKind::ListBox);
}

TEST(ControlName, ATypedNameOfAnotherKindInTheLayoutThrows)
{
    auto window = small_window();
    // The type agrees with the lookup, so this compiles; the layout says edit box, which shows
    // only at run time.
    constexpr ListBoxName wrong {"名字编辑框"};
    EXPECT_THROW(window->list_box(wrong), LayoutError);
    constexpr EditBoxName missing {"没有"};
    EXPECT_THROW(window->edit_box(missing), LayoutError);
}

TEST(ControlName, HandlersRegisterByTypedName)
{
    auto window = small_window();
    int changes = 0;
    window->on(box, Event::Changed, [&changes] { ++changes; });
    EXPECT_TRUE(window->has_handler(box, Event::Changed));
    // Setting the text from code raises Changed too, exactly once.
    window->edit_box(box).set_text("x");
    EXPECT_EQ(changes, 1);
}

}  // namespace
