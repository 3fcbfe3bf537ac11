#pragma once

// A model window shown with Qt widgets: one widget per control at the layout's geometry. The model
// is the only state: model changes reach the widgets with their signals blocked, and what the user
// does on a widget becomes the model's user action, which fires the handlers.
//
// While a user action (a key, a click, a dropped file) is being handled, changes are only noted;
// once its handlers have returned, each changed widget is brought up to the model once, and only
// the part that changed: the rows or items added, removed or changed, the lines of a text that
// differ. A paint or a nested event loop (a message box) during the action gets them applied
// first. Changes made outside a user action are applied at once.
//
// A widget that cannot be seen (its control hidden, or placed wholly outside the window, as
// scratch boxes are) gets its content (text, items, rows, selection) only once it is shown; one
// outside the window never is, and takes no focus.
//
// Each control is shown by the adapter of its kind (qt/control_adapter.h), which makes its widget,
// applies the control's own changes and connects the user's actions; the view applies what every
// control shares. List views and list boxes read the rows in sight from the control
// (qt/list_adapters.h); a multi-line box whose text is large is shown by a view over the model's
// text instead of its editor (qt/edit_box_adapter.h); widget_for() names the widget showing it.

#include "qt/control_adapter.h"
#include "ui/window.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;

namespace mm::qt_front {

// Told of an exception thrown by a handler run for a user action (Qt cannot carry it further).
using FaultHandler = std::function<void(const std::string& message)>;

class WindowView final : public QWidget, public ui::WindowObserver, private AdapterHost {
    Q_OBJECT

public:
    explicit WindowView(ui::Window& window, FaultHandler on_fault = {});
    ~WindowView() override;
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    ui::Window& model() const { return m_window; }

    // The widget showing the named control; nullptr for an unknown name and for controls that have
    // no widget (balloon tips, drop targets). Every widget's objectName is its control's name.
    QWidget* widget_for(std::string_view control_name) const;
    QWidget* widget_for(ui::AnyName control) const { return widget_for(control.text); }
    template <typename W>
    W* widget_as(std::string_view control_name) const
    {
        return qobject_cast<W*>(widget_for(control_name));
    }
    template <typename W>
    W* widget_as(ui::AnyName control) const
    {
        return widget_as<W>(control.text);
    }
    // Whether the control's widget is kept showing its content (text, items, rows, selection):
    // false while the control is hidden, and for one placed wholly outside the window.
    bool mirrors_content(const ui::Control& control) const
    {
        return control.visible() && !m_out_of_sight.contains(&control);
    }
    // The page widget of a page control's page, or nullptr.
    QWidget* page_widget(std::string_view page_control, int page) const;

    // What the user's close box does besides closing the view, e.g. closing the model window.
    void set_close_request(std::function<void()> request) { m_close_request = std::move(request); }

    // The model window was closed: stop observing it and close the view. The view never touches the
    // model window afterwards.
    void close_from_model();
    bool closed_by_model() const { return m_closed_by_model; }

    void change_recorded(const ui::Control& control, const ui::Change& change) override;

    // Brings every widget with changes waiting up to its control now.
    void flush();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void build();
    QWidget* parent_widget_of(const ui::Control& control);
    ControlAdapter* adapter_of(const ui::Control& control) const;

    PendingChanges& pending_for(const ui::Control& control);
    void schedule_flush();
    void apply(ControlAdapter& adapter, PendingChanges& pending);
    void apply_pending();
    void detach();

    // Runs a user action; a handler's exception goes to the fault handler.
    void user_action(const std::function<void()>& action) override;

    // What the adapters ask of the view.
    bool mirroring() const override { return m_mirroring != 0; }
    void mirror(const std::function<void()>& write) override;
    void restore_selection(const ui::Control& control) override;
    void watch(QWidget* widget, ui::Control& control) override;
    QString tip_for(const ui::Control& control) const override;
    QObject* context() override { return this; }

    ui::DropTarget* drop_target() const;
    bool accepts_drop(const QMimeData* mime) const;
    // Handles a drag event over the window or any of its widgets; false when it is not ours.
    bool handle_drag(QEvent* event);

    ui::Window& m_window;
    FaultHandler m_on_fault;
    std::function<void()> m_close_request;
    bool m_observing = false;
    bool m_closed_by_model = false;
    // Nonzero while model state is being written into widgets.
    int m_mirroring = 0;
    // Nonzero while a user action's handlers run: changes wait for the flush.
    int m_acting = 0;
    bool m_flush_posted = false;
    std::unordered_map<const ui::Control*, PendingChanges> m_pending;
    // Controls with changes waiting, in the order of their first change.
    std::vector<const ui::Control*> m_pending_order;

    // The adapter of every control that has a widget.
    std::unordered_map<const ui::Control*, std::unique_ptr<ControlAdapter>> m_adapters;
    // Every watched widget (control widgets and their viewports) and its control.
    QHash<const QObject*, ui::Control*> m_watched;
    std::vector<const ui::BalloonTip*> m_tips;
    // Controls placed wholly outside the window.
    std::unordered_set<const ui::Control*> m_out_of_sight;
    // Controls whose widget lacks content it was not shown with.
    std::unordered_set<const ui::Control*> m_stale;
};

}  // namespace mm::qt_front
