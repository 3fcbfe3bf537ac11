#include "mob_editor/mob_base_pages.h"

#include "common/settings.h"
#include "mob_editor/mob_names.h"
#include "mob_editor/mob_text.h"
#include "ui/bind.h"

#include <array>
#include <string>

namespace mm::mob_editor {

namespace names = mob_names;

namespace {

// Boxes whose every change rebuilds the mob text.
constexpr std::array<std::string_view, 23> rebuilding_edit_boxes = {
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
    names::head_box,
    names::chest_box,
    names::legs_box,
    names::feet_box,
    names::main_hand_box,
    names::off_hand_box,
    names::level_health_box,
    names::level_damage_box,
    names::level_knockback_box,
    names::level_power_box,
    names::level_armor_box,
    names::level_speed_box,
    names::attribute_box,
};

constexpr std::array<std::string_view, 4> rebuilding_combos = {
    names::kind_combo,
    names::disguise_kind_combo,
    names::boss_bar_colour_combo,
    names::boss_bar_style_combo,
};

constexpr std::array<std::string_view, 7> switch_boxes = {
    names::threat_check,
    names::immunity_check,
    names::disguise_dynamic_name_check,
    names::boss_bar_enabled_check,
    names::boss_bar_fog_check,
    names::boss_bar_darken_check,
    names::boss_bar_music_check,
};

constexpr std::string_view switch_on = "开";
constexpr std::string_view switch_off = "关";

}  // namespace

void on_switch_box_clicked(ui::Window& window, std::string_view box)
{
    ui::CheckBox& check = window.check_box(box);
    check.set_caption(std::string(check.checked() ? switch_on : switch_off));
    refresh_mob_preview(window);
}

void on_boss_bar_switch_clicked(ui::Window& window)
{
    window.group_box(names::boss_bar_group).set_visible(window.check_box(names::boss_bar_switch).checked());
    refresh_mob_preview(window);
}

void on_disguise_player_chosen(ui::Window& window)
{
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
    if (message.empty())
        return;
    window.list_box(names::kill_message_list).add_item(message);
    refresh_mob_preview(window);
}

void on_kill_message_delete_clicked(ui::Window& window)
{
    ui::ListBox& messages = window.list_box(names::kill_message_list);
    int selected = messages.selected();
    if (selected >= 0 && selected < messages.count())
        messages.remove_item(selected);
    refresh_mob_preview(window);
}

void on_kill_messages_clear_clicked(ui::Window& window)
{
    window.list_box(names::kill_message_list).clear();
    refresh_mob_preview(window);
}

void install_mob_base_pages(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;

    for (std::string_view box : rebuilding_edit_boxes)
        ui::bind(window, box, ui::Event::Changed, refresh_mob_preview);
    for (std::string_view combo : rebuilding_combos)
        ui::bind(window, combo, ui::Event::Selected, refresh_mob_preview);
    for (std::string_view box : switch_boxes)
        window.on(box, ui::Event::Clicked, [&window, box] { on_switch_box_clicked(window, box); });

    ui::bind(window, names::boss_bar_switch, ui::Event::Clicked, on_boss_bar_switch_clicked);
    ui::bind(window, names::disguise_player_radio, ui::Event::Clicked, on_disguise_player_chosen);
    ui::bind(window, names::disguise_kind_radio, ui::Event::Clicked, on_disguise_kind_chosen);
    ui::bind(window, names::kill_message_add_button, ui::Event::Clicked, on_kill_message_add_clicked);
    ui::bind(window, names::kill_message_delete_button, ui::Event::Clicked, on_kill_message_delete_clicked);
    ui::bind(window, names::kill_message_clear_button, ui::Event::Clicked, on_kill_messages_clear_clicked);
    window.on(names::disguise_guide_button, ui::Event::Clicked, [&desktop] { desktop.open_url(settings::disguise_guide_url); });
    window.on(names::disguise_download_button, ui::Event::Clicked, [&desktop] { desktop.open_url(settings::disguise_download_url); });
}

}  // namespace mm::mob_editor
