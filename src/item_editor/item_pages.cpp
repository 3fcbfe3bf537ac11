/*
 * Turns clicks, selections and hovers on the item pages into list lines, tips and a rebuilt
 * preview. install_item_pages fills the combos from the constant tables, so a selected index is
 * also the table row, and then binds the handlers. An add handler takes that row and the typed
 * text, has item_lines build a display line and a YAML line, and adds both to the section's pair
 * of lists before refresh_item_preview runs. The handlers keep no state of their own; what they
 * need is read from the window's controls at each event.
 */
#include "item_editor/item_pages.h"

#include "common/settings.h"
#include "editor/dye_colour.h"
#include "editor/list_section.h"
#include "editor/table_combo.h"
#include "item_editor/item_format.h"
#include "item_editor/item_lines.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
#include "item_editor/item_text.h"
#include "ui/bind.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace mm::item_editor {

namespace {

using ui::Event;
using ui::Window;

// The combo's selected row of a table of `rows` rows, or -1.
int selected_row(const Window& window, ui::ComboBoxName combo, std::size_t rows)
{
    const int index = window.combo_box(combo).selected();
    // Callers index the table as soon as the result is not negative, so a row past the end must
    // become -1 too: with the six yes-or-no options, 5 is kept and 6 gives -1.
    return index >= 0 && static_cast<std::size_t>(index) < rows ? index : -1;
}

// The text is taken by value and moved on, so callers can pass a freshly wrapped string without a
// further copy.
void attach_tip(Window& window, ui::AnyName control, std::string text)
{
    window.balloon_tip(item_names::balloon_tip).attach(window.control(control), std::move(text), -1);
}

// 物品原版属性

// Adds the attribute to slot `slot` when the slot combo names it.
void add_item_attribute_for_slot(Window& window, int slot)
{
    // The add handler calls this for each slot, and this test lets at most one call through: with
    // HEAD selected the combo gives 3, so only slot 3 goes on. No selection matches no slot, since
    // slots count from 0.
    if (window.combo_box(item_names::attribute_slot_combo).selected() != slot)
        return;
    const int attribute = selected_row(window, item_names::attribute_name_combo, item_attributes.size());
    if (attribute < 0)
        return;
    const std::string& value = window.edit_box(item_names::attribute_value_box).text();
    // Only an empty box is refused; other text goes into the line as typed, without a check that
    // it is a number.
    if (value.empty())
        return;
    const AttributeSlot& row = attribute_slots[static_cast<std::size_t>(slot)];
    const ItemAttribute& attr = item_attributes[static_cast<std::size_t>(attribute)];
    // Each slot has its own two lists. Both lines go in through one call, which keeps every YAML
    // line paired with its display line.
    editor::section_of(window, editor::list_section_controls(row.display_list, row.yaml_list, "", ""))
        .add(attribute_display_line(row, attr, value), attribute_yaml_line(attr, value));
}

// Offers the click to every slot and leaves the choice to add_item_attribute_for_slot. The preview
// is rebuilt once after the loop, not once per slot.
void on_item_attribute_add_clicked(Window& window)
{
    for (std::size_t slot = 0; slot < attribute_slots.size(); ++slot)
        add_item_attribute_for_slot(window, static_cast<int>(slot));
    refresh_item_preview(window);
}

void on_item_attribute_slot_selected(Window& window)
{
    const int slot = selected_row(window, item_names::attribute_slot_combo, attribute_slots.size());
    // The slot's row number is used directly as the page number. Turning the page changes no item
    // value, so the preview is left alone.
    if (slot >= 0)
        window.page_control(item_names::attribute_display_pages).set_current(slot);
}

// Shows the help of the selected attribute, not of an entry under the mouse. Without a selection
// no new tip is attached.
void on_item_attribute_name_hovered(Window& window)
{
    const int attribute = selected_row(window, item_names::attribute_name_combo, item_attributes.size());
    if (attribute >= 0)
        attach_tip(window, item_names::attribute_name_combo,
                   wrap_tip(item_attributes[static_cast<std::size_t>(attribute)].help));
}

// 物品选项

// The radio pair of the yes-or-no options, in the order their lines are tried.
struct YesNoRadio {
    ui::RadioBoxName radio;
    bool yes;
};

// Both entries are tried independently, yes first; the loop does not stop at the first checked
// radio.
constexpr std::array<YesNoRadio, 2> yes_no_radios = {{
    {item_names::option_yes_radio, true},
    {item_names::option_no_radio, false},
}};

// With Unbreakable selected and the yes radio checked, the YAML line starts "    Unbreakable:
// true"; with the no radio checked it ends in false instead.
void on_item_option_yes_no_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::option_yes_no_combo, item_yes_no_options.size());
    for (const YesNoRadio& pair : yes_no_radios) {
        // The row test stands before the table access below, because a row of -1 cast to size_t
        // would index far outside the table.
        if (row < 0 || !window.radio_box(pair.radio).checked())
            continue;
        const ItemOption& option = item_yes_no_options[static_cast<std::size_t>(row)];
        editor::section_of(window, options_section.lists)
            .add(yes_no_option_display_line(option, pair.yes), yes_no_option_yaml_line(option, pair.yes));
    }
    refresh_item_preview(window);
}

// Adds to the same lists as the yes-or-no handler. With Color selected and 0,255,0 typed, the YAML
// line starts "    Color: 0,255,0".
void on_item_option_value_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::option_value_combo, item_value_options.size());
    const std::string& value = window.edit_box(item_names::option_value_box).text();
    if (row >= 0 && !value.empty()) {
        const ItemOption& option = item_value_options[static_cast<std::size_t>(row)];
        editor::section_of(window, options_section.lists)
            .add(value_option_display_line(option, value), value_option_yaml_line(option, value));
    }
    refresh_item_preview(window);
}

// A clipboard that cannot be opened is passed over without a message.
void on_dye_colour_copy_clicked(Window& window, ui::DesktopServices& desktop)
{
    const int row = selected_row(window, item_names::dye_colour_combo, editor::dye_colours.size());
    // The name is copied, not the label the combo shows. Nothing in the item changes, so no
    // preview is rebuilt.
    if (row >= 0)
        static_cast<void>(desktop.set_clipboard_text(editor::dye_colours[static_cast<std::size_t>(row)].name));
}

// Needs no window, since neither the item nor a selection affects which page opens.
void on_player_head_site_clicked(ui::DesktopServices& desktop)
{
    desktop.open_url(settings::player_heads_url);
}

// An option combo and the table whose rows it offers; hovering it shows the chosen row's help.
struct OptionCombo {
    ui::ComboBoxName combo;
    // A view, not a copy; it stays valid because the tables it points to are constants that live
    // as long as the program.
    std::span<const ItemOption> rows;
};

// Used twice by install_item_pages, to fill the combos and to bind their hover handler. Being at
// namespace scope, the rows passed to bind_row outlive that call.
constexpr std::array<OptionCombo, 2> option_combos = {{
    {item_names::option_yes_no_combo, item_yes_no_options},
    {item_names::option_value_combo, item_value_options},
}};

// Option help can hold several lines, so it goes through wrap_tip_lines and not wrap_tip: the help
// of Player has four line breaks and becomes five separately wrapped lines.
void attach_option_help(Window& window, const OptionCombo& options)
{
    const int row = selected_row(window, options.combo, options.rows.size());
    if (row >= 0)
        attach_tip(window, options.combo, wrap_tip_lines(options.rows[static_cast<std::size_t>(row)].help));
}

// 物品附魔

void on_item_enchant_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::enchant_combo, enchantments.size());
    const std::string& level = window.edit_box(item_names::enchant_level_box).text();
    // A level of 5 for DAMAGE_ALL gives a YAML line starting "  - DAMAGE_ALL:5". Its comment
    // carries the label from which the reader later restores the display line.
    if (row >= 0 && !level.empty()) {
        const Enchantment& enchantment = enchantments[static_cast<std::size_t>(row)];
        editor::section_of(window, enchantments_section.lists)
            .add(enchantment_display_line(enchantment, level), enchantment_yaml_line(enchantment, level));
    }
    refresh_item_preview(window);
}

// 药水瓶与药水箭状态效果

void on_item_potion_effect_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::potion_combo, potion_effects.size());
    const std::string& duration = window.edit_box(item_names::potion_duration_box).text();
    const std::string& level = window.edit_box(item_names::potion_level_box).text();
    // The YAML line tells its parts apart by position, as in "  - SPEED 200 1", so a missing
    // duration or level would shift the other into the wrong place.
    if (row >= 0 && !duration.empty() && !level.empty()) {
        const PotionEffect& effect = potion_effects[static_cast<std::size_t>(row)];
        editor::section_of(window, potion_effects_section.lists)
            .add(potion_effect_display_line(effect, duration, level),
                 potion_effect_yaml_line(effect, duration, level));
    }
    refresh_item_preview(window);
}

void on_item_potion_effect_hovered(Window& window)
{
    const int row = selected_row(window, item_names::potion_combo, potion_effects.size());
    if (row >= 0)
        attach_tip(window, item_names::potion_combo, wrap_tip(potion_effects[static_cast<std::size_t>(row)].help));
}

}  // namespace

void install_item_pages(const editor::EditorContext& context)
{
    Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;

    // The last argument picks the column shown. Items must go in by table order, because handlers
    // use the selected index as the table row.
    editor::fill_combo(window, item_names::attribute_slot_combo, attribute_slots, &AttributeSlot::label);
    editor::fill_combo(window, item_names::attribute_name_combo, item_attributes, &ItemAttribute::label);
    for (const OptionCombo& options : option_combos)
        editor::fill_combo(window, options.combo, options.rows, &ItemOption::label);
    editor::fill_combo(window, item_names::dye_colour_combo, editor::dye_colours, &editor::DyeColour::label);
    editor::fill_combo(window, item_names::enchant_combo, enchantments, &Enchantment::label);
    editor::fill_combo(window, item_names::potion_combo, potion_effects, &PotionEffect::name);

    // Fields and radio pairs whose change only rebuilds the text.
    for (const editor::FieldLine& field : item_base_fields)
        ui::bind(window, field.box, Event::Changed, refresh_item_preview);
    // The lore box is not among item_base_fields, so the loop above does not cover it.
    ui::bind(window, item_names::lore_box, Event::Changed, refresh_item_preview);
    // Both radios of a pair are bound, because a click on either one can change whether the flag
    // is written.
    for (const HideFlag& flag : hide_flags) {
        ui::bind(window, flag.show_radio, Event::Clicked, refresh_item_preview);
        ui::bind(window, flag.hide_radio, Event::Clicked, refresh_item_preview);
    }

    // The delete and clear buttons of every list.
    editor::install_list_sections(window, item_list_sections, refresh_item_preview);

    ui::bind(window, item_names::attribute_add_button, Event::Clicked, on_item_attribute_add_clicked);
    ui::bind(window, item_names::attribute_slot_combo, Event::Selected, on_item_attribute_slot_selected);
    ui::bind(window, item_names::attribute_name_combo, Event::Hovered, on_item_attribute_name_hovered);

    ui::bind(window, item_names::option_yes_no_add_button, Event::Clicked, on_item_option_yes_no_add_clicked);
    ui::bind(window, item_names::option_value_add_button, Event::Clicked, on_item_option_value_add_clicked);
    // The copy and site handlers reach outside the window, so the desktop services are passed
    // along with the binding.
    ui::bind(window, desktop, item_names::dye_colour_copy_button, Event::Clicked, on_dye_colour_copy_clicked);
    ui::bind(window, desktop, item_names::player_head_site_button, Event::Clicked, on_player_head_site_clicked);
    // One handler serves both option combos; the bound row tells it which combo and table to use.
    for (const OptionCombo& options : option_combos)
        ui::bind_row(window, options.combo, Event::Hovered, options, attach_option_help);

    ui::bind(window, item_names::enchant_add_button, Event::Clicked, on_item_enchant_add_clicked);

    ui::bind(window, item_names::potion_add_button, Event::Clicked, on_item_potion_effect_add_clicked);
    ui::bind(window, item_names::potion_combo, Event::Hovered, on_item_potion_effect_hovered);
}

}  // namespace mm::item_editor
