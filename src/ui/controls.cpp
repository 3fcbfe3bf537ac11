#include "ui/controls.h"

#include "ui/window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <optional>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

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

// The store's buffers are plain bytes, so they grow with realloc, which moves a large block's
// pages instead of copying them: a growing list never holds its old and new buffer at once.
#if defined(__linux__)
// A buffer of this size or more keeps a mapping of its own, grown with mremap: the allocator puts
// blocks of a few megabytes on its heap once a block that size was freed (it raises its mapping
// threshold), and there the blocks a growing list leaves behind stay resident.
constexpr std::size_t own_mapping_bytes = std::size_t {1} << 20;

std::size_t page_rounded(std::size_t bytes)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}
#endif

// Gives back a buffer that grown made.
template <class T>
void release(T* data, std::size_t capacity)
{
#if defined(__linux__)
    if (data && capacity * sizeof(T) >= own_mapping_bytes) {
        munmap(data, capacity * sizeof(T));
        return;
    }
#endif
    std::free(data);
}

template <class T>
T* grown(T* data, std::size_t& capacity, std::size_t needed)
{
    if (needed <= capacity)
        return data;
    const std::size_t wanted = std::max({needed, capacity + capacity / 2, std::size_t {64} / sizeof(T)});
#if defined(__linux__)
    if (wanted * sizeof(T) >= own_mapping_bytes) {
        const std::size_t bytes = page_rounded(wanted * sizeof(T));
        void* moved = MAP_FAILED;
        if (data && capacity * sizeof(T) >= own_mapping_bytes) {
            moved = mremap(data, capacity * sizeof(T), bytes, MREMAP_MAYMOVE);
        } else {
            moved = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (moved != MAP_FAILED && data) {
                std::memcpy(moved, data, capacity * sizeof(T));
                std::free(data);
            }
        }
        if (moved == MAP_FAILED)
            throw std::bad_alloc();
        capacity = bytes / sizeof(T);
        return static_cast<T*>(moved);
    }
#endif
    void* moved = std::realloc(data, wanted * sizeof(T));
    if (!moved)
        throw std::bad_alloc();
    capacity = wanted;
    return static_cast<T*>(moved);
}

template <class T>
void copy_bytes(T* to, const T* from, std::size_t count)
{
    if (count > 0)
        std::memcpy(to, from, count * sizeof(T));
}

template <class T>
void move_bytes(T* to, const T* from, std::size_t count)
{
    if (count > 0)
        std::memmove(to, from, count * sizeof(T));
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
    if (checked)
        window().uncheck_group_except(*this);
    set_checked_only(checked);
}

void RadioBox::set_checked_only(bool checked)
{
    m_checked = checked;
    notify(ChangeKind::Checked);
}

void RadioBox::user_click()
{
    set_checked(true);
    fire(Event::Clicked);
}

PackedTexts::PackedTexts(const PackedTexts& other)
{
    reserve_bytes(other.m_byte_count);
    reserve_ends(other.m_count);
    copy_bytes(m_bytes, other.m_bytes, other.m_byte_count);
    copy_bytes(m_ends, other.m_ends, other.m_count);
    m_byte_count = other.m_byte_count;
    m_count = other.m_count;
}

PackedTexts& PackedTexts::operator=(const PackedTexts& other)
{
    if (this != &other) {
        PackedTexts copy(other);
        swap(copy);
    }
    return *this;
}

PackedTexts::PackedTexts(PackedTexts&& other) noexcept
{
    swap(other);
}

PackedTexts& PackedTexts::operator=(PackedTexts&& other) noexcept
{
    PackedTexts taken(std::move(other));
    swap(taken);
    return *this;
}

PackedTexts::~PackedTexts()
{
    release(m_bytes, m_byte_capacity);
    release(m_ends, m_end_capacity);
}

void PackedTexts::swap(PackedTexts& other) noexcept
{
    std::swap(m_bytes, other.m_bytes);
    std::swap(m_byte_count, other.m_byte_count);
    std::swap(m_byte_capacity, other.m_byte_capacity);
    std::swap(m_ends, other.m_ends);
    std::swap(m_count, other.m_count);
    std::swap(m_end_capacity, other.m_end_capacity);
}

std::string_view PackedTexts::operator[](std::size_t index) const
{
    const std::size_t begin = begin_of(index);
    return {m_bytes + begin, m_ends[index] - begin};
}

void PackedTexts::reserve_bytes(std::size_t needed)
{
    m_bytes = grown(m_bytes, m_byte_capacity, needed);
}

void PackedTexts::reserve_ends(std::size_t needed)
{
    m_ends = grown(m_ends, m_end_capacity, needed);
}

void PackedTexts::push_back(std::string_view text)
{
    // A text taken from this store is found again after the buffer has grown.
    const std::less<const char*> before;
    if (!text.empty() && !before(text.data(), m_bytes) && before(text.data(), m_bytes + m_byte_count)) {
        const auto from = static_cast<std::size_t>(text.data() - m_bytes);
        reserve_bytes(m_byte_count + text.size());
        text = std::string_view(m_bytes + from, text.size());
    }
    reserve_bytes(m_byte_count + text.size());
    reserve_ends(m_count + 1);
    copy_bytes(m_bytes + m_byte_count, text.data(), text.size());
    m_byte_count += text.size();
    m_ends[m_count++] = m_byte_count;
}

void PackedTexts::erase(std::size_t index)
{
    const std::size_t begin = begin_of(index);
    const std::size_t length = m_ends[index] - begin;
    move_bytes(m_bytes + begin, m_bytes + begin + length, m_byte_count - begin - length);
    m_byte_count -= length;
    for (std::size_t i = index + 1; i < m_count; ++i)
        m_ends[i - 1] = m_ends[i] - length;
    --m_count;
}

void PackedTexts::splice(std::size_t index, std::size_t offset, std::size_t length, std::string_view with)
{
    const std::size_t at = begin_of(index) + offset;
    const std::size_t tail = m_byte_count - at - length;
    if (with.size() > length)
        reserve_bytes(m_byte_count - length + with.size());
    move_bytes(m_bytes + at + with.size(), m_bytes + at + length, tail);
    copy_bytes(m_bytes + at, with.data(), with.size());
    m_byte_count = m_byte_count - length + with.size();
    for (std::size_t i = index; i < m_count; ++i)
        m_ends[i] = m_ends[i] - length + with.size();
}

void PackedTexts::clear()
{
    PackedTexts().swap(*this);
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
    if (m_registered)
        window().fire_drop(*this, paths);
}

}  // namespace mm::ui
