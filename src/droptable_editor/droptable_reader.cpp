#include "droptable_editor/droptable_reader.h"

#include "common/markers.h"
#include "common/text.h"
#include "droptable_editor/droptable_format.h"
#include "droptable_editor/droptable_names.h"
#include "droptable_editor/droptable_pages.h"
#include "editor/list_section.h"
#include "mob_editor/drop_kinds.h"

#include <array>
#include <optional>

namespace mm::reader {

namespace {

namespace names = droptable_editor::droptable_names;
using mob_editor::DropInput;
using mob_editor::DropKind;
using mob_editor::SelectorField;

constexpr std::string_view drop_line_lead = "  - ";
constexpr std::string_view drop_tag_start = "  #[";

// The internal name's line ends with the name field's suffix.
constexpr std::string_view name_marker = droptable_editor::droptable_base_fields[0].suffix;

constexpr bool every_count_prefix_has_a_key()
{
    for (std::size_t i = 1; i < droptable_editor::droptable_base_fields.size(); ++i) {
        if (droptable_editor::droptable_base_fields[i].prefix.find(": ") == std::string_view::npos)
            return false;
    }
    return true;
}
static_assert(every_count_prefix_has_a_key());

constexpr std::array<const droptable_editor::ConditionSection*, 2> condition_sections = {
    &droptable_editor::caster_conditions_section,
    &droptable_editor::trigger_conditions_section,
};

// A value of a drop line and the literal text that ends it.
struct DropValue {
    DropInput input;
    std::string end;
};

// A drop line after its "  - ", as the kind's add writes it: a leading literal, then each value
// followed by the literal that ends it (the selector's infix and suffix, the blanks, the tag).
struct DropLineShape {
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

DropLineShape shape_of(const DropKind& kind)
{
    // literals[0] leads; literals[i + 1] ends value i.
    std::vector<DropInput> inputs;
    std::vector<std::string> literals {std::string(kind.prefix)};
    if (const std::optional<DropInput> first = input_of(kind.first)) {
        inputs.push_back(*first);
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
    for (std::size_t i = 0; i < inputs.size(); ++i)
        shape.values.push_back({inputs[i], literals[i + 1]});
    return shape;
}

void set_input(mob_editor::DropInputs& inputs, DropInput input, std::string value)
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
    if (kind.prefix.empty())
        return common::find_text(line, common::comment_tag(kind.label)) != -1;
    return rest->substr(0, shape_of(kind).lead.size()) == shape_of(kind).lead;
}

// Each value runs up to the first occurrence of its end literal after the value's start, so a
// value never comes from an earlier place in the line. A missing end leaves this value and the
// later ones empty.
mob_editor::DropInputs values_of(std::string_view line, const DropKind& kind)
{
    mob_editor::DropInputs inputs;
    const DropLineShape shape = shape_of(kind);
    const std::string_view rest = after_drop_lead(line).value_or(std::string_view());
    std::size_t at = shape.lead.size();
    for (const DropValue& value : shape.values) {
        const int end = common::find_text(rest, value.end, static_cast<int>(at) + 1);
        if (end == -1)
            break;
        const auto end_at = static_cast<std::size_t>(end - 1);
        set_input(inputs, value.input, std::string(rest.substr(at, end_at - at)));
        at = end_at + value.end.size();
    }
    return inputs;
}

// A condition is the line's text after "  - ", up to its comment tag or, when the tag was lost, to
// the end of the line. A line that is no list entry, or an empty condition, adds nothing: the add
// never makes one, and written back it would be a broken list entry.
std::optional<std::string> condition_of(std::string_view line, std::string_view title)
{
    const std::string_view prefix = droptable_editor::condition_line_prefix;
    if (line.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view rest = line.substr(prefix.size());
    const int tag = common::find_text(rest, common::comment_tag(title));
    std::string condition(tag == -1 ? rest : rest.substr(0, static_cast<std::size_t>(tag - 1)));
    if (condition.empty())
        return std::nullopt;
    return condition;
}

void read_conditions(ui::Window& window)
{
    for (const droptable_editor::ConditionSection* section : condition_sections) {
        const std::optional<std::vector<std::string>> lines = cut_common_section(window, section->key, section->title);
        if (!lines)
            continue;
        ui::ListBox& list = window.list_box(section->list);
        for (const std::string& line : *lines) {
            if (std::optional<std::string> condition = condition_of(line, section->title))
                list.add_item(std::move(*condition));
        }
    }
}

void read_drops(ui::Window& window)
{
    const std::optional<std::vector<std::string>> lines = cut_common_section(window, droptable_editor::drops_key, droptable_editor::drops_title);
    if (!lines)
        return;
    for (const std::string& line : *lines)
        read_drop_line(line, window.list_box(names::drop_yaml_list), window.list_view(names::drop_view),
                       mob_editor::droptable_drop_kind_count);
}

}  // namespace

int drop_kind_of_line(std::string_view line, std::size_t kind_count)
{
    int found = -1;
    for (std::size_t row = 0; row < kind_count && row < mob_editor::drop_kinds.size(); ++row) {
        if (line_fits(line, mob_editor::drop_kinds[row]))
            found = static_cast<int>(row);
    }
    return found;
}

std::vector<std::string> drop_row_of_line(std::string_view line, std::size_t kind_count)
{
    const int row = drop_kind_of_line(line, kind_count);
    if (row == -1) {
        std::vector<std::string> cells(6);
        cells[0] = common::trim_blanks(line);
        return cells;
    }
    const DropKind& kind = mob_editor::drop_kinds[static_cast<std::size_t>(row)];
    return mob_editor::drop_row_cells(kind, values_of(line, kind));
}

void read_drop_line(std::string_view line, ui::ListBox& yaml_list, ui::ListView& view, std::size_t kind_count)
{
    editor::ListSection(view, &yaml_list).add_row(drop_row_of_line(line, kind_count), std::string(line));
}

void reset_droptable_editor(ui::Window& window)
{
    for (std::string_view box : droptable_reset_boxes)
        window.edit_box(box).set_text("");
    droptable_editor::on_droptable_caster_conditions_clear_clicked(window);
    droptable_editor::on_droptable_trigger_conditions_clear_clicked(window);
    droptable_editor::on_droptable_drops_clear_clicked(window);
}

void read_droptable_values(ui::Window& window, const FileLines& lines)
{
    read_name_line(window, lines, names::name_box, name_marker);
    read_key_values(window, droptable_editor::droptable_base_fields);
    read_conditions(window);
    read_drops(window);
}

}  // namespace mm::reader
