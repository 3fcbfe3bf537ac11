#include "qt/window_view.h"

#include "qt/conversions.h"
#include "qt/fonts.h"

#include <QAbstractScrollArea>
#include <QSignalBlocker>
#include <QtDebug>

#include <exception>
#include <optional>
#include <string_view>

namespace mm::qt_front {

namespace {

constexpr ui::ChangeKind all_kinds[] = {
    ui::ChangeKind::Items,
    ui::ChangeKind::Rows,
    ui::ChangeKind::Text,
    ui::ChangeKind::Caption,
    ui::ChangeKind::Selection,
    ui::ChangeKind::Checked,
    ui::ChangeKind::Page,
    ui::ChangeKind::Visible,
    ui::ChangeKind::Enabled,
    ui::ChangeKind::Tip,
};

// The part of a control's rectangle that its ancestors and the window leave in sight, in window
// coordinates.
QRect area_in_sight(const ui::Control& control, const ui::Geometry& window)
{
    const ui::Geometry& g = control.geometry();
    QRect area(g.left, g.top, g.width, g.height);
    for (const ui::Control* parent = control.parent(); parent; parent = parent->parent()) {
        const ui::Geometry& pg = parent->geometry();
        area.translate(pg.left, pg.top);
        area &= QRect(pg.left, pg.top, pg.width, pg.height);
    }
    return area & QRect(0, 0, window.width, window.height);
}

constexpr std::uint32_t content_kinds = change_bit(ui::ChangeKind::Text) | change_bit(ui::ChangeKind::Items) | change_bit(ui::ChangeKind::Rows) | change_bit(ui::ChangeKind::Selection);

// Keeps one of a view's depth counters (mirroring, acting) raised for a scope.
class Raised final {
public:
    explicit Raised(int& depth)
        : m_depth(depth)
    {
        ++m_depth;
    }
    ~Raised() { --m_depth; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    int& m_depth;
};

}  // namespace

// Made without a parent, so it is a window of its own. The widgets exist before add_observer, so
// the first change finds them. The model window has to stay alive as long as the view is attached,
// because detach calls back into it.
WindowView::WindowView(ui::Window& window, FaultHandler on_fault)
    : QWidget(nullptr)
    , m_window(window)
    , m_on_fault(std::move(on_fault))
{
    build();
    m_window.add_observer(this);
    m_observing = true;
}

WindowView::~WindowView()
{
    // From here on user_action and accepts_drop turn everything away.
    detach();
    m_watched.clear();
    // Children go while this is still a whole WindowView, so signals they send on the way out find
    // the view detached instead of half destroyed.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(children);
}

ControlAdapter* WindowView::adapter_of(const ui::Control& control) const
{
    auto it = m_adapters.find(&control);
    return it == m_adapters.end() ? nullptr : it->second.get();
}

QWidget* WindowView::widget_for(std::string_view control_name) const
{
    const ui::Control* control = m_window.find(control_name);
    if (!control)
        return nullptr;
    const ControlAdapter* adapter = adapter_of(*control);
    return adapter ? adapter->widget() : nullptr;
}

QWidget* WindowView::page_widget(std::string_view page_control, int page) const
{
    const ui::Control* control = m_window.find(page_control);
    if (!control)
        return nullptr;
    const ControlAdapter* adapter = adapter_of(*control);
    return adapter ? adapter->page_widget(page) : nullptr;
}

void WindowView::close_from_model()
{
    if (m_closed_by_model)
        return;
    // Set before close(), because closeEvent reads it and would otherwise ask for the window to be
    // closed once more.
    m_closed_by_model = true;
    detach();
    close();
}

void WindowView::change_recorded(const ui::Control& control, const ui::Change& change)
{
    const ControlAdapter* adapter = adapter_of(control);
    if (!adapter)
        return;
    PendingChanges& pending = pending_for(control);
    pending.kinds |= change_bit(change.what);
    if (change.what == ui::ChangeKind::Items || change.what == ui::ChangeKind::Rows) {
        if (!pending.list)
            pending.list.emplace(adapter->shown_count());
        pending.list->add(change);
    }
    if (m_acting == 0)
        flush();
    else
        schedule_flush();
}

PendingChanges& WindowView::pending_for(const ui::Control& control)
{
    auto [it, added] = m_pending.try_emplace(&control);
    if (added)
        m_pending_order.push_back(&control);
    return it->second;
}

void WindowView::schedule_flush()
{
    // A handler may open a message box, whose event loop paints this window: the flush runs there
    // as well, before the box shows over a stale form.
    if (m_flush_posted)
        return;
    m_flush_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flush_posted = false;
            flush();
        },
        Qt::QueuedConnection);
}

void WindowView::flush()
{
    // Detached: the model window may be gone.
    if (!m_observing) {
        m_pending.clear();
        m_pending_order.clear();
        return;
    }
    apply_pending();
}

void WindowView::apply_pending()
{
    // Widgets are written with their signals blocked, so nothing here changes the model; the loop
    // still takes the lists first in case a widget's own event code does.
    while (!m_pending_order.empty()) {
        std::vector<const ui::Control*> order;
        order.swap(m_pending_order);
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (const ui::Control* control : order) {
            if (ControlAdapter* adapter = adapter_of(*control))
                apply(*adapter, pending[control]);
        }
    }
}

void WindowView::build()
{
    setObjectName(to_qstring(m_window.name()));
    setWindowTitle(to_qstring(m_window.title()));
    setFont(ui_font());
    const ui::Geometry& g = m_window.geometry();
    move(g.left, g.top);
    setFixedSize(g.width, g.height);

    bool has_drop_target = false;
    for (const auto& control : m_window.controls()) {
        if (control->kind() == ui::ControlKind::BalloonTip)
            m_tips.push_back(static_cast<const ui::BalloonTip*>(control.get()));
        if (control->kind() == ui::ControlKind::DropTarget)
            has_drop_target = true;
        std::unique_ptr<ControlAdapter> adapter = make_control_adapter(*control, *this);
        if (!adapter)
            continue;
        QWidget* widget = adapter->create(parent_widget_of(*control));
        widget->setObjectName(to_qstring(control->name()));
        const ui::Geometry& cg = control->geometry();
        widget->setGeometry(cg.left, cg.top, cg.width, cg.height);
        adapter->apply_appearance(*widget);
        if (area_in_sight(*control, g).isEmpty()) {
            m_out_of_sight.insert(control.get());
            widget->setFocusPolicy(Qt::NoFocus);
        }
        m_adapters.emplace(control.get(), std::move(adapter));
        watch(widget, *control);
    }
    setAcceptDrops(has_drop_target);

    for (const auto& control : m_window.controls()) {
        if (!m_adapters.contains(control.get()))
            continue;
        PendingChanges& pending = pending_for(*control);
        for (ui::ChangeKind what : all_kinds)
            pending.kinds |= change_bit(what);
        pending.list = ui::ListPatch::reload_all();
    }
    apply_pending();
    for (const auto& control : m_window.controls()) {
        if (ControlAdapter* adapter = adapter_of(*control))
            adapter->connect_user_actions();
    }
}

QWidget* WindowView::parent_widget_of(const ui::Control& control)
{
    const ui::Control* parent = control.parent();
    if (!parent)
        return this;
    const ControlAdapter* adapter = adapter_of(*parent);
    return adapter ? adapter->parent_for(control) : this;
}

void WindowView::apply(ControlAdapter& adapter, PendingChanges& pending)
{
    const ui::Control& control = adapter.control();
    Raised mirroring(m_mirroring);
    const QSignalBlocker blocker(adapter.widget());

    if (!mirrors_content(control)) {
        if ((pending.kinds & content_kinds) != 0 || pending.list)
            m_stale.insert(&control);
        pending.kinds &= ~content_kinds;
        pending.list.reset();
    } else if (m_stale.erase(&control) > 0) {
        pending.kinds |= content_kinds;
        pending.list = ui::ListPatch::reload_all();
    }

    adapter.apply(pending);
    // The adapter may now show the control by another widget.
    QWidget* widget = adapter.widget();
    if (pending.has(ui::ChangeKind::Visible))
        widget->setVisible(control.visible());
    if (pending.has(ui::ChangeKind::Enabled))
        widget->setEnabled(control.enabled());
    if (pending.has(ui::ChangeKind::Tip))
        widget->setToolTip(tip_for(control));
}

QString WindowView::tip_for(const ui::Control& control) const
{
    for (const ui::BalloonTip* tips : m_tips) {
        if (std::optional<std::string> tip = tips->tip_for(control.name()))
            return tip_rich_text(*tip);
    }
    return {};
}

void WindowView::mirror(const std::function<void()>& write)
{
    Raised mirroring(m_mirroring);
    write();
}

void WindowView::restore_selection(const ui::Control& control)
{
    pending_for(control).kinds |= change_bit(ui::ChangeKind::Selection);
    flush();
}

void WindowView::watch(QWidget* widget, ui::Control& control)
{
    widget->installEventFilter(this);
    m_watched.insert(widget, &control);
    // Scroll areas take drags on their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(this);
        m_watched.insert(area->viewport(), &control);
    }
}

void WindowView::detach()
{
    m_pending.clear();
    m_pending_order.clear();
    if (!m_observing)
        return;
    m_window.remove_observer(this);
    m_observing = false;
    // The widgets that read the model's controls on demand stop reading them.
    for (const auto& [control, adapter] : m_adapters)
        adapter->detach();
}

void WindowView::user_action(const std::function<void()>& action)
{
    if (!m_observing)
        return;
    {
        Raised acting(m_acting);
        try {
            action();
        } catch (const std::exception& e) {
            if (m_on_fault)
                m_on_fault(e.what());
            else
                qCritical("%s", e.what());
        }
    }
    // The action's handlers have returned: its changes reach the widgets, each once.
    if (m_acting == 0)
        flush();
}

}  // namespace mm::qt_front
