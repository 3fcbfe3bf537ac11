#pragma once

// Mob pages AI自定义实体的行动 (the AIGoalSelectors section) and AI自定义实体的目标选择 (the
// AITargetSelectors section). Every add, delete and clear ends with the mob preview rebuilt, also
// when nothing changed (no row chosen, no selection, Cancel in an input box).

#include "editor/editor_context.h"
#include "editor/list_section.h"
#include "mob_editor/ai_selector_tables.h"
#include "ui/desktop_services.h"
#include "ui/window.h"

namespace mm::mob_editor {

// The goal section: display list 生物实体_AI自定义实体的行动_展示_列表框, YAML list
// 生物实体_AI自定义实体的行动_列表框; the target section likewise with 目标选择.
editor::ListSection ai_goal_section(ui::Window& window);
editor::ListSection ai_target_section(ui::Window& window);

// Adds the row chosen in the group's combo box to `section`, asking each of its parameters with
// an input box; Cancel at any prompt adds nothing. A several-parameters row leaves out the empty
// answers and adds nothing when every answer is empty. Does not rebuild the preview.
void add_ai_selector(ui::Window& window, ui::DesktopServices& desktop, const AiGroup& group,
                     editor::ListSection section);

void on_ai_goal_all_entities_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_goal_creatures_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_goal_animals_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_goal_creepers_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_goal_ranged_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_goal_piglins_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
// Deletes the display list's selected goal from both lists (none selected: nothing).
void on_ai_goal_delete_clicked(ui::Window& window);
// Empties both goal lists; the mob reader's reset calls it.
void on_ai_goals_clear_clicked(ui::Window& window);
void on_ai_goal_help_clicked(ui::DesktopServices& desktop);

void on_ai_target_all_entities_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_target_faction_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_target_tamed_add_clicked(ui::Window& window, ui::DesktopServices& desktop);
void on_ai_target_delete_clicked(ui::Window& window);
// Empties both target lists; the mob reader's reset calls it.
void on_ai_targets_clear_clicked(ui::Window& window);
// Opens the same page as the goal page's help button.
void on_ai_target_help_clicked(ui::DesktopServices& desktop);

void install_mob_ai_pages(const editor::EditorContext& context);

}  // namespace mm::mob_editor
