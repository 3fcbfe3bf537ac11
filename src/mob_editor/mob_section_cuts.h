#pragma once

// The Drops, DamageModifiers, Equipment, LevelModifiers and Attribute sections of a mob file read
// back into the mob pages.

#include "ui/window.h"

#include <string>
#include <string_view>

namespace mm::reader {

void read_mob_drops(ui::Window& window);
void read_mob_damage_modifiers(ui::Window& window);
void read_mob_equipment(ui::Window& window);
void read_mob_level_modifiers(ui::Window& window);
void read_mob_attributes(ui::Window& window);

// The display line the damage page shows for a modifier line; a cause of no row shows the line
// itself, trimmed.
std::string damage_display_line_of(std::string_view yaml_line);

}  // namespace mm::reader
