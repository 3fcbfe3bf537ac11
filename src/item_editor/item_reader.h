#pragma once

// The item reader: a generated item text cut back into the item pages.

#include "editor/editor_kind.h"
#include "item_editor/item_tables.h"
#include "ui/window.h"

#include <string>
#include <string_view>

namespace mm::item_editor {

// Empties the item pages' fields and list sections, rebuilds the item preview and shows every
// hidden flag again.
void reset_item_editor(ui::Window& window);

// Every item value cut out of the parse buffer into the item pages, in the item text's order.
void read_item_values(ui::Window& window, const editor::FileLines& lines);

// The display line the reader gives one YAML line of a section. Attribute and enchantment names
// come from the line's comment; an option or potion line that fits no row shows itself, trimmed,
// so that every YAML line has its display line.
std::string attribute_display_line_of(const AttributeSlot& slot, std::string_view yaml_line);
std::string option_display_line_of(std::string_view yaml_line);
std::string enchantment_display_line_of(std::string_view yaml_line);
std::string potion_effect_display_line_of(std::string_view yaml_line);

}  // namespace mm::item_editor
