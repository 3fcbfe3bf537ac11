#include "tools/tool_pages.h"

#include "tools/command_builders.h"
#include "tools/placeholder_pickers.h"
#include "tools/tool_names.h"

namespace mm::tools {

namespace names = tool_names;

void install_tool_pages(const shell::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;
    auto bind = [&window, &desktop](std::string_view button, void (*handler)(ui::Window&, ui::DesktopServices&)) {
        window.on(button, ui::Event::Clicked, [&window, &desktop, handler] { handler(window, desktop); });
    };

    bind(names::command_copy_button, copy_command_preview_to_clipboard);
    bind(names::general_button, on_general_command_build_clicked);
    bind(names::item_button, on_item_command_build_clicked);
    bind(names::mob_button, on_mob_command_build_clicked);
    bind(names::egg_button, on_egg_command_build_clicked);
    bind(names::debug_button, on_debug_command_build_clicked);
    bind(names::spawner_build_button, on_spawner_command_build_clicked);
    window.on(names::spawner_command_combo, ui::Event::Selected, [&window] { on_spawner_command_selected(window); });
    window.on(names::spawner_help_button, ui::Event::Clicked, [&desktop] { on_spawner_help_clicked(desktop); });

    bind(names::special_char_button, on_special_char_copy_clicked);
    bind(names::color_code_button, on_color_code_copy_clicked);
    bind(names::caster_button, on_caster_placeholder_copy_clicked);
    bind(names::skill_button, on_skill_placeholder_copy_clicked);
    bind(names::target_button, on_target_placeholder_copy_clicked);
    bind(names::trigger_button, on_trigger_placeholder_copy_clicked);
    bind(names::score_random_button, on_score_random_placeholder_copy_clicked);
    bind(names::papi_button, on_papi_placeholder_copy_clicked);
}

}  // namespace mm::tools
