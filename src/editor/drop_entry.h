#pragma once

// The drop entry shared by the mob drops page and the drop-table drops page: a drop-kind combo, the
// five input boxes (the chosen kind shows those it needs), a label that shows the typed chance as a
// percentage, hover tips on the amount and chance boxes, and an add button that appends the drop's
// row and line to the page's drops section.

#include "editor/drop_kinds.h"
#include "editor/list_section.h"
#include "ui/control_name.h"
#include "ui/controls.h"
#include "ui/window.h"

#include <cstddef>
#include <string_view>

namespace mm::editor {

struct DropEntryControls {
    ui::ComboBoxName kind_combo;
    ui::EditBoxName command_box;
    ui::EditBoxName id_box;
    ui::EditBoxName name_box;
    ui::EditBoxName amount_box;
    ui::EditBoxName chance_box;
    ui::LabelName chance_label;
    ui::ButtonName add_button;
    ui::BalloonTipName balloon_tip;  // shows the amount and chance tips
    ListSectionControls drops;  // the list view and the YAML list the add appends to
    std::size_t kind_count;  // the combo offers the first kind_count drop kinds
};

// Fills the kind combo with the first `kind_count` drop kinds, the first chosen, and registers the
// entry's handlers. Choosing a kind and typing a chance rebuild nothing; the add appends a drop
// only when every input of the chosen kind is filled, and rebuilds the kind's text with `rebuild`
// in every case.
void install_drop_entry(ui::Window& window, const DropEntryControls& entry, void (*rebuild)(ui::Window&));

// The edit box of one input.
ui::EditBoxName drop_input_box(const DropEntryControls& entry, DropInput input);

// Shows exactly the input boxes of the chosen kind; an index outside the offered kinds changes
// nothing. Hidden boxes keep their text, and the group boxes around them stay shown.
void show_drop_inputs(ui::Window& window, const DropEntryControls& entry);

// Appends the line as read to the YAML list and its row (drop_row_of_line among the first
// `kind_count` kinds) to the list view.
void read_drop_line(std::string_view line, ui::ListBox& yaml_list, ui::ListView& view, std::size_t kind_count);

}  // namespace mm::editor
