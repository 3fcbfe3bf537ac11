/*
 * Builds a drop's selector, YAML line and table row from five input texts, as directed by a
 * DropKind row. The kind's first and second fields decide which texts enter the selector and,
 * through drop_kind_needs, which must be filled and which cells show text. Nothing is stored
 * between calls, and drop_line does not test for empty inputs; drop_inputs_filled does.
 */
#include "mob_editor/drop_kinds.h"

#include "common/markers.h"
#include "common/number_text.h"
#include "common/text.h"

namespace mm::mob_editor {

namespace {

// drop_row_cells follows this order, so changing it moves the row's cells; drop_inputs_filled
// walks the same list.
constexpr std::array<DropInput, 5> inputs_in_column_order {DropInput::Command, DropInput::Id, DropInput::Name,
                                                           DropInput::Amount, DropInput::Chance};

bool field_is(SelectorField field, DropInput input)
{
    switch (field) {
    case SelectorField::Command:
        return input == DropInput::Command;
    case SelectorField::Id:
        return input == DropInput::Id;
    case SelectorField::Name:
        return input == DropInput::Name;
    case SelectorField::None:
        break;
    }
    return false;
}

void append_field(std::string& out, SelectorField field, const DropInputs& inputs)
{
    switch (field) {
    case SelectorField::Command:
        out.append(inputs.command);
        break;
    case SelectorField::Id:
        out.append(inputs.id);
        break;
    case SelectorField::Name:
        out.append(inputs.name);
        break;
    case SelectorField::None:
        break;
    }
}

}  // namespace

const DropKind* drop_kind_at(int index, std::size_t count)
{
    // A count above the table's size cannot widen the range, while a smaller one hides later rows:
    // with count 3, index 3 gives nullptr even if the table goes on.
    if (index < 0 || static_cast<std::size_t>(index) >= count || static_cast<std::size_t>(index) >= drop_kinds.size())
        return nullptr;
    return &drop_kinds[static_cast<std::size_t>(index)];
}

bool drop_kind_needs(const DropKind& kind, DropInput input)
{
    if (input == DropInput::Amount || input == DropInput::Chance)
        return true;
    return field_is(kind.first, input) || field_is(kind.second, input);
}

// The result refers into inputs, so it must not outlive that object.
const std::string& drop_input_text(const DropInputs& inputs, DropInput input)
{
    switch (input) {
    case DropInput::Command:
        return inputs.command;
    case DropInput::Id:
        return inputs.id;
    case DropInput::Name:
        return inputs.name;
    case DropInput::Amount:
        return inputs.amount;
    case DropInput::Chance:
        break;
    }
    return inputs.chance;
}

bool drop_inputs_filled(const DropKind& kind, const DropInputs& inputs)
{
    for (DropInput input : inputs_in_column_order) {
        if (drop_kind_needs(kind, input) && drop_input_text(inputs, input).empty())
            return false;
    }
    return true;
}

std::string drop_selector(const DropKind& kind, const DropInputs& inputs)
{
    // A None field adds nothing but the infix stays: prefix "p", infix "i", suffix "s", first Id
    // holding "5" and second None give "p5is".
    std::string out(kind.prefix);
    append_field(out, kind.first, inputs);
    out.append(kind.infix);
    append_field(out, kind.second, inputs);
    out.append(kind.suffix);
    return out;
}

std::string drop_line(const DropKind& kind, const DropInputs& inputs)
{
    std::string line = "  - ";
    line.append(drop_selector(kind, inputs)).append(" ").append(inputs.amount).append(" ").append(inputs.chance);
    line.append(common::comment_tag(kind.label));
    return line;
}

std::vector<std::string> drop_row_cells(const DropKind& kind, const DropInputs& inputs)
{
    std::vector<std::string> cells;
    cells.reserve(inputs_in_column_order.size() + 1);
    cells.emplace_back(kind.label);
    // An input the kind does not use still gets an empty cell, so the later columns keep their
    // places and text left in an unused input is not shown.
    for (DropInput input : inputs_in_column_order)
        cells.push_back(drop_kind_needs(kind, input) ? drop_input_text(inputs, input) : std::string());
    return cells;
}

std::string chance_label_text(std::string_view chance)
{
    std::string text = "几率:  ";
    // Empty text shows 0 without being parsed; "0.25" becomes 25 before it is formatted.
    text.append(chance.empty() ? std::string("0") : common::format_general(common::to_number(chance) * 100));
    text.append("%");
    return text;
}

}  // namespace mm::mob_editor
