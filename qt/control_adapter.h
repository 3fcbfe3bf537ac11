#pragma once

// How a WindowView shows one kind of control: an adapter makes the control's widget, brings it up
// to the model's changes and turns what the user does on it into the control's user actions. The
// view keeps what every control shares: building, the queue of changes and its flush, visibility,
// the enabled state and tips, hover, drag and drop, and where a handler's fault goes.

#include "ui/controls.h"
#include "ui/list_patch.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

namespace mm::qt_front {

constexpr std::uint32_t change_bit(ui::ChangeKind what)
{
    return 1U << static_cast<unsigned>(what);
}

// Changes noted for one control since the last flush.
struct PendingChanges {
    std::uint32_t kinds = 0;  // one change_bit per ui::ChangeKind
    std::optional<ui::ListPatch> list;

    bool has(ui::ChangeKind what) const { return (kinds & change_bit(what)) != 0; }
};

// What the adapters ask of the view that holds them.
class AdapterHost {
public:
    // True while the view writes model state into widgets: what widgets signal then is not the user's.
    virtual bool mirroring() const = 0;
    // Runs `write` as such a write.
    virtual void mirror(const std::function<void()>& write) = 0;
    // Runs a user action on the model; a handler's exception goes to the view's fault handler.
    virtual void user_action(const std::function<void()>& action) = 0;
    // Shows the control's selection from the model again at once (the user emptied a
    // single-choice list).
    virtual void restore_selection(const ui::Control& control) = 0;
    // Watches another widget of the control for hovers and drags.
    virtual void watch(QWidget* widget, ui::Control& control) = 0;
    // The control's hover tip as the widgets show it; empty for none.
    virtual QString tip_for(const ui::Control& control) const = 0;
    // What the adapters' connections are made in: they end with the view.
    virtual QObject* context() = 0;

protected:
    AdapterHost() = default;
    ~AdapterHost() = default;
    AdapterHost(const AdapterHost&) = default;
    AdapterHost& operator=(const AdapterHost&) = default;
};

class ControlAdapter {
public:
    ControlAdapter(ui::Control& control, AdapterHost& host)
        : m_control(control)
        , m_host(host)
    {
    }
    virtual ~ControlAdapter() = default;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;

    ui::Control& control() const { return m_control; }
    // The widget showing the control now; an adapter may show it by another widget later.
    QWidget* widget() const { return m_widget; }

    // Makes the control's widget as a child of `parent`; it becomes widget().
    virtual QWidget* create(QWidget* parent) = 0;
    // The layout's font and text colour, once the widget is placed.
    virtual void apply_appearance(QWidget& widget);
    // Brings the widget up to the control's changes of its own kind: items, rows, selection, text,
    // caption, check state, page. Called with the widget's signals blocked, while mirroring.
    virtual void apply(const PendingChanges& changes) = 0;
    // Makes what the user does on the widget the control's user actions.
    virtual void connect_user_actions() = 0;
    // How many items or rows the widget shows; 0 for controls without a list.
    virtual int shown_count() const { return 0; }
    // The widget a child control's widget goes into.
    virtual QWidget* parent_for(const ui::Control& child) const;
    // A page's widget, for page controls; nullptr otherwise or out of range.
    virtual QWidget* page_widget(int page) const;
    // The view stops observing the model: nothing reads the control from now on.
    virtual void detach() { }

protected:
    AdapterHost& host() const { return m_host; }
    void set_widget(QWidget* widget) { m_widget = widget; }
    // The layout's font (monospace, bold) on the widget.
    void apply_font(QWidget& widget) const;
    // The layout's text colour, when it names one.
    std::optional<QColor> text_color() const;

private:
    ui::Control& m_control;
    AdapterHost& m_host;
    QWidget* m_widget = nullptr;
};

// The adapter for the control's kind; nullptr for kinds without a widget (balloon tips, drop
// targets).
std::unique_ptr<ControlAdapter> make_control_adapter(ui::Control& control, AdapterHost& host);

}  // namespace mm::qt_front
