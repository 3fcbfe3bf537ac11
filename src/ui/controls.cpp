#include "ui/controls.h"

#include "ui/window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace mm::ui {

namespace {

constexpr std::array<std::pair<ControlKind, std::string_view>, 12> kind_names {{
    {ControlKind::EditBox, "edit"},
    {ControlKind::Label, "label"},
    {ControlKind::GroupBox, "group"},
    {ControlKind::Button, "button"},
    {ControlKind::CheckBox, "check"},
    {ControlKind::RadioBox, "radio"},
    {ControlKind::ComboBox, "combo"},
    {ControlKind::ListBox, "list"},
    {ControlKind::ListView, "listview"},
    {ControlKind::PageControl, "pages"},
    {ControlKind::BalloonTip, "balloon"},
    {ControlKind::DropTarget, "drop"},
}};

// The text without its CR and LF bytes.
std::string without_line_breaks(std::string text)
{
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

// A packed list-view row: each cell is its length, 7 bits a byte with the high bit on all but the
// last, then its bytes.
constexpr char empty_cell = '\0';

void append_cell(std::string& out, std::string_view text)
{
    std::size_t size = text.size();
    for (; size >= 0x80; size >>= 7)
        out.push_back(static_cast<char>(0x80 | (size & 0x7F)));
    out.push_back(static_cast<char>(size));
    out.append(text);
}

// Where a cell stands in its packed row: its length's first byte, its text's first byte, its length.
struct PackedCell {
    std::size_t start = 0;
    std::size_t text = 0;
    std::size_t length = 0;
};

// The cell after the one that ends at `at`; nothing at the row's end.
std::optional<PackedCell> cell_at(std::string_view packed, std::size_t at)
{
    if (at >= packed.size())
        return std::nullopt;
    PackedCell cell {at, at, 0};
    for (int shift = 0; cell.text < packed.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(packed[cell.text++]);
        cell.length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            break;
    }
    return cell;
}

std::optional<PackedCell> find_cell(std::string_view packed, int column)
{
    std::optional<PackedCell> cell = cell_at(packed, 0);
    for (int c = 0; cell && c < column; ++c)
        cell = cell_at(packed, cell->text + cell->length);
    return cell;
}

int cells_in(std::string_view packed)
{
    int count = 0;
    for (std::optional<PackedCell> cell = cell_at(packed, 0); cell; cell = cell_at(packed, cell->text + cell->length))
        ++count;
    return count;
}

}  // namespace

std::string_view kind_name(ControlKind kind)
{
    for (const auto& [k, name] : kind_names) {
        if (k == kind)
            return name;
    }
    return "?";
}

// The whole name has to match, case included: "list" and "listview" give different kinds, and "?"
// gives none.
std::optional<ControlKind> kind_from_name(std::string_view name)
{
    for (const auto& [k, n] : kind_names) {
        if (n == name)
            return k;
    }
    return std::nullopt;
}

Control::Control(Window& window, ControlKind kind, std::string name)
    : m_window(window)
    , m_kind(kind)
    , m_name(std::move(name))
{
}

void Control::set_visible(bool visible)
{
    m_visible = visible;
    notify(ChangeKind::Visible);
}

void Control::set_enabled(bool enabled)
{
    m_enabled = enabled;
    notify(ChangeKind::Enabled);
}

void Control::set_caption(std::string caption)
{
    m_caption = std::move(caption);
    notify(ChangeKind::Caption);
}

void Control::user_hover()
{
    fire(Event::Hovered);
}

// Sets the fields directly and sends no notices, unlike set_visible().
void Control::place(Control* parent, int page, Geometry geometry, Appearance appearance, bool visible)
{
    m_parent = parent;
    m_page = page;
    m_geometry = geometry;
    m_appearance = std::move(appearance);
    m_visible = visible;
}

void Control::notify(ChangeKind what)
{
    m_window.notify(*this, Change {what});
}

void Control::notify(const Change& change)
{
    m_window.notify(*this, change);
}

void Control::fire(Event event)
{
    m_window.fire(*this, event);
}

EditBox::EditBox(Window& window, std::string name, bool multi_line, ScrollBars scroll_bars)
    : Control(window, ControlKind::EditBox, std::move(name))
    , m_multi_line(multi_line)
    , m_scroll_bars(scroll_bars)
{
}

void EditBox::set_text(std::string text)
{
    {
        // The old text's memory goes now: a short text written over a whole file's keeps none of
        // it, and none is held while the handlers run.
        const std::string old = std::move(m_text);
        m_text = m_multi_line ? std::move(text) : without_line_breaks(std::move(text));
    }
    ++m_revision;
    notify(ChangeKind::Text);
    fire(Event::Changed);
}

void EditBox::append(std::string_view text)
{
    if (m_multi_line)
        m_text.append(text);
    else
        m_text.append(without_line_breaks(std::string(text)));
    ++m_revision;
    notify(ChangeKind::Text);
    fire(Event::Changed);
}

Label::Label(Window& window, std::string name)
    : Control(window, ControlKind::Label, std::move(name))
{
}

GroupBox::GroupBox(Window& window, std::string name)
    : Control(window, ControlKind::GroupBox, std::move(name))
{
}

Button::Button(Window& window, std::string name)
    : Control(window, ControlKind::Button, std::move(name))
{
}

void Button::user_click()
{
    fire(Event::Clicked);
}

CheckBox::CheckBox(Window& window, std::string name)
    : Control(window, ControlKind::CheckBox, std::move(name))
{
}

void CheckBox::set_checked(bool checked)
{
    m_checked = checked;
    notify(ChangeKind::Checked);
}

void CheckBox::user_click()
{
    set_checked(!m_checked);
    fire(Event::Clicked);
}

RadioBox::RadioBox(Window& window, std::string name)
    : Control(window, ControlKind::RadioBox, std::move(name))
{
}

void RadioBox::set_checked(bool checked)
{
    // The rest of the group is cleared before this button is set, so that two aren't checked in
    // between. Passing false skips the group and can leave it with none checked.
    if (checked)
        window().uncheck_group_except(*this);
    set_checked_only(checked);
}

// Changes this button alone, so code that walks the group can use it without starting another
// walk.
void RadioBox::set_checked_only(bool checked)
{
    m_checked = checked;
    notify(ChangeKind::Checked);
}

void RadioBox::user_click()
{
    // Unlike a check box, a button that is already checked stays checked, but Clicked still fires.
    set_checked(true);
    fire(Event::Clicked);
}

std::string ItemList::item(int index) const
{
    return std::string(item_view(index));
}

std::string_view ItemList::item_view(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_items[static_cast<std::size_t>(index)];
}

void ItemList::add_item(std::string_view text)
{
    m_items.push_back(text);
    notify({ChangeKind::Items, ListEdit::Appended, count() - 1});
}

void ItemList::remove_item(int index)
{
    if (index < 0 || index >= count())
        return;
    m_items.erase(static_cast<std::size_t>(index));
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    notify({ChangeKind::Items, ListEdit::Removed, index});
}

void ItemList::clear()
{
    m_items.clear();
    m_selected = -1;
    notify(ChangeKind::Items);
}

void ItemList::set_selected(int index)
{
    // Any index out of range means no selection, so this stores either -1 or a valid index.
    m_selected = (index >= 0 && index < count()) ? index : -1;
    notify(ChangeKind::Selection);
}

void ItemList::set_items(const std::vector<std::string>& items)
{
    PackedTexts packed;
    for (const std::string& item : items)
        packed.push_back(item);
    m_items = std::move(packed);
    if (m_selected >= count())
        m_selected = -1;
    notify(ChangeKind::Items);
}

ComboBox::ComboBox(Window& window, std::string name)
    : ItemList(window, ControlKind::ComboBox, std::move(name))
{
}

void ComboBox::user_choose(int index)
{
    // An index out of range still fires Selected, with the selection at -1, so handlers have to
    // allow for that.
    set_selected(index);
    fire(Event::Selected);
}

ListBox::ListBox(Window& window, std::string name)
    : ItemList(window, ControlKind::ListBox, std::move(name))
{
}

void ListBox::user_select(int index)
{
    set_selected(index);
    fire(Event::Selected);
}

ListView::ListView(Window& window, std::string name, std::vector<std::string> columns, std::vector<int> widths)
    : Control(window, ControlKind::ListView, std::move(name))
    , m_columns(std::move(columns))
    , m_widths(std::move(widths))
{
}

std::string ListView::cell(int row, int column) const
{
    return std::string(cell_view(row, column));
}

std::string_view ListView::cell_view(int row, int column) const
{
    if (row < 0 || row >= row_count() || column < 0)
        return {};
    const std::string_view packed = m_rows[static_cast<std::size_t>(row)];
    const std::optional<PackedCell> found = find_cell(packed, column);
    return found ? packed.substr(found->text, found->length) : std::string_view();
}

int ListView::cell_count(int row) const
{
    if (row < 0 || row >= row_count())
        return 0;
    return cells_in(m_rows[static_cast<std::size_t>(row)]);
}

int ListView::insert_row(std::string_view first_cell)
{
    std::string packed;
    append_cell(packed, first_cell);
    if (m_columns.size() > 1)
        packed.append(m_columns.size() - 1, empty_cell);
    m_rows.push_back(packed);
    notify({ChangeKind::Rows, ListEdit::Appended, row_count() - 1});
    return row_count() - 1;
}

void ListView::set_cell(int row, int column, std::string_view text)
{
    if (row < 0 || row >= row_count() || column < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    const std::string_view packed = m_rows[index];
    std::string replacement;
    if (const std::optional<PackedCell> found = find_cell(packed, column)) {
        append_cell(replacement, text);
        m_rows.splice(index, found->start, found->text + found->length - found->start, replacement);
    } else {
        if (!m_columns.empty())
            return;
        replacement.append(static_cast<std::size_t>(column - cells_in(packed)), empty_cell);
        append_cell(replacement, text);
        m_rows.splice(index, packed.size(), 0, replacement);
    }
    notify({ChangeKind::Rows, ListEdit::CellChanged, row, column});
}

void ListView::remove_row(int row)
{
    if (row < 0 || row >= row_count())
        return;
    m_rows.erase(static_cast<std::size_t>(row));
    if (m_selected == row)
        m_selected = -1;
    else if (m_selected > row)
        --m_selected;
    notify({ChangeKind::Rows, ListEdit::Removed, row});
}

void ListView::clear()
{
    m_rows.clear();
    m_selected = -1;
    notify(ChangeKind::Rows);
}

void ListView::set_selected(int row)
{
    m_selected = (row >= 0 && row < row_count()) ? row : -1;
    notify(ChangeKind::Selection);
}

void ListView::user_select(int row)
{
    set_selected(row);
    fire(Event::Selected);
}

PageControl::PageControl(Window& window, std::string name, std::vector<std::string> pages)
    : Control(window, ControlKind::PageControl, std::move(name))
    , m_pages(std::move(pages))
{
}

void PageControl::set_current(int page)
{
    // Choosing the current page again is dropped too, so PageChanged fires only on a real change.
    if (page < 0 || page >= static_cast<int>(m_pages.size()) || page == m_current)
        return;
    m_current = page;
    notify(ChangeKind::Page);
    fire(Event::PageChanged);
}

BalloonTip::BalloonTip(Window& window, std::string name)
    : Control(window, ControlKind::BalloonTip, std::move(name))
{
}

void BalloonTip::attach(const Control& target, std::string text, int /*icon*/)
{
    for (auto& [name, tip] : m_tips) {
        if (name == target.name()) {
            tip = std::move(text);
            window().notify(target, Change {ChangeKind::Tip});
            return;
        }
    }
    m_tips.emplace_back(target.name(), std::move(text));
    window().notify(target, Change {ChangeKind::Tip});
}

void BalloonTip::detach(const Control& target)
{
    auto it = std::find_if(m_tips.begin(), m_tips.end(), [&](const auto& tip) { return tip.first == target.name(); });
    if (it == m_tips.end())
        return;
    m_tips.erase(it);
    window().notify(target, Change {ChangeKind::Tip});
}

std::optional<std::string> BalloonTip::tip_for(std::string_view control_name) const
{
    for (const auto& [name, tip] : m_tips) {
        if (name == control_name)
            return tip;
    }
    return std::nullopt;
}

DropTarget::DropTarget(Window& window, std::string name)
    : Control(window, ControlKind::DropTarget, std::move(name))
{
}

void DropTarget::user_drop(const std::string& paths)
{
    // Paths go through fire_drop() because fire() carries only the event. While the target isn't
    // registered, the drop is ignored.
    if (m_registered)
        window().fire_drop(*this, paths);
}

}  // namespace mm::ui
