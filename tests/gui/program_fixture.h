#pragma once

// The program started as app/main.cpp starts it, with the recording desktop and a temporary
// program folder: a real window manager, the Qt renderer, then the program.

#include "qt/window_renderer.h"
#include "shell/program.h"
#include "support/recording_desktop.h"
#include "support/window_fixture.h"
#include "ui/window_manager.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::test {

class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override { program.start(); }

    void TearDown() override { EXPECT_TRUE(faults.empty()) << faults.front(); }

    qt_front::WindowView& view_of(ui::Window* window)
    {
        if (!window)
            throw std::logic_error("the window has not been created");
        qt_front::WindowView* view = renderer.view_for(*window);
        if (!view)
            throw std::logic_error("the window " + window->name() + " has no view");
        return *view;
    }

    qt_front::WindowView& start_view() { return view_of(program.start_window()); }

    // The editor window's view, opened by a click on the start window's load button.
    qt_front::WindowView& open_editor_view()
    {
        start_view().widget_as<QPushButton>(shell::start_names::load_button)->click();
        return view_of(program.editor_window());
    }

    // The editor's controls that lie on the page control `pages`, in layout order, each with the
    // page of its ancestor that is a child of `pages`.
    std::vector<std::pair<const ui::Control*, int>> controls_on_pages(std::string_view pages) const
    {
        std::vector<std::pair<const ui::Control*, int>> out;
        const ui::Control& page_control = program.editor_window()->control(pages);
        for (const auto& control : program.editor_window()->controls()) {
            const ui::Control* top = control.get();
            while (top->parent() && top->parent() != &page_control)
                top = top->parent();
            if (top->parent() == &page_control)
                out.emplace_back(control.get(), top->page());
        }
        return out;
    }

    // As above, without the pages.
    std::vector<const ui::Control*> controls_in(std::string_view pages) const
    {
        std::vector<const ui::Control*> out;
        for (const auto& [control, page] : controls_on_pages(pages))
            out.push_back(control);
        return out;
    }

    // The controls on page `page` of `pages`.
    std::vector<const ui::Control*> controls_on_page(std::string_view pages, int page) const
    {
        std::vector<const ui::Control*> out;
        for (const auto& [control, on] : controls_on_pages(pages)) {
            if (on == page)
                out.push_back(control);
        }
        return out;
    }

    // Every shown control on `pages` lies inside its parent (a page offers 786 x 456) and overlaps
    // no shown sibling on the same page; controls on different pages of a nested page control are
    // never shown together.
    void expect_inside_parents_without_overlap(std::string_view pages) const
    {
        const auto controls = controls_on_pages(pages);
        ASSERT_FALSE(controls.empty());
        for (const auto& [control, page] : controls) {
            if (!control->visible())
                continue;
            const ui::Geometry& g = control->geometry();
            int width = 786;
            int height = 456;
            if (control->parent()->name() != pages) {
                width = control->parent()->geometry().width;
                height = control->parent()->geometry().height;
            }
            EXPECT_GE(g.left, 0) << control->name();
            EXPECT_GE(g.top, 0) << control->name();
            EXPECT_LE(g.left + g.width, width) << control->name();
            EXPECT_LE(g.top + g.height, height) << control->name();
            for (const auto& [other, other_page] : controls) {
                if (other == control || !other->visible() || other->parent() != control->parent() || other_page != page || other->page() != control->page())
                    continue;
                const ui::Geometry& o = other->geometry();
                const bool apart = g.left + g.width <= o.left || o.left + o.width <= g.left || g.top + g.height <= o.top || o.top + o.height <= g.top;
                EXPECT_TRUE(apart) << control->name() << " / " << other->name();
            }
        }
    }

    std::vector<std::string> faults;
    TempDir directory;
    RecordingDesktop desktop {directory.path()};
    ui::WindowManager windows;
    qt_front::WindowRenderer renderer {windows, [this](const std::string& message) { faults.push_back(message); }};
    shell::Program program {windows, desktop};
};

}  // namespace mm::test
