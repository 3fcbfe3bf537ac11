#pragma once

// The placeholder pickers of page 特殊字符: a combo box of snippets and a copy button each.

#include "tools/placeholder_tables.h"
#include "ui/control_name.h"
#include "ui/desktop_services.h"
#include "ui/window.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mm::tools {

struct PlaceholderPicker {
    ui::GroupBoxName group;
    ui::ComboBoxName combo;
    ui::ButtonName button;
    std::span<const PlaceholderRow> rows;
};

// The eight pickers in layout order.
std::span<const PlaceholderPicker> placeholder_pickers();

// The row's text with the answers of its input boxes; nothing after Cancel in any of them.
std::optional<std::string> placeholder_text(const PlaceholderRow& row, ui::DesktopServices& desktop);

// Copies the chosen row's text. No row chosen or Cancel leaves the clipboard as it was; a clipboard
// that cannot be opened is passed over without a message.
void copy_placeholder(ui::Window& window, ui::DesktopServices& desktop, const PlaceholderPicker& picker);

}  // namespace mm::tools
