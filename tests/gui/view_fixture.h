/*
 * Loads a small window model from inline JSON and shows it in a WindowView on request, so that a
 * test can act on the model or on the widgets and look at the other side. A test may set up state
 * and handlers on the model first, then calls show_view, and only after that asks for widgets,
 * since the lookup goes through the view. Fault messages from the view gather in a list that is
 * turned into test failures at the end. Event counts live in a map whose entries the handlers
 * update by reference.
 */
#pragma once

// A small window of every kind of control, built from an inline layout and shown by a WindowView.

#include "gui_support.h"
#include "qt/window_view.h"
#include "ui/layout.h"

#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mm::test {

// Tests compare widgets with the numbers and texts given here, so a change to an entry can need a
// change in them. Two radio boxes share the group box and a third sits directly on the window,
// with one checked in each place, so a test can see that the two sets stay independent.
inline constexpr const char* sample_layout = R"({
  "window": {"name": "测试窗口", "title": "测试窗口标题", "geometry": [10, 20, 520, 400]},
  "controls": [
    {"name": "单行编辑框", "kind": "edit", "geometry": [8, 8, 160, 22]},
    {"name": "多行编辑框", "kind": "edit", "geometry": [8, 36, 160, 80], "multiline": true, "scroll": "vertical"},
    {"name": "组合框", "kind": "combo", "geometry": [180, 8, 100, 22], "items": ["甲", "乙", "丙"]},
    {"name": "选择框", "kind": "check", "geometry": [180, 36, 100, 18], "text": "启用"},
    {"name": "按钮", "kind": "button", "geometry": [180, 60, 80, 24], "text": "确定"},
    {"name": "必填标签", "kind": "label", "geometry": [180, 90, 80, 18], "text": "实体名", "color": "#FF0000", "bold": true, "transparent": true},
    {"name": "分组框", "kind": "group", "geometry": [290, 8, 200, 70], "text": "方式"},
    {"name": "单选框甲", "kind": "radio", "parent": "分组框", "geometry": [8, 20, 80, 18], "text": "甲", "checked": true},
    {"name": "单选框乙", "kind": "radio", "parent": "分组框", "geometry": [8, 44, 80, 18], "text": "乙"},
    {"name": "单选框外", "kind": "radio", "geometry": [290, 84, 80, 18], "text": "外", "checked": true},
    {"name": "列表框", "kind": "list", "geometry": [8, 124, 160, 80], "items": ["一", "二", "三"]},
    {"name": "超级列表框", "kind": "listview", "geometry": [180, 124, 300, 80], "columns": ["名称", "数值"], "widths": [120, 80]},
    {"name": "选择夹", "kind": "pages", "geometry": [8, 212, 480, 170], "pages": ["第一页", "第二页"]},
    {"name": "页内编辑框", "kind": "edit", "parent": "选择夹", "page": 1, "geometry": [4, 6, 200, 22]},
    {"name": "页内预览框", "kind": "edit", "parent": "选择夹", "page": 0, "geometry": [4, 6, 300, 100], "multiline": true, "scroll": "both", "mono": true},
    {"name": "隐藏按钮", "kind": "button", "parent": "选择夹", "page": 0, "geometry": [320, 6, 80, 24], "text": "隐藏", "visible": false},
    {"name": "气球提示框", "kind": "balloon", "visible": false},
    {"name": "拖放对象", "kind": "drop", "parent": "选择夹", "page": 0, "visible": false}
  ]
})";

// Text committed by an input method, the way Chinese reaches an edit box.
inline void commit_text(QWidget& widget, const QString& text)
{
    // The event carries no preedit text, only the commit. sendEvent delivers it before returning,
    // so the caller can check the model at once and the event can live on the stack.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(&widget, &event);
}

class SampleWindow : public ::testing::Test {
protected:
    SampleWindow()
        : window(ui::load_window("sample.json", inline_layouts({{"sample.json", sample_layout}})))
    {
    }

    // A test that provokes a fault on purpose must clear the list before it ends.
    void TearDown() override
    {
        for (const std::string& fault : faults)
            ADD_FAILURE() << "handler fault: " << fault;
    }

    // Builds and shows the view; a test may change the model first.
    qt_front::WindowView& show_view()
    {
        view = std::make_unique<qt_front::WindowView>(
            *window, [this](const std::string& message) { faults.push_back(message); });
        view->show();
        // The wait is an EXPECT because ASSERT macros return without a value and cannot be used in
        // a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return *view;
    }

    // Counts an event's firings on a control.
    int& count(std::string_view control, ui::Event event)
    {
        // References into a std::map stay valid when other entries are added, so the handler and
        // the caller can both keep this one.
        auto& n = counts[std::string(control) + "/" + std::to_string(static_cast<int>(event))];
        window->on(control, event, [&n] { ++n; });
        return n;
    }

    template <typename W>
    W& widget(std::string_view control)
    {
        // A null result covers a missing widget as well as one of another class. Throwing fails
        // the test with the control's name instead of letting it go on with a null reference.
        W* w = view->widget_as<W>(control);
        if (!w)
            throw std::logic_error("no widget of the expected class for " + std::string(control));
        return *w;
    }

    // Members are destroyed in reverse order: the view goes before the window it shows, and both
    // go before the counts and faults that their handlers write to.
    std::vector<std::string> faults;
    std::map<std::string, int> counts;
    std::unique_ptr<ui::Window> window;
    std::unique_ptr<qt_front::WindowView> view;
};

}  // namespace mm::test
