#include "ui/window.h"

#include <algorithm>
#include <array>

namespace mm::ui {

namespace {

// Used for the text of the duplicate handler error.
std::string event_name(Event event)
{
    switch (event) {
    case Event::Changed: return "changed";
    case Event::Selected: return "selected";
    case Event::Clicked: return "clicked";
    case Event::PageChanged: return "page changed";
    case Event::Hovered: return "hovered";
    case Event::FilesDropped: return "files dropped";
    case Event::Created: return "created";
    }
    return "?";
}

}  // namespace

Window::Window(std::string name, std::string title, Geometry geometry)
    : m_name(std::move(name))
    , m_title(std::move(title))
    , m_geometry(geometry)
{
}

Window::~Window() = default;

// Gives nullptr for an unknown name, where control() throws. The window keeps ownership of the
// result.
Control* Window::find(std::string_view name) const
{
    auto it = m_by_name.find(name);
    return it == m_by_name.end() ? nullptr : it->second;
}

Control& Window::control(std::string_view name) const
{
    Control* c = find(name);
    if (!c)
        throw LayoutError("window " + m_name + " has no control " + std::string(name));
    return *c;
}

void Window::throw_wrong_kind(const Control& c, ControlKind expected) const
{
    throw LayoutError("control " + c.name() + " of window " + m_name + " is a " + std::string(kind_name(c.kind())) + ", not a " + std::string(kind_name(expected)));
}

EditBox& Window::edit_box(std::string_view name) const
{
    return typed<EditBox>(name, ControlKind::EditBox);
}
Label& Window::label(std::string_view name) const
{
    return typed<Label>(name, ControlKind::Label);
}
GroupBox& Window::group_box(std::string_view name) const
{
    return typed<GroupBox>(name, ControlKind::GroupBox);
}
Button& Window::button(std::string_view name) const
{
    return typed<Button>(name, ControlKind::Button);
}
CheckBox& Window::check_box(std::string_view name) const
{
    return typed<CheckBox>(name, ControlKind::CheckBox);
}
RadioBox& Window::radio_box(std::string_view name) const
{
    return typed<RadioBox>(name, ControlKind::RadioBox);
}
ComboBox& Window::combo_box(std::string_view name) const
{
    return typed<ComboBox>(name, ControlKind::ComboBox);
}
ListBox& Window::list_box(std::string_view name) const
{
    return typed<ListBox>(name, ControlKind::ListBox);
}
ListView& Window::list_view(std::string_view name) const
{
    return typed<ListView>(name, ControlKind::ListView);
}
PageControl& Window::page_control(std::string_view name) const
{
    return typed<PageControl>(name, ControlKind::PageControl);
}
BalloonTip& Window::balloon_tip(std::string_view name) const
{
    return typed<BalloonTip>(name, ControlKind::BalloonTip);
}
DropTarget& Window::drop_target(std::string_view name) const
{
    return typed<DropTarget>(name, ControlKind::DropTarget);
}

void Window::on(std::string_view control_name, Event event, Handler handler)
{
    // Called only for its exception: a misspelled name fails at registration instead of leaving a
    // handler that never runs.
    control(control_name);
    auto key = std::make_pair(std::string(control_name), event);
    // Checked by hand because emplace would silently keep the old handler and drop the new one.
    if (m_handlers.contains(key))
        throw LayoutError("control " + key.first + " already has a " + event_name(event) + " handler");
    m_handlers.emplace(std::move(key), std::move(handler));
}

void Window::on_files_dropped(std::string_view control_name, DropHandler handler)
{
    // Throws unless the name belongs to a drop target.
    drop_target(control_name);
    std::string key(control_name);
    if (m_drop_handlers.contains(key))
        throw LayoutError("control " + key + " already has a files dropped handler");
    m_drop_handlers.emplace(std::move(key), std::move(handler));
}

void Window::on_created(Handler handler)
{
    if (m_created)
        throw LayoutError("window " + m_name + " already has a created handler");
    m_created = std::move(handler);
}

bool Window::has_handler(std::string_view control_name, Event event) const
{
    // Drop handlers take an argument and so live in a map of their own.
    if (event == Event::FilesDropped)
        return m_drop_handlers.find(control_name) != m_drop_handlers.end();
    return m_handlers.contains(std::make_pair(std::string(control_name), event));
}

// Does nothing without a handler. The handler is kept, so a second call runs it again.
void Window::run_created()
{
    if (m_created)
        m_created();
}

// Observers are held as plain pointers and must be removed before they are destroyed. One added
// twice is told twice.
void Window::add_observer(WindowObserver* observer)
{
    m_observers.push_back(observer);
}

void Window::remove_observer(WindowObserver* observer)
{
    // Removes every entry of this observer; an unknown one changes nothing.
    std::erase(m_observers, observer);
}

Control& Window::add(std::unique_ptr<Control> control)
{
    const std::string& name = control->name();
    if (m_by_name.contains(name))
        throw LayoutError("window " + m_name + " names the control " + name + " twice");
    // Taken before the move below empties the pointer. The control itself stays at its address, so
    // the index entry remains valid as m_controls grows.
    Control& ref = *control;
    m_by_name.emplace(name, &ref);
    m_controls.push_back(std::move(control));
    return ref;
}

void Window::notify(const Control& control, const Change& change)
{
    // Copy: an observer may detach itself while it is told. A few observers (the usual case) are
    // copied without allocating, since a file read makes a change per line.
    constexpr std::size_t few = 4;
    if (m_observers.size() <= few) {
        std::array<WindowObserver*, few> observers {};
        std::copy(m_observers.begin(), m_observers.end(), observers.begin());
        const std::size_t count = m_observers.size();
        for (std::size_t i = 0; i < count; ++i)
            observers[i]->change_recorded(control, change);
        return;
    }
    const auto observers = m_observers;
    for (WindowObserver* observer : observers)
        observer->change_recorded(control, change);
}

void Window::fire(const Control& control, Event event)
{
    auto it = m_handlers.find(std::make_pair(control.name(), event));
    if (it == m_handlers.end())
        return;
    // Copy: a handler may register or replace handlers while it runs.
    Handler handler = it->second;
    handler();
}

void Window::fire_drop(const Control& control, const std::string& paths)
{
    auto it = m_drop_handlers.find(control.name());
    if (it == m_drop_handlers.end())
        return;
    // Copied for the same reason as in fire.
    DropHandler handler = it->second;
    handler(paths);
}

void Window::uncheck_group_except(const RadioBox& keep)
{
    for (const auto& c : m_controls) {
        if (c.get() == &keep || c->kind() != ControlKind::RadioBox)
            continue;
        // Both must match: radio boxes on pages 0 and 1 of one page control are separate groups,
        // so checking one on page 0 leaves page 1 alone.
        if (c->parent() == keep.parent() && c->page() == keep.page()) {
            auto& radio = static_cast<RadioBox&>(*c);
            // Boxes already unchecked are skipped. set_checked_only is used because set_checked
            // deals with the whole group.
            if (radio.checked())
                radio.set_checked_only(false);
        }
    }
}

}  // namespace mm::ui
