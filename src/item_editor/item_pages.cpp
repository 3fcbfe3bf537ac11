#include "item_editor/item_pages.h"

#include "common/settings.h"
#include "editor/list_section.h"
#include "item_editor/dye_colour.h"
#include "item_editor/item_lines.h"
#include "item_editor/item_names.h"
#include "item_editor/item_tables.h"
#include "item_editor/item_text.h"
#include "ui/bind.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mm::item_editor {

namespace {

using ui::Event;
using ui::Window;

editor::ListSection section(Window& window, std::string_view display, std::string_view yaml)
{
    return editor::ListSection(window.list_box(display), &window.list_box(yaml));
}

editor::ListSection slot_section(Window& window, const AttributeSlot& slot)
{
    return section(window, slot.display_list, slot.yaml_list);
}

// The combo's selected row of a table of `rows` rows, or -1.
int selected_row(const Window& window, std::string_view combo, std::size_t rows)
{
    const int index = window.combo_box(combo).selected();
    return index >= 0 && static_cast<std::size_t>(index) < rows ? index : -1;
}

void attach_tip(Window& window, std::string_view control, std::string text)
{
    window.balloon_tip(item_names::balloon_tip).attach(window.control(control), std::move(text), -1);
}

// 物品原版属性

// Adds the attribute to slot `slot` when the slot combo names it.
void add_item_attribute_for_slot(Window& window, int slot)
{
    if (window.combo_box(item_names::attribute_slot_combo).selected() != slot)
        return;
    const int attribute = selected_row(window, item_names::attribute_name_combo, item_attributes.size());
    if (attribute < 0)
        return;
    const std::string& value = window.edit_box(item_names::attribute_value_box).text();
    if (value.empty())
        return;
    const AttributeSlot& row = attribute_slots[static_cast<std::size_t>(slot)];
    const ItemAttribute& attr = item_attributes[static_cast<std::size_t>(attribute)];
    slot_section(window, row).add(attribute_display_line(row, attr, value), attribute_yaml_line(attr, value));
}

void on_item_attribute_add_clicked(Window& window)
{
    for (std::size_t slot = 0; slot < attribute_slots.size(); ++slot)
        add_item_attribute_for_slot(window, static_cast<int>(slot));
    refresh_item_preview(window);
}

// Every slot whose display list has a selected line loses it, shown or not.
void on_item_attribute_delete_clicked(Window& window)
{
    for (const AttributeSlot& slot : attribute_slots)
        slot_section(window, slot).remove_selected();
    refresh_item_preview(window);
}

void on_item_attribute_slot_selected(Window& window)
{
    const int slot = selected_row(window, item_names::attribute_slot_combo, attribute_slots.size());
    if (slot >= 0)
        window.page_control(item_names::attribute_display_pages).set_current(slot);
}

void on_item_attribute_name_hovered(Window& window)
{
    const int attribute = selected_row(window, item_names::attribute_name_combo, item_attributes.size());
    if (attribute >= 0)
        attach_tip(window, item_names::attribute_name_combo,
                   wrap_tip(item_attributes[static_cast<std::size_t>(attribute)].help));
}

// 物品选项

void add_item_option_row(Window& window, std::string_view radio, bool yes)
{
    const int row = selected_row(window, item_names::option_yes_no_combo, item_yes_no_options.size());
    if (row < 0 || !window.radio_box(radio).checked())
        return;
    const ItemOption& option = item_yes_no_options[static_cast<std::size_t>(row)];
    section(window, item_names::option_display_list, item_names::option_yaml_list)
        .add(yes_no_option_display_line(option, yes), yes_no_option_yaml_line(option, yes));
}

void add_item_option_yes_row(Window& window)
{
    add_item_option_row(window, item_names::option_yes_radio, true);
}

void add_item_option_no_row(Window& window)
{
    add_item_option_row(window, item_names::option_no_radio, false);
}

void on_item_option_yes_no_add_clicked(Window& window)
{
    add_item_option_yes_row(window);
    add_item_option_no_row(window);
    refresh_item_preview(window);
}

void on_item_option_value_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::option_value_combo, item_value_options.size());
    const std::string& value = window.edit_box(item_names::option_value_box).text();
    if (row >= 0 && !value.empty()) {
        const ItemOption& option = item_value_options[static_cast<std::size_t>(row)];
        section(window, item_names::option_display_list, item_names::option_yaml_list)
            .add(value_option_display_line(option, value), value_option_yaml_line(option, value));
    }
    refresh_item_preview(window);
}

void on_item_option_delete_clicked(Window& window)
{
    section(window, item_names::option_display_list, item_names::option_yaml_list).remove_selected();
    refresh_item_preview(window);
}

// A clipboard that cannot be opened is passed over without a message.
void copy_dye_colour_name(const editor::EditorContext& context)
{
    const int row = selected_row(context.window, item_names::dye_colour_combo, dye_colours.size());
    if (row >= 0)
        static_cast<void>(context.desktop.set_clipboard_text(dye_colours[static_cast<std::size_t>(row)].name));
}

void on_dye_colour_copy_clicked(const editor::EditorContext& context)
{
    copy_dye_colour_name(context);
}

void on_player_head_site_clicked(const editor::EditorContext& context)
{
    context.desktop.open_url(settings::player_heads_url);
}

template <std::size_t N>
void attach_option_help(Window& window, std::string_view combo, const std::array<ItemOption, N>& rows)
{
    const int row = selected_row(window, combo, N);
    if (row >= 0)
        attach_tip(window, combo, wrap_tip_lines(rows[static_cast<std::size_t>(row)].help));
}

void on_item_option_yes_no_hovered(Window& window)
{
    attach_option_help(window, item_names::option_yes_no_combo, item_yes_no_options);
}

void on_item_option_value_hovered(Window& window)
{
    attach_option_help(window, item_names::option_value_combo, item_value_options);
}

// 物品附魔

void on_item_enchant_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::enchant_combo, enchantments.size());
    const std::string& level = window.edit_box(item_names::enchant_level_box).text();
    if (row >= 0 && !level.empty()) {
        const Enchantment& enchantment = enchantments[static_cast<std::size_t>(row)];
        section(window, item_names::enchant_display_list, item_names::enchant_yaml_list)
            .add(enchantment_display_line(enchantment, level), enchantment_yaml_line(enchantment, level));
    }
    refresh_item_preview(window);
}

void on_item_enchant_delete_clicked(Window& window)
{
    section(window, item_names::enchant_display_list, item_names::enchant_yaml_list).remove_selected();
    refresh_item_preview(window);
}

// 药水瓶与药水箭状态效果

void on_item_potion_effect_add_clicked(Window& window)
{
    const int row = selected_row(window, item_names::potion_combo, potion_effects.size());
    const std::string& duration = window.edit_box(item_names::potion_duration_box).text();
    const std::string& level = window.edit_box(item_names::potion_level_box).text();
    if (row >= 0 && !duration.empty() && !level.empty()) {
        const PotionEffect& effect = potion_effects[static_cast<std::size_t>(row)];
        section(window, item_names::potion_display_list, item_names::potion_yaml_list)
            .add(potion_effect_display_line(effect, duration, level),
                 potion_effect_yaml_line(effect, duration, level));
    }
    refresh_item_preview(window);
}

void on_item_potion_effect_delete_clicked(Window& window)
{
    section(window, item_names::potion_display_list, item_names::potion_yaml_list).remove_selected();
    refresh_item_preview(window);
}

void on_item_potion_effect_hovered(Window& window)
{
    const int row = selected_row(window, item_names::potion_combo, potion_effects.size());
    if (row >= 0)
        attach_tip(window, item_names::potion_combo, wrap_tip(potion_effects[static_cast<std::size_t>(row)].help));
}

}  // namespace

void on_item_attributes_clear_clicked(Window& window)
{
    for (const AttributeSlot& slot : attribute_slots)
        slot_section(window, slot).clear();
    refresh_item_preview(window);
}

void on_item_options_clear_clicked(Window& window)
{
    section(window, item_names::option_display_list, item_names::option_yaml_list).clear();
    refresh_item_preview(window);
}

void on_item_enchants_clear_clicked(Window& window)
{
    section(window, item_names::enchant_display_list, item_names::enchant_yaml_list).clear();
    refresh_item_preview(window);
}

void on_item_potion_effects_clear_clicked(Window& window)
{
    section(window, item_names::potion_display_list, item_names::potion_yaml_list).clear();
    refresh_item_preview(window);
}

void install_item_pages(const editor::EditorContext& context)
{
    Window& window = context.window;
    // The context is copied: it holds references only, and the installer's argument may not outlive
    // the window.
    auto bind_context = [&context, &window](std::string_view control, Event event,
                                            void (*handler)(const editor::EditorContext&)) {
        window.on(control, event, [shared = context, handler] { handler(shared); });
    };

    // Fields and radio pairs whose change only rebuilds the text.
    for (const ItemBaseField& field : item_base_fields)
        ui::bind(window, field.box, Event::Changed, refresh_item_preview);
    ui::bind(window, item_names::lore_box, Event::Changed, refresh_item_preview);
    for (const HideFlag& flag : hide_flags) {
        ui::bind(window, flag.show_radio, Event::Clicked, refresh_item_preview);
        ui::bind(window, flag.hide_radio, Event::Clicked, refresh_item_preview);
    }

    ui::bind(window, item_names::attribute_add_button, Event::Clicked, on_item_attribute_add_clicked);
    ui::bind(window, item_names::attribute_delete_button, Event::Clicked, on_item_attribute_delete_clicked);
    ui::bind(window, item_names::attribute_clear_button, Event::Clicked, on_item_attributes_clear_clicked);
    ui::bind(window, item_names::attribute_slot_combo, Event::Selected, on_item_attribute_slot_selected);
    ui::bind(window, item_names::attribute_name_combo, Event::Hovered, on_item_attribute_name_hovered);

    ui::bind(window, item_names::option_yes_no_add_button, Event::Clicked, on_item_option_yes_no_add_clicked);
    ui::bind(window, item_names::option_value_add_button, Event::Clicked, on_item_option_value_add_clicked);
    ui::bind(window, item_names::option_delete_button, Event::Clicked, on_item_option_delete_clicked);
    ui::bind(window, item_names::option_clear_button, Event::Clicked, on_item_options_clear_clicked);
    bind_context(item_names::dye_colour_copy_button, Event::Clicked, on_dye_colour_copy_clicked);
    bind_context(item_names::player_head_site_button, Event::Clicked, on_player_head_site_clicked);
    ui::bind(window, item_names::option_yes_no_combo, Event::Hovered, on_item_option_yes_no_hovered);
    ui::bind(window, item_names::option_value_combo, Event::Hovered, on_item_option_value_hovered);

    ui::bind(window, item_names::enchant_add_button, Event::Clicked, on_item_enchant_add_clicked);
    ui::bind(window, item_names::enchant_delete_button, Event::Clicked, on_item_enchant_delete_clicked);
    ui::bind(window, item_names::enchant_clear_button, Event::Clicked, on_item_enchants_clear_clicked);

    ui::bind(window, item_names::potion_add_button, Event::Clicked, on_item_potion_effect_add_clicked);
    ui::bind(window, item_names::potion_delete_button, Event::Clicked, on_item_potion_effect_delete_clicked);
    ui::bind(window, item_names::potion_clear_button, Event::Clicked, on_item_potion_effects_clear_clicked);
    ui::bind(window, item_names::potion_combo, Event::Hovered, on_item_potion_effect_hovered);
}

}  // namespace mm::item_editor
