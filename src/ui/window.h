#pragma once

#include "ui/control_name.h"
#include "ui/controls.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm::ui {

// A layout that cannot be built, or code asking for a control that is not there or is of another
// kind. Its message names the control.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Told of every change of a window's controls, after the state changed and before any handler
// that the change fires runs.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    // The whole record; by default passed on as its kind alone.
    virtual void change_recorded(const Control& control, const Change& change) { control_changed(control, change.what); }
    // For observers that need only the kind of state that changed.
    virtual void control_changed(const Control& /*control*/, ChangeKind /*what*/) { }
};

using Handler = std::function<void()>;
using DropHandler = std::function<void(const std::string& paths)>;

class Window final {
public:
    Window(std::string name, std::string title, Geometry geometry);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& title() const { return m_title; }
    const Geometry& geometry() const { return m_geometry; }

    // Controls in layout order (parents before children).
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    Control* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Whether the control is there with the name's kind.
    bool has(AnyName name) const
    {
        const Control* c = find(name.text);
        return c && c->kind() == name.kind;
    }

    // Typed lookups; a missing control or another kind throws LayoutError naming the control.
    // A typed name (ui/control_name.h) can only be looked up as its own kind; plain text names
    // (layouts, scripts, tests) are checked when looked up.
    Control& control(std::string_view name) const;
    Control& control(AnyName name) const { return control(name.text); }
    Control* find(AnyName name) const { return find(name.text); }
    template <class C>
    C& get(Name<C> name) const
    {
        return typed<C>(name.text(), Name<C>::kind);
    }
    EditBox& edit_box(std::string_view name) const;
    EditBox& edit_box(Name<EditBox> name) const { return get(name); }
    template <std::size_t N>
    EditBox& edit_box(const char (&name)[N]) const
    {
        return edit_box(std::string_view(name, N - 1));
    }
    Label& label(std::string_view name) const;
    Label& label(Name<Label> name) const { return get(name); }
    template <std::size_t N>
    Label& label(const char (&name)[N]) const
    {
        return label(std::string_view(name, N - 1));
    }
    GroupBox& group_box(std::string_view name) const;
    GroupBox& group_box(Name<GroupBox> name) const { return get(name); }
    template <std::size_t N>
    GroupBox& group_box(const char (&name)[N]) const
    {
        return group_box(std::string_view(name, N - 1));
    }
    Button& button(std::string_view name) const;
    Button& button(Name<Button> name) const { return get(name); }
    template <std::size_t N>
    Button& button(const char (&name)[N]) const
    {
        return button(std::string_view(name, N - 1));
    }
    CheckBox& check_box(std::string_view name) const;
    CheckBox& check_box(Name<CheckBox> name) const { return get(name); }
    template <std::size_t N>
    CheckBox& check_box(const char (&name)[N]) const
    {
        return check_box(std::string_view(name, N - 1));
    }
    RadioBox& radio_box(std::string_view name) const;
    RadioBox& radio_box(Name<RadioBox> name) const { return get(name); }
    template <std::size_t N>
    RadioBox& radio_box(const char (&name)[N]) const
    {
        return radio_box(std::string_view(name, N - 1));
    }
    ComboBox& combo_box(std::string_view name) const;
    ComboBox& combo_box(Name<ComboBox> name) const { return get(name); }
    template <std::size_t N>
    ComboBox& combo_box(const char (&name)[N]) const
    {
        return combo_box(std::string_view(name, N - 1));
    }
    ListBox& list_box(std::string_view name) const;
    ListBox& list_box(Name<ListBox> name) const { return get(name); }
    template <std::size_t N>
    ListBox& list_box(const char (&name)[N]) const
    {
        return list_box(std::string_view(name, N - 1));
    }
    ListView& list_view(std::string_view name) const;
    ListView& list_view(Name<ListView> name) const { return get(name); }
    template <std::size_t N>
    ListView& list_view(const char (&name)[N]) const
    {
        return list_view(std::string_view(name, N - 1));
    }
    PageControl& page_control(std::string_view name) const;
    PageControl& page_control(Name<PageControl> name) const { return get(name); }
    template <std::size_t N>
    PageControl& page_control(const char (&name)[N]) const
    {
        return page_control(std::string_view(name, N - 1));
    }
    BalloonTip& balloon_tip(std::string_view name) const;
    BalloonTip& balloon_tip(Name<BalloonTip> name) const { return get(name); }
    template <std::size_t N>
    BalloonTip& balloon_tip(const char (&name)[N]) const
    {
        return balloon_tip(std::string_view(name, N - 1));
    }
    DropTarget& drop_target(std::string_view name) const;
    DropTarget& drop_target(Name<DropTarget> name) const { return get(name); }
    template <std::size_t N>
    DropTarget& drop_target(const char (&name)[N]) const
    {
        return drop_target(std::string_view(name, N - 1));
    }

    // One handler per control and event; registering a second, or for a missing control, throws.
    void on(std::string_view control, Event event, Handler handler);
    void on(AnyName control, Event event, Handler handler) { on(control.text, event, std::move(handler)); }
    void on_files_dropped(std::string_view control, DropHandler handler);
    void on_files_dropped(DropTargetName control, DropHandler handler) { on_files_dropped(control.text(), std::move(handler)); }
    template <std::size_t N>
    void on_files_dropped(const char (&control)[N], DropHandler handler)
    {
        on_files_dropped(std::string_view(control, N - 1), std::move(handler));
    }
    void on_created(Handler handler);
    bool has_handler(std::string_view control, Event event) const;
    bool has_handler(AnyName control, Event event) const { return has_handler(control.text, event); }

    // Runs the created handler (the window's controls exist and are filled).
    void run_created();

    void add_observer(WindowObserver* observer);
    void remove_observer(WindowObserver* observer);

    // Used by the layout loader.
    Control& add(std::unique_ptr<Control> control);

    // Used by controls.
    void notify(const Control& control, const Change& change);
    void fire(const Control& control, Event event);
    void fire_drop(const Control& control, const std::string& paths);
    void uncheck_group_except(const RadioBox& keep);

private:
    template <typename T>
    T& typed(std::string_view name, ControlKind kind) const
    {
        Control& c = control(name);
        if (c.kind() != kind)
            throw_wrong_kind(c, kind);
        return static_cast<T&>(c);
    }
    [[noreturn]] void throw_wrong_kind(const Control& control, ControlKind expected) const;

    std::string m_name;
    std::string m_title;
    Geometry m_geometry;
    std::vector<std::unique_ptr<Control>> m_controls;
    std::map<std::string, Control*, std::less<>> m_by_name;
    std::map<std::pair<std::string, Event>, Handler, std::less<>> m_handlers;
    std::map<std::string, DropHandler, std::less<>> m_drop_handlers;
    Handler m_created;
    std::vector<WindowObserver*> m_observers;
};

}  // namespace mm::ui
