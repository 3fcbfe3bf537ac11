#pragma once

// Mob options page 通用 (yes/no and numeric options) and the Options section's shared list with
// its delete and clear buttons.

#include "editor/editor_context.h"
#include "editor/list_section.h"
#include "ui/window.h"

namespace mm::mob_editor {

// The Options section: display list 生物实体实体选项展示列表框, YAML list 生物实体实体选项列表框.
editor::ListSection entity_options_section(ui::Window& window);

// Adds the yes entry of the chosen row when "是" is checked; for Despawn the entry of the chosen
// answer, whichever radio box is checked.
void add_general_yes_option(ui::Window& window);
// Adds the no entry of the chosen row when "否" is checked; Despawn is not answered here.
void add_general_no_option(ui::Window& window);

void on_yes_no_option_add_clicked(ui::Window& window);
void on_numeric_option_add_clicked(ui::Window& window);
// Despawn shows its answer combo box in place of the radio boxes.
void on_yes_no_option_selected(ui::Window& window);

// Delete the display list's selected entry from both lists (none selected: nothing), or empty both;
// each ends with the mob preview rebuilt. The mob reader's reset calls the clear.
void on_entity_options_delete_clicked(ui::Window& window);
void on_entity_options_clear_clicked(ui::Window& window);

void on_yes_no_option_hover(ui::Window& window);
void on_numeric_option_hover(ui::Window& window);
void on_despawn_choice_hover(ui::Window& window);

void install_mob_general_options(const editor::EditorContext& context);

}  // namespace mm::mob_editor
