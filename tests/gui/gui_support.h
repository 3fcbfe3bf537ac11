#pragma once

// Helpers for GUI tests: inline layouts, the output folder, screenshots of windows and pages,
// drags and drops, and the check that captions fit their widgets.

#include "qt/conversions.h"
#include "qt/window_view.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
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

struct DropResult {
    bool entered = false;
    bool dropped = false;
};

// A drag entering the widget and dropping there, as the desktop delivers them; no drop when the
// drag was refused.
inline DropResult drag_and_drop(QWidget* target, const QMimeData& mime)
{
    const QPoint pos = target->rect().center();
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    DropResult result;
    result.entered = enter.isAccepted();
    if (!result.entered)
        return result;
    QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    result.dropped = drop.isAccepted();
    // The handler runs once the drop event is over.
    QCoreApplication::processEvents();
    return result;
}

// Drags the files over the widget and drops them there; true when both were accepted.
inline bool drop_files(QWidget& target, const std::vector<std::filesystem::path>& paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const auto& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    mime.setUrls(urls);
    const DropResult result = drag_and_drop(&target, mime);
    return result.entered && result.dropped;
}

// A caption wider than its widget would be cut off on screen: each shown control's group title,
// button text, label text or widest combo item must fit the width of its widget.
inline void expect_captions_fit(const qt_front::WindowView& view, const std::vector<const ui::Control*>& controls)
{
    for (const ui::Control* control : controls) {
        QWidget* widget = view.widget_for(control->name());
        if (!widget || !control->visible())
            continue;
        const QFontMetrics metrics(widget->font());
        int needed = 0;
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            needed = metrics.horizontalAdvance(group->title()) + 16;
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            needed = button->sizeHint().width();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            needed = metrics.horizontalAdvance(label->text());
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                needed = std::max(needed, metrics.horizontalAdvance(combo->itemText(i)) + 30);
        }
        EXPECT_LE(needed, widget->width()) << control->name();
    }
}

}  // namespace mm::test
