#pragma once

// Mob options pages 特定实体 and 特定组选项: choosing a kind or group fills its option combo,
// choosing an option shows the input it needs, and the add buttons append the option's row to the
// Options section.

#include "editor/editor_context.h"
#include "ui/window.h"

namespace mm::mob_editor {

// On each page: choosing a kind (group) refills the option combo with its options, chooses option 0
// and shows its input; no kind (group) chosen does nothing. Choosing an option shows its input:
// yes/no and choice lists refill the choice combo and choose its first item; a value shows the value
// box and hides the choice combo, which keeps its items; the pose shows both. The value box's text
// is never touched. The add button appends the chosen option's row to the Options section when the
// inputs make one and rebuilds the mob preview in every case. Hovering the option combo attaches the
// chosen option's tip, or removes its tip when the option has none.
void install_mob_specific_options(const editor::EditorContext& context);

// Fills both option combos for the kind and the group chosen now, as choosing them does.
void fill_option_combos(ui::Window& window);

}  // namespace mm::mob_editor
