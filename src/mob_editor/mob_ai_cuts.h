#pragma once

// The AIGoalSelectors and AITargetSelectors sections of a mob file read back: every line into the
// section's YAML list and its display line rebuilt from the AI pages' rows, found by the key the
// line names. The goal page's parameter cache is the scratch space of both readers.

#include "mob_editor/mob_reader_texts.h"
#include "ui/window.h"

namespace mm::reader {

void read_mob_ai_goals(ui::Window& window, AiLineTexts& texts);
void read_mob_ai_targets(ui::Window& window, AiLineTexts& texts);

}  // namespace mm::reader
