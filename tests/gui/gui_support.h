#pragma once

// Helpers for GUI tests: inline layouts, the output folder and screenshots of windows and pages.

#include "qt/conversions.h"
#include "qt/window_view.h"
#include "ui/layout.h"

#include <QApplication>
#include <QImage>
#include <QSignalBlocker>
#include <QTabWidget>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::test {

// Layout files given by path below layouts/.
inline ui::LayoutSource inline_layouts(std::map<std::string, std::string, std::less<>> files)
{
    return [files = std::move(files)](std::string_view path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    };
}

// MM_TEST_OUTPUT, else the current folder; created when missing.
inline std::filesystem::path test_output_directory()
{
    const char* env = std::getenv("MM_TEST_OUTPUT");
    std::filesystem::path dir = (env && *env) ? std::filesystem::path(env) : std::filesystem::current_path();
    std::filesystem::create_directories(dir);
    return dir;
}

// Shows the view (offscreen in tests) and lets Qt lay it out.
inline void show_and_settle(QWidget& widget)
{
    if (!widget.isVisible())
        widget.show();
    QApplication::processEvents();
}

// Saves a picture of the whole window as <dir>/<file_name>; returns its path.
inline std::filesystem::path save_screenshot(QWidget& window, std::string_view file_name)
{
    show_and_settle(window);
    const std::filesystem::path path = test_output_directory() / std::filesystem::path(std::string(file_name));
    if (!window.grab().save(QString::fromStdString(path.string()), "PNG"))
        throw std::runtime_error("cannot save " + path.string());
    return path;
}

// Saves a picture of the window with each page of the named page control shown in turn, as
// <prefix>_<page>.png (page from 00) in the test output folder, and returns the paths. Enclosing
// page controls are turned to the pages holding it. Only the widgets change pages, so no handler
// runs; every page control shows the model's page again afterwards.
inline std::vector<std::filesystem::path> save_page_screenshots(qt_front::WindowView& view,
                                                                std::string_view page_control,
                                                                std::string_view prefix)
{
    const ui::PageControl& pages = view.model().page_control(page_control);
    auto* tabs = view.widget_as<QTabWidget>(page_control);
    if (!tabs)
        throw std::logic_error("no page widget for " + std::string(page_control));

    std::vector<std::pair<QTabWidget*, int>> shown;
    auto turn = [&shown](QTabWidget* widget, int page) {
        shown.emplace_back(widget, widget->currentIndex());
        const QSignalBlocker blocker(widget);
        widget->setCurrentIndex(page);
    };
    for (const ui::Control* c = &pages; c->parent(); c = c->parent()) {
        if (c->parent()->kind() == ui::ControlKind::PageControl)
            turn(view.widget_as<QTabWidget>(c->parent()->name()), c->page());
    }

    show_and_settle(view);
    std::vector<std::filesystem::path> saved;
    const int before = tabs->currentIndex();
    for (int page = 0; page < static_cast<int>(pages.pages().size()); ++page) {
        {
            const QSignalBlocker blocker(tabs);
            tabs->setCurrentIndex(page);
        }
        const std::string number = (page < 10 ? "0" : "") + std::to_string(page);
        saved.push_back(save_screenshot(view, std::string(prefix) + "_" + number + ".png"));
    }
    {
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(before);
    }
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const QSignalBlocker blocker(it->first);
        it->first->setCurrentIndex(it->second);
    }
    return saved;
}

}  // namespace mm::test
