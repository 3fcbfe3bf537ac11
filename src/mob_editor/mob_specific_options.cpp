#include "mob_editor/mob_specific_options.h"

#include "mob_editor/group_options.h"
#include "mob_editor/mob_general_options.h"
#include "mob_editor/mob_text.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_lines.h"
#include "mob_editor/specific_option_names.h"
#include "ui/bind.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace mm::mob_editor {

namespace names = specific_option_names;

namespace {

// The two pages work alike: one combo chooses the kind (group), one its option, and the option is
// answered in the choice combo, the value box or both.
struct OptionPage {
    std::string_view owner_combo;
    std::string_view option_combo;
    std::string_view choice_combo;
    std::string_view value_box;
    std::span<const OptionOwner> (*owners)();
    std::span<const OptionTip> tips;
    std::string_view scope;
};

const OptionPage specific_page {names::kind_combo, names::option_combo, names::choice_combo,
                                names::value_box, specific_entity_kinds, specific_option_tips,
                                specific_entity_scope};
const OptionPage group_page {names::group_combo, names::group_option_combo, names::group_choice_combo,
                             names::group_value_box, option_groups, group_option_tips,
                             option_group_scope};

const EntityOption* chosen_option(ui::Window& window, const OptionPage& page)
{
    return option_at(page.owners(), window.combo_box(page.owner_combo).selected(),
                     window.combo_box(page.option_combo).selected());
}

void fill_choices(ui::ComboBox& combo, std::span<const std::string_view> texts)
{
    combo.clear();
    for (std::string_view text : texts)
        combo.add_item(std::string(text));
    combo.set_selected(0);
}

void fill_choices(ui::ComboBox& combo, std::span<const OptionChoice> choices)
{
    combo.clear();
    for (const OptionChoice& choice : choices)
        combo.add_item(std::string(choice.text));
    combo.set_selected(0);
}

void show_input(ui::Window& window, const OptionPage& page)
{
    const EntityOption* option = chosen_option(window, page);
    if (!option)
        return;
    ui::ComboBox& choices = window.combo_box(page.choice_combo);
    switch (option->input) {
    case OptionInput::YesNo: fill_choices(choices, yes_no_choice_texts); break;
    case OptionInput::Choice:
    case OptionInput::Pose: fill_choices(choices, option->choices); break;
    case OptionInput::Value: break;
    }
    choices.set_visible(option->input != OptionInput::Value);
    window.control(page.value_box)
        .set_visible(option->input == OptionInput::Value || option->input == OptionInput::Pose);
}

void choose_owner(ui::Window& window, const OptionPage& page)
{
    std::span<const OptionOwner> owners = page.owners();
    int owner = window.combo_box(page.owner_combo).selected();
    if (owner < 0 || static_cast<std::size_t>(owner) >= owners.size())
        return;
    ui::ComboBox& options = window.combo_box(page.option_combo);
    options.clear();
    window.combo_box(page.choice_combo).clear();
    for (const EntityOption& option : owners[static_cast<std::size_t>(owner)].options)
        options.add_item(std::string(option.text));
    options.set_selected(0);
    show_input(window, page);
}

void add_chosen(ui::Window& window, const OptionPage& page)
{
    if (const EntityOption* option = chosen_option(window, page)) {
        std::optional<OptionRow> row = make_option_row(page.scope, *option, window.combo_box(page.choice_combo).selected(),
                                                       window.edit_box(page.value_box).text());
        if (row)
            entity_options_section(window).add(std::move(row->display), std::move(row->yaml));
    }
    refresh_mob_preview(window);
}

void show_tip(ui::Window& window, const OptionPage& page)
{
    const ui::ComboBox& combo = window.combo_box(page.option_combo);
    ui::BalloonTip& balloon = window.balloon_tip(names::balloon_tip);
    std::optional<std::string_view> tip = option_tip(page.tips, window.combo_box(page.owner_combo).selected(), combo.selected());
    if (tip)
        balloon.attach(combo, std::string(*tip), -1);
    else
        balloon.detach(combo);
}

}  // namespace

void on_specific_entity_kind_selected(ui::Window& window)
{
    choose_owner(window, specific_page);
}

void on_group_option_kind_selected(ui::Window& window)
{
    choose_owner(window, group_page);
}

void on_specific_entity_option_selected(ui::Window& window)
{
    show_input(window, specific_page);
}

void on_group_option_selected(ui::Window& window)
{
    show_input(window, group_page);
}

void on_specific_entity_add_clicked(ui::Window& window)
{
    add_chosen(window, specific_page);
}

void on_group_option_add_clicked(ui::Window& window)
{
    add_chosen(window, group_page);
}

void on_specific_entity_option_hovered(ui::Window& window)
{
    show_tip(window, specific_page);
}

void on_group_option_hovered(ui::Window& window)
{
    show_tip(window, group_page);
}

void install_mob_specific_options(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::bind(window, names::kind_combo, ui::Event::Selected, on_specific_entity_kind_selected);
    ui::bind(window, names::option_combo, ui::Event::Selected, on_specific_entity_option_selected);
    ui::bind(window, names::option_combo, ui::Event::Hovered, on_specific_entity_option_hovered);
    ui::bind(window, names::add_button, ui::Event::Clicked, on_specific_entity_add_clicked);
    ui::bind(window, names::group_combo, ui::Event::Selected, on_group_option_kind_selected);
    ui::bind(window, names::group_option_combo, ui::Event::Selected, on_group_option_selected);
    ui::bind(window, names::group_option_combo, ui::Event::Hovered, on_group_option_hovered);
    ui::bind(window, names::group_add_button, ui::Event::Clicked, on_group_option_add_clicked);
}

}  // namespace mm::mob_editor
