#include "editor/list_section.h"

#include "ui/window.h"

namespace mm::editor {

ListSection::ListSection(ui::ListBox& display, ui::ListBox* yaml)
    : m_display_list(&display)
    , m_yaml(yaml)
{
}

ListSection::ListSection(ui::ListView& display, ui::ListBox* yaml)
    : m_display_view(&display)
    , m_yaml(yaml)
{
}

void ListSection::add(std::string_view display_line, std::string_view yaml_line)
{
    if (m_display_list)
        m_display_list->add_item(display_line);
    else
        m_display_view->insert_row(display_line);
    if (m_yaml)
        m_yaml->add_item(yaml_line);
}

void ListSection::add_row(const std::vector<std::string>& cells, std::string_view yaml_line)
{
    const std::string_view first = cells.empty() ? std::string_view() : std::string_view(cells.front());
    if (m_display_view) {
        int row = m_display_view->insert_row(first);
        for (std::size_t c = 1; c < cells.size(); ++c)
            m_display_view->set_cell(row, static_cast<int>(c), cells[c]);
    } else {
        m_display_list->add_item(first);
    }
    if (m_yaml)
        m_yaml->add_item(yaml_line);
}

bool ListSection::remove_selected()
{
    int index = selected();
    if (index < 0)
        return false;
    remove_at(index);
    return true;
}

void ListSection::remove_at(int index)
{
    if (m_yaml)
        m_yaml->remove_item(index);
    if (m_display_list)
        m_display_list->remove_item(index);
    else
        m_display_view->remove_row(index);
}

void ListSection::clear()
{
    if (m_yaml)
        m_yaml->clear();
    if (m_display_list)
        m_display_list->clear();
    else
        m_display_view->clear();
}

int ListSection::display_count() const
{
    return m_display_list ? m_display_list->count() : m_display_view->row_count();
}

int ListSection::selected() const
{
    return m_display_list ? m_display_list->selected() : m_display_view->selected();
}

ListSection section_of(ui::Window& window, const ListSectionControls& controls)
{
    ui::ListBox* yaml = controls.yaml.empty() ? nullptr : &window.list_box(controls.yaml);
    if (window.control(controls.display).kind() == ui::ControlKind::ListView)
        return ListSection(window.list_view(controls.display), yaml);
    return ListSection(window.list_box(controls.display), yaml);
}

void install_list_section(ui::Window& window, const ListSectionControls& controls, void (*rebuild)(ui::Window&))
{
    if (!controls.delete_button.empty()) {
        window.on(controls.delete_button, ui::Event::Clicked, [&window, controls, rebuild] {
            section_of(window, controls).remove_selected();
            rebuild(window);
        });
    }
    if (!controls.clear_button.empty()) {
        window.on(controls.clear_button, ui::Event::Clicked, [&window, controls, rebuild] {
            section_of(window, controls).clear();
            rebuild(window);
        });
    }
}

namespace {

// The sections that name `button` through `part`, in table order.
std::vector<ListSectionControls> sections_on(std::span<const ListSectionControls> sections,
                                             std::string_view ListSectionControls::*part, std::string_view button)
{
    std::vector<ListSectionControls> out;
    for (const ListSectionControls& section : sections) {
        if (section.*part == button)
            out.push_back(section);
    }
    return out;
}

// Registers each distinct button named through `part` once, acting on every section that names it.
void install_buttons(ui::Window& window, std::span<const ListSectionControls> sections,
                     std::string_view ListSectionControls::*part, void (*act)(ListSection&),
                     void (*rebuild)(ui::Window&))
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string_view button = sections[i].*part;
        if (button.empty() || !sections_on(sections.first(i), part, button).empty())
            continue;
        window.on(button, ui::Event::Clicked, [&window, group = sections_on(sections, part, button), act, rebuild] {
            for (const ListSectionControls& controls : group) {
                ListSection section = section_of(window, controls);
                act(section);
            }
            rebuild(window);
        });
    }
}

}  // namespace

void install_list_sections(ui::Window& window, std::span<const ListSectionControls> sections,
                           void (*rebuild)(ui::Window&))
{
    install_buttons(
        window, sections, &ListSectionControls::delete_button,
        [](ListSection& section) { section.remove_selected(); }, rebuild);
    install_buttons(
        window, sections, &ListSectionControls::clear_button, [](ListSection& section) { section.clear(); },
        rebuild);
}

}  // namespace mm::editor
