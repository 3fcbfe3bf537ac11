/*
 * Converts a drop between typed inputs, a line of text and a table row, all driven by the entries
 * of drop_kinds. For writing, drop_selector joins a kind's literals and inputs, and drop_line adds
 * amount, chance and tag. For reading, drop_kind_of_line picks the kind, then values_of cuts the
 * inputs out by the literals that shape_of derives from that kind. Both directions must change
 * together, or written lines no longer read back. Nothing here keeps state or touches a control.
 */
#include "editor/drop_kinds.h"

#include "common/markers.h"
#include "common/number_text.h"
#include "common/text.h"

#include <optional>

namespace mm::editor {

namespace {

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

constexpr std::string_view drop_line_lead = "  - ";
// Only the start of the tag, so the chance ends here whatever label follows.
constexpr std::string_view drop_tag_start = "  #[";

// A value of a drop line and the literal text that ends it.
struct DropValue {
    DropInput input;
    std::string end;
};

// A drop line after its "  - ", as the kind's add writes it: a leading literal, then each value
// followed by the literal that ends it (the selector's infix and suffix, the blanks, the tag).
struct DropLineShape {
    // All literal text before the first value; it takes in infix and suffix too when the kind has
    // no field of its own.
    std::string lead;
    std::vector<DropValue> values;
};

std::optional<DropInput> input_of(SelectorField field)
{
    switch (field) {
    case SelectorField::Command:
        return DropInput::Command;
    case SelectorField::Id:
        return DropInput::Id;
    case SelectorField::Name:
        return DropInput::Name;
    case SelectorField::None:
        break;
    }
    return std::nullopt;
}

// Mirrors drop_selector and drop_line; literals with no value between them merge into one. A kind
// with prefix "p:", a first field Name and nothing else gives the lead "p:", then Name and Amount
// each ended by " " and Chance ended by "  #[".
DropLineShape shape_of(const DropKind& kind)
{
    // literals[0] leads; literals[i + 1] ends value i.
    std::vector<DropInput> inputs;
    std::vector<std::string> literals {std::string(kind.prefix)};
    if (const std::optional<DropInput> first = input_of(kind.first)) {
        inputs.push_back(*first);
        // Starts the literal that collects everything up to the next value.
        literals.emplace_back();
    }
    literals.back().append(kind.infix);
    if (const std::optional<DropInput> second = input_of(kind.second)) {
        inputs.push_back(*second);
        literals.emplace_back();
    }
    literals.back().append(kind.suffix).append(" ");
    inputs.push_back(DropInput::Amount);
    literals.emplace_back(" ");
    inputs.push_back(DropInput::Chance);
    literals.emplace_back(drop_tag_start);

    DropLineShape shape {literals[0], {}};
    // Each push to inputs came with one to literals, so literals is one longer and i + 1 stays in
    // range.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        shape.values.push_back({inputs[i], literals[i + 1]});
    return shape;
}

void set_input(DropInputs& inputs, DropInput input, std::string value)
{
    switch (input) {
    case DropInput::Command:
        inputs.command = std::move(value);
        break;
    case DropInput::Id:
        inputs.id = std::move(value);
        break;
    case DropInput::Name:
        inputs.name = std::move(value);
        break;
    case DropInput::Amount:
        inputs.amount = std::move(value);
        break;
    case DropInput::Chance:
        inputs.chance = std::move(value);
        break;
    }
}

// The line after its first "  - ", or nothing when it has none.
std::optional<std::string_view> after_drop_lead(std::string_view line)
{
    // find_text counts from 1, so a lead at the very start is found at 1 and the rest begins at
    // offset 4. Text before the lead is skipped.
    const int at = common::find_text(line, drop_line_lead);
    if (at == -1)
        return std::nullopt;
    return line.substr(static_cast<std::size_t>(at - 1) + drop_line_lead.size());
}

bool line_fits(std::string_view line, const DropKind& kind)
{
    const std::optional<std::string_view> rest = after_drop_lead(line);
    if (!rest)
        return false;
    // When a field follows an empty prefix the lead is empty and would fit any line, so the
    // label's tag decides. Kinds with a prefix are recognised even when the tag is gone.
    if (kind.prefix.empty())
        return common::find_text(line, common::comment_tag(kind.label)) != -1;
    return rest->substr(0, shape_of(kind).lead.size()) == shape_of(kind).lead;
}

// Each value runs up to the first occurrence of its end literal after the value's start, so a
// value never comes from an earlier place in the line. A missing end leaves this value and the
// later ones empty.
DropInputs values_of(std::string_view line, const DropKind& kind)
{
    DropInputs inputs;
    const DropLineShape shape = shape_of(kind);
    const std::string_view rest = after_drop_lead(line).value_or(std::string_view());
    // Relies on line_fits having accepted the line for this kind; the lead is skipped without
    // another check.
    std::size_t at = shape.lead.size();
    // For a kind that is just a Name, "stone 1-3 0.5  #[" yields stone from offsets 0 to 5, 1-3
    // from 6 to 9 and 0.5 from 10 to 13.
    for (const DropValue& value : shape.values) {
        // The offset counts from 0 but the search start counts from 1.
        const int end = common::find_text(rest, value.end, static_cast<int>(at) + 1);
        if (end == -1)
            break;
        const auto end_at = static_cast<std::size_t>(end - 1);
        set_input(inputs, value.input, std::string(rest.substr(at, end_at - at)));
        at = end_at + value.end.size();
    }
    return inputs;
}

}  // namespace

// Null for an index outside the first count kinds or the table itself. The pointer leads into the
// shared table, so the caller does not own it.
const DropKind* drop_kind_at(int index, std::size_t count)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count || static_cast<std::size_t>(index) >= drop_kinds.size())
        return nullptr;
    return &drop_kinds[static_cast<std::size_t>(index)];
}

// This one answer decides which boxes show, which must be filled and which cells stay blank.
bool drop_kind_needs(const DropKind& kind, DropInput input)
{
    if (input == DropInput::Amount || input == DropInput::Chance)
        return true;
    return field_is(kind.first, input) || field_is(kind.second, input);
}

// The reference points into inputs and must not outlive it.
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

// Text in an input the kind does not need is ignored, so leftovers in hidden boxes neither block
// nor complete an add.
bool drop_inputs_filled(const DropKind& kind, const DropInputs& inputs)
{
    for (DropInput input : drop_input_columns) {
        if (drop_kind_needs(kind, input) && drop_input_text(inputs, input).empty())
            return false;
    }
    return true;
}

// A None field adds nothing, so the literals around it touch.
std::string drop_selector(const DropKind& kind, const DropInputs& inputs)
{
    std::string out(kind.prefix);
    append_field(out, kind.first, inputs);
    out.append(kind.infix);
    append_field(out, kind.second, inputs);
    out.append(kind.suffix);
    return out;
}

// Selector stone, amount 1-3 and chance 0.5 give "  - stone 1-3 0.5" and then the label's tag.
// values_of cuts at exactly these blanks.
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
    cells.reserve(drop_input_columns.size() + 1);
    cells.emplace_back(kind.label);
    // An unneeded input still takes a blank cell, which keeps the later values in their columns.
    for (DropInput input : drop_input_columns)
        cells.push_back(drop_kind_needs(kind, input) ? drop_input_text(inputs, input) : std::string());
    return cells;
}

// "0.25" becomes "几率:  25%"; an empty box shows 0% without being parsed.
std::string chance_label_text(std::string_view chance)
{
    std::string text = "几率:  ";
    text.append(chance.empty() ? std::string("0") : common::format_general(common::to_number(chance) * 100));
    text.append("%");
    return text;
}

// Gives the row in drop_kinds, or -1. The scan goes on after a match, so the last fitting kind
// wins and the order of the table matters.
int drop_kind_of_line(std::string_view line, std::size_t kind_count)
{
    int found = -1;
    for (std::size_t row = 0; row < kind_count && row < drop_kinds.size(); ++row) {
        if (line_fits(line, drop_kinds[row]))
            found = static_cast<int>(row);
    }
    return found;
}

std::vector<std::string> drop_row_of_line(std::string_view line, std::size_t kind_count)
{
    const int row = drop_kind_of_line(line, kind_count);
    // An unrecognised line still gets a full row, its trimmed text followed by five blank cells,
    // so it stays visible in the list.
    if (row == -1) {
        std::vector<std::string> cells(6);
        cells[0] = common::trim_blanks(line);
        return cells;
    }
    const DropKind& kind = drop_kinds[static_cast<std::size_t>(row)];
    return drop_row_cells(kind, values_of(line, kind));
}

}  // namespace mm::editor
