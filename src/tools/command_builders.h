#pragma once

// The command pages: builders that compose "/mm" commands from a combo box's row and the answers
// of input boxes, write them into the command preview box and copy them to the clipboard.

#include "tools/command_tables.h"
#include "ui/control_name.h"
#include "ui/desktop_services.h"
#include "ui/window.h"

#include <span>
#include <string_view>

namespace mm::tools {

// One page of commands chosen in a combo box and built by a button.
struct CommandPage {
    ui::ComboBoxName combo;
    ui::ButtonName button;
    bool uses_scratch;  // the page's builder empties the scratch box first
    std::span<const CommandRow> rows;
};

// The five pages in page order (整体命令, 物品命令, 实体命令, 实体生成蛋命令, 调试命令).
std::span<const CommandPage> command_pages();

// Puts the command preview box's content on the clipboard; a clipboard that cannot be opened is
// passed over without a message.
void copy_command_preview_to_clipboard(ui::Window& window, ui::DesktopServices& desktop);

// Builds the page's chosen row (Cancel in an input box builds nothing), then copies the preview.
void build_page_command(ui::Window& window, ui::DesktopServices& desktop, const CommandPage& page);

// Page 定点生成命令.
void on_spawner_command_selected(ui::Window& window);
void on_spawner_command_build_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_spawner_help_clicked(ui::DesktopServices& desktop);

}  // namespace mm::tools
