#pragma once

// The toolkit model: named controls of a window with their state. Every change goes through these
// classes, which tell the window's observer; programmatic writes and user actions differ only in
// which handlers they fire (see each method).

#include "ui/packed_texts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm::ui {

class Window;

enum class ControlKind {
    EditBox,
    Label,
    GroupBox,
    Button,
    CheckBox,
    RadioBox,
    ComboBox,
    ListBox,
    ListView,
    PageControl,
    BalloonTip,
    DropTarget,
};

// The kind's name in layout files ("edit", "label", ...).
std::string_view kind_name(ControlKind kind);
std::optional<ControlKind> kind_from_name(std::string_view name);

enum class Event { Changed,
                   Selected,
                   Clicked,
                   PageChanged,
                   Hovered,
                   FilesDropped,
                   Created };

enum class ChangeKind { Text,
                        Caption,
                        Items,
                        Selection,
                        Checked,
                        Page,
                        Visible,
                        Rows,
                        Tip,
                        Enabled };

// What a change did to a list's items or a list view's rows, so an observer can follow just that
// part instead of the whole list.
enum class ListEdit { Replaced,
                      Appended,
                      Removed,
                      CellChanged };

// The record an observer receives for every change. `list`, `index` and `column` describe Items
// and Rows changes: the item or row appended, removed or changed (0-based) and, for a cell, its
// column. A removal may also move the selection; it is told as the removal alone.
struct Change {
    ChangeKind what;
    ListEdit list = ListEdit::Replaced;
    int index = -1;
    int column = -1;
};

struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ScrollBars { None,
                        Vertical,
                        Horizontal,
                        Both };

// Layout-given appearance that only the view uses.
struct Appearance {
    std::string text_color;  // "#RRGGBB" or empty
    bool monospace = false;
    bool transparent = false;
    bool read_only = false;
    bool bold = false;
};

class Control {
public:
    Control(Window& window, ControlKind kind, std::string name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    Window& window() const { return m_window; }

    // nullptr: the window itself. When the parent is a page control, page() is the page's index.
    Control* parent() const { return m_parent; }
    int page() const { return m_page; }
    const Geometry& geometry() const { return m_geometry; }
    const Appearance& appearance() const { return m_appearance; }

    bool visible() const { return m_visible; }
    // Fires nothing.
    void set_visible(bool visible);
    bool enabled() const { return m_enabled; }
    void set_enabled(bool enabled);

    // Caption of labels, buttons, group boxes, check and radio boxes.
    const std::string& caption() const { return m_caption; }
    // Fires nothing.
    void set_caption(std::string caption);

    // The pointer rests on the control: fires Hovered.
    void user_hover();

    // Set up by the layout loader before the window is used.
    void place(Control* parent, int page, Geometry geometry, Appearance appearance, bool visible);

protected:
    void notify(ChangeKind what);
    void notify(const Change& change);
    void fire(Event event);

private:
    Window& m_window;
    ControlKind m_kind;
    std::string m_name;
    Control* m_parent = nullptr;
    int m_page = -1;
    Geometry m_geometry;
    Appearance m_appearance;
    bool m_visible = true;
    bool m_enabled = true;
    std::string m_caption;
};

class EditBox final : public Control {
public:
    EditBox(Window& window, std::string name, bool multi_line, ScrollBars scroll_bars);

    bool multi_line() const { return m_multi_line; }
    ScrollBars scroll_bars() const { return m_scroll_bars; }

    // Multi-line boxes hold CR LF line ends; a single-line box never holds CR or LF: every text
    // that enters it (written, appended, typed or pasted) loses them.
    const std::string& text() const { return m_text; }
    // Fires Changed once, even when the text is unchanged.
    void set_text(std::string text);
    // Appends at the end; fires Changed once.
    void append(std::string_view text);
    // The user replaced the content (typing or pasting): the same as set_text.
    void user_type(std::string text) { set_text(std::move(text)); }
    // Counts the writes, so a reader can tell that the text is still the one it wrote.
    std::uint64_t revision() const { return m_revision; }

private:
    bool m_multi_line;
    std::uint64_t m_revision = 0;
    ScrollBars m_scroll_bars;
    std::string m_text;
};

class Label final : public Control {
public:
    Label(Window& window, std::string name);
};

class GroupBox final : public Control {
public:
    GroupBox(Window& window, std::string name);
};

class Button final : public Control {
public:
    Button(Window& window, std::string name);
    // Fires Clicked.
    void user_click();
};

class CheckBox final : public Control {
public:
    CheckBox(Window& window, std::string name);
    bool checked() const { return m_checked; }
    // Fires nothing.
    void set_checked(bool checked);
    // Toggles, then fires Clicked.
    void user_click();

private:
    bool m_checked = false;
};

// Radio boxes with the same parent (and page) form one group: checking one unchecks the others.
class RadioBox final : public Control {
public:
    RadioBox(Window& window, std::string name);
    bool checked() const { return m_checked; }
    // Fires nothing; checking unchecks the rest of the group.
    void set_checked(bool checked);
    // Checks this box, then fires Clicked.
    void user_click();

private:
    friend class Window;
    void set_checked_only(bool checked);
    bool m_checked = false;
};

// Shared by combo boxes and list boxes: items and a 0-based selection, -1 for none.
class ItemList : public Control {
public:
    using Control::Control;

    int count() const { return static_cast<int>(m_items.size()); }
    // Empty text for an index out of range.
    std::string item(int index) const;
    // The same without a copy; valid until the list next changes.
    std::string_view item_view(int index) const;
    int selected() const { return m_selected; }

    void add_item(std::string_view text);
    // Out of range: nothing. The selection follows the removed item as a native list does.
    void remove_item(int index);
    // Also gives the items' memory back.
    void clear();
    // Out of range gives -1. Fires nothing.
    void set_selected(int index);
    // Replaces all items at once (selection kept when still in range). Fires nothing.
    void set_items(const std::vector<std::string>& items);

private:
    PackedTexts m_items;
    int m_selected = -1;
};

class ComboBox final : public ItemList {
public:
    ComboBox(Window& window, std::string name);
    // Selects, then fires Selected.
    void user_choose(int index);
};

class ListBox final : public ItemList {
public:
    ListBox(Window& window, std::string name);
    // Selects, then fires Selected.
    void user_select(int index);
};

// Report-style list: columns and rows of cells. A row holds one cell for each column (one cell
// when there are no columns, and then as many as were set); any byte may be in a cell.
class ListView final : public Control {
public:
    ListView(Window& window, std::string name, std::vector<std::string> columns, std::vector<int> widths);

    const std::vector<std::string>& columns() const { return m_columns; }
    const std::vector<int>& column_widths() const { return m_widths; }
    int row_count() const { return static_cast<int>(m_rows.size()); }
    // Empty text for a row or column out of range.
    std::string cell(int row, int column) const;
    // The same without a copy; valid until the rows next change.
    std::string_view cell_view(int row, int column) const;
    // The cells the row holds; 0 for a row out of range.
    int cell_count(int row) const;

    // Appends a row with its first cell; returns its index.
    int insert_row(std::string_view first_cell);
    // Out of range: nothing.
    void set_cell(int row, int column, std::string_view text);
    void remove_row(int row);
    // Also gives the rows' memory back.
    void clear();
    int selected() const { return m_selected; }
    void set_selected(int row);
    void user_select(int row);

private:
    std::vector<std::string> m_columns;
    std::vector<int> m_widths;
    // Each row is its cells in order, each as its length (7 bits a byte, low first, the high bit
    // set on all but the last byte) followed by its bytes.
    PackedTexts m_rows;
    int m_selected = -1;
};

class PageControl final : public Control {
public:
    PageControl(Window& window, std::string name, std::vector<std::string> pages);
    const std::vector<std::string>& pages() const { return m_pages; }
    int current() const { return m_current; }
    // Fires PageChanged only when the page actually changes. Out of range: nothing.
    void set_current(int page);
    void user_choose(int page) { set_current(page); }

private:
    std::vector<std::string> m_pages;
    int m_current = 0;
};

// A shown tip wraps its lines after about this many full-width characters, so a long tip reads as
// a short paragraph instead of one line across the screen. Its colours are drawn readable on the
// tip's background, in the same hue.
inline constexpr int tip_line_characters = 34;

// Holds the hover tips of other controls; a tip's text is a small subset of HTML.
class BalloonTip final : public Control {
public:
    BalloonTip(Window& window, std::string name);
    // Attaches or replaces the tip of `target`. `icon` -1 is no icon.
    void attach(const Control& target, std::string text, int icon = -1);
    // Removes the tip of `target`, so hovering over it shows none.
    void detach(const Control& target);
    // The tip attached to the named control, if any.
    std::optional<std::string> tip_for(std::string_view control_name) const;

private:
    std::vector<std::pair<std::string, std::string>> m_tips;
};

// Receives files dropped on the window once registered.
class DropTarget final : public Control {
public:
    DropTarget(Window& window, std::string name);
    void register_window() { m_registered = true; }
    bool registered() const { return m_registered; }
    // One path, or several each followed by CR LF. Fires FilesDropped when registered.
    void user_drop(const std::string& paths);

private:
    bool m_registered = false;
};

}  // namespace mm::ui
