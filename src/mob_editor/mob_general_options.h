#pragma once

// Mob options page 通用 (yes/no and numeric options) and the options pages' guide button. The
// Options section's shared list, with its delete and clear buttons, is the kind's list section.

#include "editor/editor_context.h"
#include "ui/window.h"

#include <string>
#include <string_view>

namespace mm::mob_editor {

// "[" label "] [" answer "] [通用]": the display line of an entry of page 通用.
std::string general_option_display(std::string_view label, std::string_view answer);

// Adds the yes entry of the chosen row when "是" is checked; for Despawn the entry of the chosen
// answer, whichever radio box is checked.
void add_general_yes_option(ui::Window& window);
// Adds the no entry of the chosen row when "否" is checked; Despawn is not answered here.
void add_general_no_option(ui::Window& window);

void on_yes_no_option_add_clicked(ui::Window& window);
void on_numeric_option_add_clicked(ui::Window& window);
// Despawn shows its answer combo box in place of the radio boxes.
void on_yes_no_option_selected(ui::Window& window);

void on_yes_no_option_hover(ui::Window& window);
void on_numeric_option_hover(ui::Window& window);
void on_despawn_choice_hover(ui::Window& window);

void install_mob_general_options(const editor::EditorContext& context);

}  // namespace mm::mob_editor
