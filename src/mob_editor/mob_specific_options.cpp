/*
 * Runs two option pages through the same functions, with a row of option_pages telling them which
 * controls and tables to use. Choosing an owner refills its option combo and then the answer
 * controls, choosing an option redoes only the answer controls, and the add button turns the
 * selections and the typed value into a list entry. The selections live only in the combos and are
 * read back as table indexes, so combo items must stay in table order.
 */
#include "mob_editor/mob_specific_options.h"

#include "editor/table_combo.h"
#include "mob_editor/group_options.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_text.h"
#include "mob_editor/specific_entity_kinds.h"
#include "mob_editor/specific_option_lines.h"
#include "mob_editor/specific_option_names.h"
#include "ui/bind.h"

#include <array>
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
    ui::ComboBoxName owner_combo;
    ui::ComboBoxName option_combo;
    ui::ComboBoxName choice_combo;
    ui::EditBoxName value_box;
    ui::ButtonName add_button;
    std::span<const OptionOwner> (*owners)();
    std::span<const OptionTip> tips;
    std::string_view scope;
};

// Page 特定实体, then page 特定组选项.
const std::array<OptionPage, 2> option_pages {{
    {names::kind_combo, names::option_combo, names::choice_combo, names::value_box, names::add_button, specific_entity_kinds, specific_option_tips, specific_entity_scope},
    {names::group_combo, names::group_option_combo, names::group_choice_combo, names::group_value_box, names::group_add_button, option_groups, group_option_tips, option_group_scope},
}};

// Gives null when the two selections lead to no option; callers must test for it.
const EntityOption* chosen_option(ui::Window& window, const OptionPage& page)
{
    return option_at(page.owners(), window.combo_box(page.owner_combo).selected(),
                     window.combo_box(page.option_combo).selected());
}

// An item's position is the answer later given to make_option_row. For a yes/no option 0 writes
// "true" and 1 writes "false", so the texts must keep that order.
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
    // A pose needs both controls: the choice supplies the key of the line and the box its value.
    case OptionInput::Pose: fill_choices(choices, option->choices); break;
    case OptionInput::Value: break;
    }
    choices.set_visible(option->input != OptionInput::Value);
    // Only visibility changes here, so text typed for one option is still in the box when the next
    // one shows it.
    window.control(page.value_box)
        .set_visible(option->input == OptionInput::Value || option->input == OptionInput::Pose);
}

void choose_owner(ui::Window& window, const OptionPage& page)
{
    std::span<const OptionOwner> owners = page.owners();
    int owner = window.combo_box(page.owner_combo).selected();
    // Leaves before anything is cleared, so the old lists stay. With two owners, selection 1
    // passes, while -1 and 2 stop here.
    if (owner < 0 || static_cast<std::size_t>(owner) >= owners.size())
        return;
    ui::ComboBox& options = window.combo_box(page.option_combo);
    options.clear();
    // Cleared here as well because show_input returns early for an owner without options, which
    // would leave the previous owner's choices showing.
    window.combo_box(page.choice_combo).clear();
    for (const EntityOption& option : owners[static_cast<std::size_t>(owner)].options)
        options.add_item(std::string(option.text));
    // Must come before show_input, which reads this selection back to find the option.
    options.set_selected(0);
    show_input(window, page);
}

void add_chosen(ui::Window& window, const OptionPage& page)
{
    if (const EntityOption* option = chosen_option(window, page)) {
        // An empty result adds nothing to the list, yet the preview is still refreshed.
        std::optional<OptionRow> row = make_option_row(page.scope, *option, window.combo_box(page.choice_combo).selected(),
                                                       window.edit_box(page.value_box).text());
        if (row)
            editor::section_of(window, options_list).add(std::move(row->display), std::move(row->yaml));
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

// Needs the owner combos filled and selected first, as choose_owner does nothing for a page
// without a valid owner.
void fill_option_combos(ui::Window& window)
{
    for (const OptionPage& page : option_pages)
        choose_owner(window, page);
}

void install_mob_specific_options(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    // Taken by reference from the namespace-level array, so the row handed to the bindings
    // outlives this call.
    for (const OptionPage& page : option_pages) {
        editor::fill_combo(window, page.owner_combo, page.owners(), &OptionOwner::label);
        ui::bind_row(window, page.owner_combo, ui::Event::Selected, page, choose_owner);
        ui::bind_row(window, page.option_combo, ui::Event::Selected, page, show_input);
        ui::bind_row(window, page.option_combo, ui::Event::Hovered, page, show_tip);
        ui::bind_row(window, page.add_button, ui::Event::Clicked, page, add_chosen);
    }
}

}  // namespace mm::mob_editor
