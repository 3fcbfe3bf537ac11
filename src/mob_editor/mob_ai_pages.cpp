/*
 * Fills the combo boxes of the AI goal and target pages from their group tables and turns a click
 * on a group's add button into a list entry. A click finds the chosen row, and the row's shape
 * decides whether nothing, one value or several values are asked before the display line and the
 * YAML line are added together. Rows with several parameters collect their answers in two cache
 * edit boxes shared by all groups. The goal and target handlers differ in the section they write
 * to, and both then rebuild the mob preview.
 */
#include "mob_editor/mob_ai_pages.h"

#include "common/settings.h"
#include "editor/list_section.h"
#include "editor/table_combo.h"
#include "mob_editor/ai_lines.h"
#include "mob_editor/ai_names.h"
#include "mob_editor/ai_selector_tables.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_text.h"
#include "ui/bind.h"
#include "ui/desktop_services.h"

#include <optional>
#include <string>
#include <string_view>

namespace mm::mob_editor {

namespace names = ai_names;

namespace {

const AiSelector* chosen_row(const ui::Window& window, const AiGroup& group)
{
    int index = window.combo_box(group.combo).selected();
    // Any index outside the group's rows counts as no choice: with 4 rows, index 3 is the last one
    // accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= group.rows.size())
        return nullptr;
    return &group.rows[static_cast<std::size_t>(index)];
}

// Shows the parameter's input box; nothing on Cancel, and nothing for a key the table lacks.
std::optional<std::string> ask(ui::DesktopServices& desktop, const AiParameter* parameter)
{
    if (!parameter)
        return std::nullopt;
    return desktop.ask_text(parameter->prompt, parameter->initial);
}

// Serves both shapes that ask for one value; they share the prompt and the display line and differ
// in how the YAML is written.
void add_one_parameter(ui::DesktopServices& desktop, const AiGroup& group, const AiSelector& row,
                       editor::ListSection& section)
{
    // front() requires at least one asked key, so a table row of either shape must supply one.
    const std::string_view key = ai_asked_keys(row).front();
    const AiParameter* parameter = find_ai_parameter(group.parameters, row.key, key);
    std::optional<std::string> value = ask(desktop, parameter);
    // Past this return the parameter is not null, because ask gives nothing for a null one. An
    // empty answer is still a value here and is added, unlike in add_several_parameters.
    if (!value)
        return;
    // AfterBlank writes the bare value after the row's key, while OneParameter wraps a key and
    // value piece in braces. The YAML must keep the form that belongs to the shape, since the
    // section reader tells the two apart.
    std::string yaml = row.shape == AiShape::AfterBlank
        ? ai_after_blank_yaml(row.key, *value, group.tag, row.label)
        : ai_braced_yaml(row.key, ai_parameter_piece(key, *value), group.tag, row.label);
    section.add(ai_one_parameter_display(row.label, parameter->shown, *value, group.tag), std::move(yaml));
}

// The answers are collected in the parameter cache: "K=v;" per answer in the key box and the
// display pieces in the display box; the separator after the last answer is then removed.
void add_several_parameters(ui::Window& window, ui::DesktopServices& desktop, const AiGroup& group,
                            const AiSelector& row, editor::ListSection& section)
{
    ui::EditBox& keys_box = window.edit_box(names::cache_keys_box);
    ui::EditBox& display_box = window.edit_box(names::cache_display_box);
    for (std::string_view key : ai_asked_keys(row)) {
        const AiParameter* parameter = find_ai_parameter(group.parameters, row.key, key);
        std::optional<std::string> value = ask(desktop, parameter);
        // Cancel leaves the section untouched, but the answers given so far stay in the two cache
        // boxes.
        if (!value)
            return;
        // Skipping before either box is written keeps the YAML pieces and the display pieces in
        // step.
        if (value->empty())
            continue;
        std::string keys = keys_box.text();
        keys.append(ai_parameter_piece(key, *value)).append(ai_parameter_separator);
        keys_box.set_text(std::move(keys));
        display_box.set_text(display_box.text() + ai_display_piece(parameter->shown, *value));
    }

    std::string keys = keys_box.text();
    // Each piece was stored with a separator behind it, so "a=1;b=2;" becomes "a=1;b=2"; with no
    // answers the text is empty and there is nothing to cut.
    if (keys.ends_with(ai_parameter_separator))
        keys.resize(keys.size() - ai_parameter_separator.size());
    keys_box.set_text(keys);
    if (keys.empty())
        return;
    section.add(ai_several_parameters_display(row.label, display_box.text(), group.tag),
                ai_braced_yaml(row.key, keys, group.tag, row.label));
}

void add_ai_selector(ui::Window& window, ui::DesktopServices& desktop, const AiGroup& group,
                     editor::ListSection section)
{
    // The cache is emptied before the row is looked up, so a click with no row chosen clears it
    // too. A group without this flag starts from whatever the boxes already hold.
    if (group.empties_cache) {
        window.edit_box(names::cache_keys_box).set_text("");
        window.edit_box(names::cache_display_box).set_text("");
    }
    const AiSelector* row = chosen_row(window, group);
    if (!row)
        return;
    switch (row->shape) {
    case AiShape::NoParameter:
        section.add(ai_plain_display(row->label, group.tag), ai_plain_yaml(row->key, group.tag, row->label));
        break;
    case AiShape::OneParameter:
    case AiShape::AfterBlank:
        add_one_parameter(desktop, group, *row, section);
        break;
    case AiShape::SeveralParameters:
        add_several_parameters(window, desktop, group, *row, section);
        break;
    }
}

void on_ai_goal_add_clicked(ui::Window& window, ui::DesktopServices& desktop, const AiGroup& group)
{
    add_ai_selector(window, desktop, group, editor::section_of(window, ai_goals_list));
    refresh_mob_preview(window);
}

void on_ai_target_add_clicked(ui::Window& window, ui::DesktopServices& desktop, const AiGroup& group)
{
    add_ai_selector(window, desktop, group, editor::section_of(window, ai_targets_list));
    refresh_mob_preview(window);
}

void on_ai_help_clicked(ui::DesktopServices& desktop)
{
    desktop.open_url(settings::ai_selectors_url);
}

}  // namespace

void install_mob_ai_pages(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;
    for (const AiGroup& group : ai_goal_groups) {
        // chosen_row uses the combo's item index directly as an index into group.rows, so the
        // items must stay in table order with no extra entry in front.
        editor::fill_combo(window, group.combo, group.rows, &AiSelector::label);
        ui::bind_row(window, desktop, group.add_button, ui::Event::Clicked, group, on_ai_goal_add_clicked);
    }
    for (const AiGroup& group : ai_target_groups) {
        editor::fill_combo(window, group.combo, group.rows, &AiSelector::label);
        ui::bind_row(window, desktop, group.add_button, ui::Event::Clicked, group, on_ai_target_add_clicked);
    }
    for (ui::ButtonName help : {names::goal_help_button, names::target_help_button})
        ui::bind(window, desktop, help, ui::Event::Clicked, on_ai_help_clicked);
}

}  // namespace mm::mob_editor
