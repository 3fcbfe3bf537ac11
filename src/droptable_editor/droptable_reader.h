#pragma once

// The drop-table reader: a generated drop-table text cut back into the drop-table pages, and the
// reading of one drop line into a drop list view row, which the drop sections of both editors share.

#include "droptable_editor/droptable_names.h"
#include "reader/reading_pipeline.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mm::reader {

// The edit boxes the reset empties, in this order.
inline constexpr std::array<std::string_view, 13> droptable_reset_boxes = {
    droptable_editor::droptable_names::name_box,
    droptable_editor::droptable_names::total_items_box,
    droptable_editor::droptable_names::max_items_box,
    droptable_editor::droptable_names::min_items_box,
    droptable_editor::droptable_names::bonus_level_items_box,
    droptable_editor::droptable_names::bonus_luck_items_box,
    droptable_editor::droptable_names::caster_condition_box,
    droptable_editor::droptable_names::trigger_condition_box,
    droptable_editor::droptable_names::drop_id_box,
    droptable_editor::droptable_names::drop_name_box,
    droptable_editor::droptable_names::drop_command_box,
    droptable_editor::droptable_names::drop_amount_box,
    droptable_editor::droptable_names::drop_chance_box,
};

// Empties the drop-table pages' edit boxes, then clears the caster conditions, the trigger
// conditions and the drops, in this order. The drop-type combo and the shown inputs stay.
void reset_droptable_editor(ui::Window& window);

// The name, the five counts, both condition lists and the drops cut out of the parse buffer.
void read_droptable_values(ui::Window& window, const FileLines& lines);

// The index of the drop kind a drop line belongs to among the first `kind_count` rows, or -1. A
// kind with a selector prefix is known by the selector that follows the line's "  - "; a kind
// without one by its comment tag. When several fit, the last row wins.
int drop_kind_of_line(std::string_view line, std::size_t kind_count);

// The six list-view cells of one drop line: those the kind's add gives for the values the line
// carries, each value cut from where the one before it ended; a line of no kind shows itself,
// trimmed, in the first cell.
std::vector<std::string> drop_row_of_line(std::string_view line, std::size_t kind_count);

// Appends the line as read to the YAML list and its row to the list view.
void read_drop_line(std::string_view line, ui::ListBox& yaml_list, ui::ListView& view, std::size_t kind_count);

}  // namespace mm::reader
