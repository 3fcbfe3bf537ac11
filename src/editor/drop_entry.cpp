/*
 * Runs a drop entry: shows the input boxes the chosen kind needs and appends the typed drop to the
 * page's drops section. The controls come in as a DropEntryControls, so the code is tied to no
 * single page. A click on add goes from the chosen kind through typed_inputs and the filled test
 * to a row and a line, then to the page's rebuild. Lines read from a file join such a section
 * through read_drop_line.
 */
#include "editor/drop_entry.h"

#include "editor/table_combo.h"

#include <span>
#include <string>

namespace mm::editor {

namespace {

constexpr std::string_view amount_tip = "[掉落物数量,支持范围值,格式为: 1-3 ]\r\n[- 掉落类型 数量 几率]\r\n[举例：- 掉落类型 1-3 几率]\r\n[数量可以是小数(在 MM 4.14.2 以下取整)]\r\n[填写数量后才可以填写几率]\r\n[除命令外, 所有掉落类型都支持数量]\r\n[默认值为1]\r\n[在 MM 4.14.2, 小数将表示有多少概率额外掉落一个物品]\r\n[    5.4, 表示必定掉落5个物品, 40%几率额外掉落1个物品]\r\n[    9.85, 表示必定掉落9个物品, 85%几率额外掉落1个物品]";
constexpr std::string_view chance_tip = "[值必须在0到1之间]\r\n[必须位于数量后方[也就是必须填写数量]]\r\n[所有掉落类型都支持几率]\r\n[默认值为1]\r\n[1 = 100%]";

// Null when the combo's index lies outside the offered kinds; both callers then change nothing.
const DropKind* chosen_kind(const ui::Window& window, const DropEntryControls& entry)
{
    return drop_kind_at(window.combo_box(entry.kind_combo).selected(), entry.kind_count);
}

// Copies all five boxes, hidden ones included; what the kind does not need is left out later, when
// row and line are formed.
DropInputs typed_inputs(const ui::Window& window, const DropEntryControls& entry)
{
    return {
        .command = window.edit_box(entry.command_box).text(),
        .id = window.edit_box(entry.id_box).text(),
        .name = window.edit_box(entry.name_box).text(),
        .amount = window.edit_box(entry.amount_box).text(),
        .chance = window.edit_box(entry.chance_box).text(),
    };
}

void add_drop(ui::Window& window, const DropEntryControls& entry)
{
    const DropKind* kind = chosen_kind(window, entry);
    if (!kind)
        return;
    const DropInputs inputs = typed_inputs(window, entry);
    // Row and line come from the same inputs and go in with one call, which keeps the list view
    // and the YAML list in step.
    if (drop_inputs_filled(*kind, inputs))
        section_of(window, entry.drops).add_row(drop_row_cells(*kind, inputs), drop_line(*kind, inputs));
}

// One balloon tip serves two boxes, so each hover attaches it anew to the box under the pointer.
void attach_tip(ui::Window& window, const DropEntryControls& entry, ui::EditBoxName box, std::string_view tip)
{
    window.balloon_tip(entry.balloon_tip).attach(window.control(box), std::string(tip), -1);
}

}  // namespace

ui::EditBoxName drop_input_box(const DropEntryControls& entry, DropInput input)
{
    switch (input) {
    case DropInput::Command:
        return entry.command_box;
    case DropInput::Id:
        return entry.id_box;
    case DropInput::Name:
        return entry.name_box;
    case DropInput::Amount:
        return entry.amount_box;
    case DropInput::Chance:
        break;
    }
    return entry.chance_box;
}

void show_drop_inputs(ui::Window& window, const DropEntryControls& entry)
{
    const DropKind* kind = chosen_kind(window, entry);
    if (!kind)
        return;
    // Every kind needs amount and chance, so this loop never hides those two.
    for (DropInput input : drop_input_columns)
        window.edit_box(drop_input_box(entry, input)).set_visible(drop_kind_needs(*kind, input));
}

// The handlers keep a reference to window, which must outlive them.
void install_drop_entry(ui::Window& window, const DropEntryControls& entry, void (*rebuild)(ui::Window&))
{
    // The kind count must not exceed the size of drop_kinds, as first() requires.
    fill_combo(window, entry.kind_combo, std::span(drop_kinds).first(entry.kind_count), &DropKind::combo_item);
    // The rows are copied: they hold names only.
    window.on(entry.kind_combo, ui::Event::Selected, [&window, entry] { show_drop_inputs(window, entry); });
    window.on(entry.add_button, ui::Event::Clicked, [&window, entry, rebuild] {
        // The add comes before the rebuild so that the new text contains the new line.
        add_drop(window, entry);
        rebuild(window);
    });
    window.on(entry.chance_box, ui::Event::Changed, [&window, entry] {
        window.label(entry.chance_label).set_caption(chance_label_text(window.edit_box(entry.chance_box).text()));
    });
    window.on(entry.amount_box, ui::Event::Hovered, [&window, entry] { attach_tip(window, entry, entry.amount_box, amount_tip); });
    window.on(entry.chance_box, ui::Event::Hovered, [&window, entry] { attach_tip(window, entry, entry.chance_box, chance_tip); });
}

void read_drop_line(std::string_view line, ui::ListBox& yaml_list, ui::ListView& view, std::size_t kind_count)
{
    // The line is stored unchanged and the cells are for display, so a line of no known kind is
    // kept as well.
    ListSection(view, &yaml_list).add_row(drop_row_of_line(line, kind_count), line);
}

}  // namespace mm::editor
