/*
 * Connects the mob's basic controls to refresh_mob_preview, so that an edit or a choice rebuilds
 * the mob text. Plain edit and combo boxes are bound to it directly, while the switches, disguise
 * radio buttons and kill message button have handlers that first update a caption, a visibility or
 * a list and then refresh. install_mob_base_pages fills the boss bar combos and makes all these
 * bindings.
 */
#include "mob_editor/mob_base_pages.h"

#include "common/settings.h"
#include "editor/table_combo.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_text.h"
#include "ui/bind.h"

#include <array>
#include <string>

namespace mm::mob_editor {

namespace names = mob_names;

namespace {

// Boxes whose every change rebuilds the mob text, besides the equipment and level rows and the
// attribute box.
constexpr std::array<ui::EditBoxName, 10> rebuilding_edit_boxes = {
    names::name_box,
    names::display_name_box,
    names::health_box,
    names::damage_box,
    names::armor_box,
    names::faction_box,
    names::mount_box,
    names::disguise_player_box,
    names::boss_bar_title_box,
    names::boss_bar_range_box,
};

constexpr std::array<ui::ComboBoxName, 4> rebuilding_combos = {
    names::kind_combo,
    names::disguise_kind_combo,
    names::boss_bar_colour_combo,
    names::boss_bar_style_combo,
};

constexpr std::string_view switch_on = "开";
constexpr std::string_view switch_off = "关";

void show_switch_caption(ui::CheckBox& check)
{
    check.set_caption(std::string(check.checked() ? switch_on : switch_off));
}

}  // namespace

// Rereads every switch box without rebuilding the mob text; on_switch_box_clicked updates just the
// box clicked and does rebuild it.
void show_switch_captions(ui::Window& window)
{
    for (ui::CheckBoxName box : names::switch_boxes)
        show_switch_caption(window.check_box(box));
}

void on_switch_box_clicked(ui::Window& window, const ui::CheckBoxName& box)
{
    show_switch_caption(window.check_box(box));
    refresh_mob_preview(window);
}

void on_boss_bar_switch_clicked(ui::Window& window)
{
    // Visibility is taken from the check state rather than toggled, so the two cannot drift apart
    // over repeated clicks. Hiding the group leaves its inputs' contents alone.
    window.group_box(names::boss_bar_group).set_visible(window.check_box(names::boss_bar_switch).checked());
    refresh_mob_preview(window);
}

void on_disguise_player_chosen(ui::Window& window)
{
    // The player box and the kind combo share one choice: each radio handler shows its own control
    // and hides the other, without clearing the hidden one.
    window.edit_box(names::disguise_player_box).set_visible(true);
    window.combo_box(names::disguise_kind_combo).set_visible(false);
    refresh_mob_preview(window);
}

void on_disguise_kind_chosen(ui::Window& window)
{
    window.combo_box(names::disguise_kind_combo).set_visible(true);
    window.edit_box(names::disguise_player_box).set_visible(false);
    refresh_mob_preview(window);
}

void on_kill_message_add_clicked(ui::Window& window)
{
    const std::string& message = window.edit_box(names::kill_message_box).text();
    // An empty message changes nothing, so the rebuild is skipped as well. A repeated message is
    // not filtered out here.
    if (message.empty())
        return;
    window.list_box(names::kill_message_list).add_item(message);
    refresh_mob_preview(window);
}

void install_mob_base_pages(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;

    // The items go in before the Selected handlers are bound below, so filling these combos cannot
    // trigger those rebuilds.
    editor::fill_combo(window, names::boss_bar_colour_combo, boss_bar_colours, &BossBarChoice::item);
    editor::fill_combo(window, names::boss_bar_style_combo, boss_bar_styles, &BossBarChoice::item);
    for (ui::EditBoxName box : rebuilding_edit_boxes)
        ui::bind(window, box, ui::Event::Changed, refresh_mob_preview);
    // The braced list of pointers compiles only while both tables have the same type, which for
    // std::array includes the length.
    for (const auto* rows : {&equipment_slots, &level_modifiers}) {
        for (const editor::FieldLine& row : *rows)
            ui::bind(window, row.box, ui::Event::Changed, refresh_mob_preview);
    }
    ui::bind(window, names::attribute_box, ui::Event::Changed, refresh_mob_preview);
    for (ui::ComboBoxName combo : rebuilding_combos)
        ui::bind(window, combo, ui::Event::Selected, refresh_mob_preview);
    for (const ui::CheckBoxName& box : names::switch_boxes)
        ui::bind_row(window, box, ui::Event::Clicked, box, on_switch_box_clicked);

    // This switch has its own handler because it must also show or hide the boss bar group.
    ui::bind(window, names::boss_bar_switch, ui::Event::Clicked, on_boss_bar_switch_clicked);
    ui::bind(window, names::disguise_player_radio, ui::Event::Clicked, on_disguise_player_chosen);
    ui::bind(window, names::disguise_kind_radio, ui::Event::Clicked, on_disguise_kind_chosen);
    ui::bind(window, names::kill_message_add_button, ui::Event::Clicked, on_kill_message_add_clicked);
    // The handler refers to the desktop services object itself, not to context, so that object
    // must exist for as long as the button can be clicked.
    window.on(names::disguise_guide_button, ui::Event::Clicked, [&desktop] { desktop.open_url(settings::disguise_guide_url); });
    window.on(names::disguise_download_button, ui::Event::Clicked, [&desktop] { desktop.open_url(settings::disguise_download_url); });
}

}  // namespace mm::mob_editor
