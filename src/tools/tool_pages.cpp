#include "tools/tool_pages.h"

#include "tools/command_builders.h"
#include "tools/placeholder_pickers.h"
#include "tools/tool_names.h"
#include "ui/bind.h"

namespace mm::tools {

namespace names = tool_names;

void install_tool_pages(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;

    ui::bind(window, desktop, names::command_copy_button, ui::Event::Clicked, copy_command_preview_to_clipboard);
    ui::bind(window, desktop, names::general_button, ui::Event::Clicked, on_general_command_build_clicked);
    ui::bind(window, desktop, names::item_button, ui::Event::Clicked, on_item_command_build_clicked);
    ui::bind(window, desktop, names::mob_button, ui::Event::Clicked, on_mob_command_build_clicked);
    ui::bind(window, desktop, names::egg_button, ui::Event::Clicked, on_egg_command_build_clicked);
    ui::bind(window, desktop, names::debug_button, ui::Event::Clicked, on_debug_command_build_clicked);
    ui::bind(window, desktop, names::spawner_build_button, ui::Event::Clicked, on_spawner_command_build_clicked);
    ui::bind(window, names::spawner_command_combo, ui::Event::Selected, on_spawner_command_selected);
    ui::bind(window, desktop, names::spawner_help_button, ui::Event::Clicked, on_spawner_help_clicked);

    ui::bind(window, desktop, names::special_char_button, ui::Event::Clicked, on_special_char_copy_clicked);
    ui::bind(window, desktop, names::color_code_button, ui::Event::Clicked, on_color_code_copy_clicked);
    ui::bind(window, desktop, names::caster_button, ui::Event::Clicked, on_caster_placeholder_copy_clicked);
    ui::bind(window, desktop, names::skill_button, ui::Event::Clicked, on_skill_placeholder_copy_clicked);
    ui::bind(window, desktop, names::target_button, ui::Event::Clicked, on_target_placeholder_copy_clicked);
    ui::bind(window, desktop, names::trigger_button, ui::Event::Clicked, on_trigger_placeholder_copy_clicked);
    ui::bind(window, desktop, names::score_random_button, ui::Event::Clicked, on_score_random_placeholder_copy_clicked);
    ui::bind(window, desktop, names::papi_button, ui::Event::Clicked, on_papi_placeholder_copy_clicked);
}

const editor::EditorKind command_kind {
    .key = "commands",
    .main_page = 4,
    .install = install_tool_pages,
};

}  // namespace mm::tools
