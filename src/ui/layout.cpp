#include "ui/layout.h"

#include "resources/resources.h"

#include <nlohmann/json.hpp>

#include <set>

namespace mm::ui {

namespace {

using nlohmann::json;

// State of one load. source is only a reference and must outlive the loader; window is not owned
// and must be set before add_controls runs.
struct Loader {
    const LayoutSource& source;
    Window* window = nullptr;
    // Files on the current include chain, not every file read so far.
    std::set<std::string> including;

    // Being noreturn lets parse and load_window end in a call to it without returning a value.
    [[noreturn]] void fail(const std::string& file, const std::string& what) const
    {
        throw LayoutError("layout " + file + ": " + what);
    }

    json parse(const std::string& file)
    {
        std::optional<std::string> text = source(file);
        if (!text)
            fail(file, "file not found");
        try {
            return json::parse(*text);
        } catch (const json::parse_error& e) {
            fail(file, std::string("not valid JSON: ") + e.what());
        }
    }

    // A missing key and an explicit null both give the fallback; any other non-string value throws
    // a json exception, which the callers turn into LayoutError.
    static std::string string_of(const json& node, const char* key, const std::string& fallback = {})
    {
        auto it = node.find(key);
        if (it == node.end() || it->is_null())
            return fallback;
        return it->get<std::string>();
    }

    // Unlike string_of, an explicit null is not taken as missing: get<bool> throws on it.
    static bool bool_of(const json& node, const char* key, bool fallback)
    {
        auto it = node.find(key);
        return it == node.end() ? fallback : it->get<bool>();
    }

    static std::vector<std::string> strings_of(const json& node, const char* key)
    {
        auto it = node.find(key);
        if (it == node.end())
            return {};
        return it->get<std::vector<std::string>>();
    }

    // A missing key gives all zeros. [10, 20, 300, 40] becomes left 10, top 20, width 300, height
    // 40.
    Geometry geometry_of(const json& node, const std::string& file, const std::string& name) const
    {
        auto it = node.find("geometry");
        if (it == node.end())
            return {};
        auto g = it->get<std::vector<int>>();
        if (g.size() != 4)
            fail(file, "control " + name + ": geometry needs four numbers");
        return {g[0], g[1], g[2], g[3]};
    }

    void add_controls(const json& list, const std::string& file)
    {
        if (!list.is_array())
            fail(file, "\"controls\" must be a list");
        for (const json& node : list) {
            // An entry with "include" stands for the other file's controls alone; its other keys
            // are not read.
            if (node.contains("include")) {
                include(node.at("include").get<std::string>(), file);
                continue;
            }
            // Caught per entry so that the message can name the control, which the outer catch in
            // load_window cannot do.
            try {
                add_control(node, file);
            } catch (const json::exception& e) {
                fail(file, "control " + string_of(node, "name", "?") + ": " + e.what());
            }
        }
    }

    void include(const std::string& path, const std::string& from)
    {
        // If a.json includes b.json and b.json includes a.json, the chain holds both when a.json
        // comes up again, and the error names b.json as the culprit. Without this check the
        // recursion would not end.
        if (including.contains(path))
            fail(from, "includes " + path + " in a loop");
        including.insert(path);
        json doc = parse(path);
        if (!doc.contains("controls"))
            fail(path, "no \"controls\" list");
        add_controls(doc.at("controls"), path);
        // Leaving the chain lets a later sibling include the same path; only nesting counts as a
        // loop.
        including.erase(path);
    }

    // Checks the entry, constructs the control, places it, gives it to the window and only then
    // sets its content. Later steps rely on earlier ones, so keep the order.
    void add_control(const json& node, const std::string& file)
    {
        const std::string name = string_of(node, "name");
        if (name.empty())
            fail(file, "a control has no name");
        const std::string kind_text = string_of(node, "kind");
        std::optional<ControlKind> kind = kind_from_name(kind_text);
        if (!kind)
            fail(file, "control " + name + " has the unknown kind \"" + kind_text + "\"");

        Control* parent = nullptr;
        int page = -1;
        const std::string parent_name = string_of(node, "parent");
        if (!parent_name.empty()) {
            parent = window->find(parent_name);
            if (!parent)
                fail(file, "control " + name + " names the unknown parent " + parent_name);
            if (parent->kind() == ControlKind::PageControl) {
                // The default -1 makes a missing "page" fail the range check below. With three
                // pages, 0 to 2 pass and 3 fails.
                page = node.value("page", -1);
                const auto pages = static_cast<PageControl*>(parent)->pages().size();
                if (page < 0 || static_cast<std::size_t>(page) >= pages)
                    fail(file, "control " + name + " needs a page of " + parent_name);
            } else if (parent->kind() != ControlKind::GroupBox) {
                fail(file, "control " + name + " has the parent " + parent_name + ", which holds no controls");
            }
        }

        std::unique_ptr<Control> control;
        const std::string text = string_of(node, "text");
        // There is no default case: a new ControlKind needs its own case here, or control stays
        // null and the place call below dereferences it.
        switch (*kind) {
        case ControlKind::EditBox: {
            const std::string scroll = string_of(node, "scroll", "none");
            ScrollBars bars = ScrollBars::None;
            if (scroll == "vertical")
                bars = ScrollBars::Vertical;
            else if (scroll == "horizontal")
                bars = ScrollBars::Horizontal;
            else if (scroll == "both")
                bars = ScrollBars::Both;
            else if (scroll != "none")
                fail(file, "control " + name + " has the unknown scroll \"" + scroll + "\"");
            auto edit = std::make_unique<EditBox>(*window, name, bool_of(node, "multiline", false), bars);
            control = std::move(edit);
            break;
        }
        case ControlKind::Label: control = std::make_unique<Label>(*window, name); break;
        case ControlKind::GroupBox: control = std::make_unique<GroupBox>(*window, name); break;
        case ControlKind::Button: control = std::make_unique<Button>(*window, name); break;
        case ControlKind::CheckBox: control = std::make_unique<CheckBox>(*window, name); break;
        case ControlKind::RadioBox: control = std::make_unique<RadioBox>(*window, name); break;
        case ControlKind::ComboBox: control = std::make_unique<ComboBox>(*window, name); break;
        case ControlKind::ListBox: control = std::make_unique<ListBox>(*window, name); break;
        case ControlKind::ListView: {
            auto columns = strings_of(node, "columns");
            std::vector<int> widths;
            if (node.contains("widths"))
                widths = node.at("widths").get<std::vector<int>>();
            control = std::make_unique<ListView>(*window, name, std::move(columns), std::move(widths));
            break;
        }
        case ControlKind::PageControl:
            control = std::make_unique<PageControl>(*window, name, strings_of(node, "pages"));
            break;
        case ControlKind::BalloonTip: control = std::make_unique<BalloonTip>(*window, name); break;
        case ControlKind::DropTarget: control = std::make_unique<DropTarget>(*window, name); break;
        }

        Appearance appearance;
        appearance.text_color = string_of(node, "color");
        appearance.monospace = bool_of(node, "mono", false);
        appearance.transparent = bool_of(node, "transparent", false);
        appearance.read_only = bool_of(node, "readonly", false);
        appearance.bold = bool_of(node, "bold", false);
        // Must come before the initial state is set, because parent and page decide which radio
        // boxes form a group.
        control->place(parent, page, geometry_of(node, file, name), std::move(appearance),
                       bool_of(node, "visible", true));

        // The window now owns the control and the local pointer is null, so the code below uses
        // the returned reference. A duplicate name throws here.
        Control& added = window->add(std::move(control));
        // Initial state, set before any handler or observer exists.
        switch (added.kind()) {
        case ControlKind::EditBox: static_cast<EditBox&>(added).set_text(text); break;
        case ControlKind::ComboBox:
        case ControlKind::ListBox: {
            // A combo box with items starts on the first one, while a list box starts with no
            // selection: items ["a", "b"] give 0 and -1. "text" is not used for either.
            auto& list = static_cast<ItemList&>(added);
            list.set_items(strings_of(node, "items"));
            if (added.kind() == ControlKind::ComboBox && list.count() > 0)
                list.set_selected(0);
            break;
        }
        case ControlKind::CheckBox:
            added.set_caption(text);
            static_cast<CheckBox&>(added).set_checked(bool_of(node, "checked", false));
            break;
        case ControlKind::RadioBox:
            added.set_caption(text);
            // Checking a box unchecks the rest of its group, so if two boxes of one group are
            // marked checked, the later one wins.
            if (bool_of(node, "checked", false))
                static_cast<RadioBox&>(added).set_checked(true);
            break;
        default: added.set_caption(text); break;
        }
    }
};

}  // namespace

// Maps "editor/mob_base.json" to the resource "layouts/editor/mob_base.json" and copies its bytes
// into a string of their own.
LayoutSource stored_layouts()
{
    return [](std::string_view path) -> std::optional<std::string> {
        std::optional<std::string_view> bytes = resources::find("layouts/" + std::string(path));
        if (!bytes)
            return std::nullopt;
        return std::string(*bytes);
    };
}

std::unique_ptr<Window> load_window(std::string_view path, const LayoutSource& source)
{
    Loader loader {source, nullptr, {}};
    const std::string file(path);
    json doc = loader.parse(file);
    try {
        const json& w = doc.at("window");
        std::vector<int> g = w.value("geometry", std::vector<int> {0, 0, 0, 0});
        if (g.size() != 4)
            loader.fail(file, "window geometry needs four numbers");
        auto window = std::make_unique<Window>(w.at("name").get<std::string>(), w.value("title", std::string()),
                                               Geometry {g[0], g[1], g[2], g[3]});
        loader.window = window.get();
        loader.including.insert(file);
        loader.add_controls(doc.value("controls", json::array()), file);
        return window;
    } catch (const json::exception& e) {
        loader.fail(file, e.what());
    }
}

}  // namespace mm::ui
