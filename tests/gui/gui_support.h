#pragma once

// Helpers for GUI tests: inline layouts, the output folder, screenshots of windows and pages,
// drags and drops, and the checks that captions fit their widgets and widgets their frames.

#include "qt/conversions.h"
#include "qt/editor_style.h"
#include "qt/qt_skin_library.h"
#include "qt/window_view.h"
#include "shell/skins.h"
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
#include <QPalette>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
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

// What a control's widget must stay inside, in its parent widget's coordinates: the frame of a
// group box as its style draws it, the area of a page, the window. Empty for a window-level control
// named in `beyond_window`, which the layout places past the window's edges on purpose.
inline QRect frame_for(const qt_front::WindowView& view, const ui::Control& control, QWidget& widget,
                       const std::set<std::string, std::less<>>& beyond_window)
{
    const ui::Control* parent = control.parent();
    if (!parent)
        return beyond_window.contains(control.name()) ? QRect() : view.rect();
    if (parent->kind() == ui::ControlKind::GroupBox) {
        if (auto* group = view.widget_as<QGroupBox>(parent->name()))
            return qt_front::group_box_frame(*group);
    }
    if (parent->kind() == ui::ControlKind::PageControl) {
        // Every page takes the whole page stack once it is shown.
        if (QWidget* page = view.page_widget(parent->name(), control.page()); page && page->parentWidget())
            return QRect(QPoint(0, 0), page->parentWidget()->size());
    }
    return widget.parentWidget() ? widget.parentWidget()->rect() : QRect();
}

// True when the page that holds the control (through any group boxes, shown or hidden) is on
// screen, so that its place can be measured; always for controls outside page controls.
inline bool page_on_screen(const qt_front::WindowView& view, const ui::Control& control)
{
    for (const ui::Control* c = &control; c->parent(); c = c->parent()) {
        if (c->parent()->kind() == ui::ControlKind::PageControl) {
            const QWidget* page = view.page_widget(c->parent()->name(), c->page());
            return page && page->isVisible();
        }
    }
    return true;
}

// True for a control inside a page control that the layout hides.
inline bool inside_hidden_pages(const ui::Control& control)
{
    for (const ui::Control* c = control.parent(); c; c = c->parent()) {
        if (c->kind() == ui::ControlKind::PageControl && !c->visible())
            return true;
    }
    return false;
}

// Calls `visit` once with the view as it is, then once with each page of each page control shown
// (enclosing page controls turned to the pages holding it). Only the widgets change pages, so no
// handler runs; every page control shows the model's page again afterwards.
template <typename Visit>
void for_each_page_shown(qt_front::WindowView& view, Visit visit)
{
    show_and_settle(view);
    visit();
    std::vector<std::pair<QTabWidget*, int>> before;
    for (const auto& control : view.model().controls()) {
        if (auto* tabs = control->kind() == ui::ControlKind::PageControl ? view.widget_as<QTabWidget>(control->name()) : nullptr)
            before.emplace_back(tabs, tabs->currentIndex());
    }
    auto turn = [](QTabWidget* tabs, int page) {
        const QSignalBlocker blocker(tabs);
        tabs->setCurrentIndex(page);
    };
    for (const auto& control : view.model().controls()) {
        if (control->kind() != ui::ControlKind::PageControl)
            continue;
        for (const ui::Control* c = control.get(); c->parent(); c = c->parent()) {
            if (c->parent()->kind() == ui::ControlKind::PageControl)
                turn(view.widget_as<QTabWidget>(c->parent()->name()), c->page());
        }
        auto* tabs = view.widget_as<QTabWidget>(control->name());
        for (int page = 0; page < tabs->count(); ++page) {
            turn(tabs, page);
            QApplication::processEvents();
            visit();
        }
    }
    for (const auto& [tabs, page] : before)
        turn(tabs, page);
    QApplication::processEvents();
}

// Every control of the window, shown or hidden, lies inside its frame (see frame_for) and leaves
// the letters of its group's caption free, at the sizes the widgets have on screen with each page
// shown in turn: nothing sticks out of the box that holds it.
inline void expect_inside_frames(qt_front::WindowView& view, const std::set<std::string, std::less<>>& beyond_window = {})
{
    std::set<const ui::Control*> checked;
    for_each_page_shown(view, [&] {
        for (const auto& control : view.model().controls()) {
            QWidget* widget = view.widget_for(control->name());
            if (!widget || checked.contains(control.get()) || !page_on_screen(view, *control))
                continue;
            checked.insert(control.get());
            const QRect frame = frame_for(view, *control, *widget, beyond_window);
            if (frame.isNull())
                continue;
            const QRect r = widget->geometry();
            EXPECT_TRUE(frame.contains(r)) << control->name() << ": " << r.x() << "," << r.y() << " " << r.width() << "x"
                                           << r.height() << " outside " << frame.x() << "," << frame.y() << " "
                                           << frame.width() << "x" << frame.height();
            if (const ui::Control* parent = control->parent(); parent && parent->kind() == ui::ControlKind::GroupBox) {
                const QRect letters = qt_front::group_box_caption_letters(*view.widget_as<QGroupBox>(parent->name()));
                EXPECT_FALSE(letters.intersects(r)) << control->name() << " covers the caption of " << parent->name();
            }
        }
    });
    // Each control with a widget was looked at on some page, but for the contents of page controls
    // that are never shown (lists that only hold data).
    for (const auto& control : view.model().controls()) {
        if (view.widget_for(control->name()) && !inside_hidden_pages(*control)) {
            EXPECT_TRUE(checked.contains(control.get())) << control->name() << " was never on screen";
        }
    }
}

// Applies a stored skin (row of the skin combo box; -1: none) for the life of the object, then
// puts the application's palette and style sheet back, so no skin reaches other tests.
class AppliedSkin final {
public:
    explicit AppliedSkin(int row)
    {
        if (row >= 0) {
            // As the skin button does: the stored skin handed to the skin library, which paints
            // through the Qt front end.
            std::unique_ptr<shell::SkinLoader> loader = shell::create_skin_loader(&m_painter);
            shell::load_skin_library(*loader);
            shell::attach_skin_from_memory(*loader, shell::stored_skin_data(row), "", 0, 0, 0);
        }
        QApplication::processEvents();
    }
    ~AppliedSkin()
    {
        QApplication::setPalette(m_palette);
        qApp->setStyleSheet(m_style_sheet);
        QApplication::processEvents();
    }
    AppliedSkin(const AppliedSkin&) = delete;
    AppliedSkin& operator=(const AppliedSkin&) = delete;

private:
    QPalette m_palette = QApplication::palette();
    QString m_style_sheet = qApp->styleSheet();
    qt_front::QtSkinLibrary m_painter;
};

// The rows of the skin combo box, and -1 for the look before any skin is applied.
inline constexpr int skin_rows[] = {-1, 0, 1, 2};

inline std::string skin_name(int row)
{
    return row < 0 ? std::string("NoSkin") : "Skin" + std::to_string(row);
}

}  // namespace mm::test
