#pragma once

#include "ui/controls.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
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

    // Typed lookups; a missing control or another kind throws LayoutError naming the control.
    Control& control(std::string_view name) const;
    EditBox& edit_box(std::string_view name) const;
    Label& label(std::string_view name) const;
    GroupBox& group_box(std::string_view name) const;
    Button& button(std::string_view name) const;
    CheckBox& check_box(std::string_view name) const;
    RadioBox& radio_box(std::string_view name) const;
    ComboBox& combo_box(std::string_view name) const;
    ListBox& list_box(std::string_view name) const;
    ListView& list_view(std::string_view name) const;
    PageControl& page_control(std::string_view name) const;
    BalloonTip& balloon_tip(std::string_view name) const;
    DropTarget& drop_target(std::string_view name) const;

    // One handler per control and event; registering a second, or for a missing control, throws.
    void on(std::string_view control, Event event, Handler handler);
    void on_files_dropped(std::string_view control, DropHandler handler);
    void on_created(Handler handler);
    bool has_handler(std::string_view control, Event event) const;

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
    T& typed(std::string_view name, ControlKind kind) const;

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
