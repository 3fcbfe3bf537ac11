#pragma once

// A repeatable section of a generated text, held in two index-parallel lists: the display list the
// user sees (a list box, or a list view for drops) and the hidden YAML list with the finished line
// at the same index. Some display lists stand alone, without a YAML list.

#include "ui/control_name.h"
#include "ui/controls.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mm::ui {
class Window;
}  // namespace mm::ui

namespace mm::editor {

class ListSection final {
public:
    ListSection(ui::ListBox& display, ui::ListBox* yaml);
    ListSection(ui::ListView& display, ui::ListBox* yaml);

    // Appends the display line first, then the YAML line.
    void add(std::string_view display_line, std::string_view yaml_line);
    // List-view display: appends a row of cells, then the YAML line.
    void add_row(const std::vector<std::string>& cells, std::string_view yaml_line);

    // Removes the display list's selected index from the YAML list first, then from the display
    // list; with no selection removes nothing. Returns whether something was removed.
    bool remove_selected();
    // Removes index `index` from both lists (used where one choice removes a line of several lists).
    void remove_at(int index);
    void clear();

    int display_count() const;
    bool has_display_items() const { return display_count() > 0; }
    int selected() const;

private:
    ui::ListBox* m_display_list = nullptr;
    ui::ListView* m_display_view = nullptr;
    ui::ListBox* m_yaml = nullptr;
};

// One list section of a kind's pages as its format header declares it: the display list (a list
// box or a list view), the hidden YAML list and the buttons that delete the selected line and
// clear the section. An empty name is a part the section does not have.
struct ListSectionControls {
    std::string_view display;
    std::string_view yaml;
    std::string_view delete_button;
    std::string_view clear_button;
};

// A section's row from typed names, so that each name's kind is checked where the row is written.
// The display list is a list box or a list view; an empty name is a part the section does not have.
constexpr ListSectionControls list_section_controls(ui::ListBoxName display, ui::ListBoxName yaml,
                                                    ui::ButtonName delete_button, ui::ButtonName clear_button)
{
    return {display.text(), yaml.text(), delete_button.text(), clear_button.text()};
}
constexpr ListSectionControls list_section_controls(ui::ListViewName display, ui::ListBoxName yaml,
                                                    ui::ButtonName delete_button, ui::ButtonName clear_button)
{
    return {display.text(), yaml.text(), delete_button.text(), clear_button.text()};
}

// The section over the window's controls; the display list's kind is the layout's.
ListSection section_of(ui::Window& window, const ListSectionControls& controls);

// Registers the section's delete and clear buttons: each removes the selected line, or everything,
// from both lists and then rebuilds the kind's text with `rebuild`.
void install_list_section(ui::Window& window, const ListSectionControls& controls, void (*rebuild)(ui::Window&));

// Registers the buttons of every section of a kind. Sections that name the same button (lists
// shown on pages of their own under one pair of buttons) share it: its delete removes the selected
// line of each of them that has one, its clear empties them all, in table order, and the kind's
// text is rebuilt once after them. A section alone on its buttons acts as install_list_section.
void install_list_sections(ui::Window& window, std::span<const ListSectionControls> sections,
                           void (*rebuild)(ui::Window&));

}  // namespace mm::editor
