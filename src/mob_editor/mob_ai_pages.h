#pragma once

// Mob pages AI自定义实体的行动 (the AIGoalSelectors section) and AI自定义实体的目标选择 (the
// AITargetSelectors section). Every add ends with the mob preview rebuilt, also when nothing
// changed (no row chosen, Cancel in an input box); the sections' delete and clear are the kind's
// list sections.

#include "editor/editor_context.h"

namespace mm::mob_editor {

// Each group's add button adds the row chosen in the group's combo box to its page's section,
// asking each of the row's parameters with an input box; Cancel at any prompt adds nothing. A
// several-parameters row leaves out the empty answers and adds nothing when every answer is empty.
// Both help buttons open the AI selectors' page.
void install_mob_ai_pages(const editor::EditorContext& context);

}  // namespace mm::mob_editor
