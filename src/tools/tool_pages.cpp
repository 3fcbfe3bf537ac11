#include "tools/tool_pages.h"

#include "editor/table_combo.h"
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
    for (const CommandPage& page : command_pages()) {
        editor::fill_combo(window, page.combo, page.rows, &CommandRow::label);
        ui::bind_row(window, desktop, page.button, ui::Event::Clicked, page, build_page_command);
    }
    editor::fill_combo(window, names::spawner_command_combo, spawner_commands, &SpawnerCommand::label);
    editor::fill_combo(window, names::option_combo, spawner_options, &SpawnerOption::label);
    ui::bind(window, desktop, names::spawner_build_button, ui::Event::Clicked, on_spawner_command_build_clicked);
    ui::bind(window, names::spawner_command_combo, ui::Event::Selected, on_spawner_command_selected);
    ui::bind(window, desktop, names::spawner_help_button, ui::Event::Clicked, on_spawner_help_clicked);

    for (const PlaceholderPicker& picker : placeholder_pickers()) {
        editor::fill_combo(window, picker.combo, picker.rows, &PlaceholderRow::label);
        ui::bind_row(window, desktop, picker.button, ui::Event::Clicked, picker, copy_placeholder);
    }
}

const editor::EditorKind command_kind {
    .key = "commands",
    .main_page = 4,
    .install = install_tool_pages,
};

}  // namespace mm::tools
