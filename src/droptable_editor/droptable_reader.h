#pragma once

// The drop-table reader: a generated drop-table text cut back into the drop-table pages.

#include "droptable_editor/droptable_names.h"
#include "editor/editor_kind.h"
#include "ui/window.h"

#include <array>

namespace mm::droptable_editor {

// The edit boxes the reset empties, in this order.
inline constexpr std::array<ui::EditBoxName, 13> droptable_reset_boxes = {
    droptable_names::name_box,
    droptable_names::total_items_box,
    droptable_names::max_items_box,
    droptable_names::min_items_box,
    droptable_names::bonus_level_items_box,
    droptable_names::bonus_luck_items_box,
    droptable_names::caster_condition_box,
    droptable_names::trigger_condition_box,
    droptable_names::drop_id_box,
    droptable_names::drop_name_box,
    droptable_names::drop_command_box,
    droptable_names::drop_amount_box,
    droptable_names::drop_chance_box,
};

// Empties the drop-table pages' edit boxes, then clears the caster conditions, the trigger
// conditions and the drops, in this order, and rebuilds the drop-table preview. The drop-type combo
// and the shown inputs stay.
void reset_droptable_editor(ui::Window& window);

// The name, the five counts, both condition lists and the drops cut out of the parse buffer.
void read_droptable_values(ui::Window& window, const editor::FileLines& lines);

}  // namespace mm::droptable_editor
