/*
 * Turns a combo box's chosen row into a command in the preview box and then puts that box's
 * content on the clipboard. The row builders get their answers through ask_pieces or ask_piece,
 * join them to the command and hand the result to write_command, which replaces the preview. The
 * scratch box is shared between builds, so it has to be emptied before pieces are collected in it.
 * When no row is chosen, a required name is empty or an input is cancelled, the preview keeps its
 * earlier content, and that is what gets copied.
 */
#include "tools/command_builders.h"

#include "common/settings.h"
#include "tools/tool_names.h"

#include <array>
#include <optional>
#include <string>

namespace mm::tools {

namespace names = tool_names;

namespace {

// The flag is true for the pages whose tables hold a Scratch row; the general and debug tables
// have only Fixed and Answer rows. A Scratch row added to one of those two needs the flag set as
// well, or its command would pick up pieces left by an earlier build.
constexpr std::array<CommandPage, 5> pages {{
    {names::general_combo, names::general_button, false, general_command_rows},
    {names::item_combo, names::item_button, true, item_command_rows},
    {names::mob_combo, names::mob_button, true, mob_command_rows},
    {names::egg_combo, names::egg_button, true, egg_command_rows},
    {names::debug_combo, names::debug_button, false, debug_command_rows},
}};

// The spawner page's input controls, in SpawnerInput order: edit boxes, and the option combo last.
constexpr std::array<ui::AnyName, spawner_input_count> spawner_input_controls {
    names::spawner_name_box,
    names::condition_name_box,
    names::condition_value_box,
    names::condition_action_box,
    names::mob_name_box,
    names::option_combo,
};

// The row chosen in a combo box, or nullptr when its index is outside the table.
template <typename Row>
const Row* chosen(const ui::Window& window, ui::ComboBoxName combo, std::span<const Row> rows)
{
    const int index = window.combo_box(combo).selected();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

// Asks one input box; after OK gives the piece before, the answer and the piece after.
std::optional<std::string> ask_piece(ui::DesktopServices& desktop, const CommandInput& input)
{
    std::optional<std::string> answer = desktop.ask_text(input.prompt, input.initial);
    if (!answer)
        return std::nullopt;
    std::string piece(input.before);
    piece.append(*answer).append(input.after);
    return piece;
}

// Asks the inputs in order. One input gives its piece; several are appended to the scratch box
// piece by piece, and the box's whole content is given. Cancel gives nothing and leaves the pieces
// appended before it in the box.
std::optional<std::string> ask_pieces(ui::Window& window, ui::DesktopServices& desktop,
                                      std::span<const CommandInput> inputs, bool collect_in_scratch)
{
    // Only the first input is asked here, so a row with several needs the scratch path. A row
    // without inputs gives nothing, and its command is then not written.
    if (!collect_in_scratch)
        return inputs.empty() ? std::optional<std::string>() : ask_piece(desktop, inputs.front());
    ui::EditBox& scratch = window.edit_box(names::command_scratch);
    for (const CommandInput& input : inputs) {
        std::optional<std::string> piece = ask_piece(desktop, input);
        if (!piece)
            return std::nullopt;
        scratch.append(*piece);
    }
    // Reads back all that the box holds, not just this call's pieces. With an emptied box, "/mm
    // items give" and the answers A, B and 5 append " A ", "B " and "5", which come back as " A B
    // 5".
    return scratch.text();
}

// Puts no blank between the two parts, so the tables carry it: "/mm debug " ends in one, while
// "/mm items get" leaves it to its first input's piece.
void write_command(ui::Window& window, std::string_view command, std::string_view rest)
{
    std::string text(command);
    text.append(rest);
    window.edit_box(names::command_preview).set_text(std::move(text));
}

void build_row(ui::Window& window, ui::DesktopServices& desktop, const CommandRow& row)
{
    if (row.join == CommandJoin::Fixed) {
        write_command(window, row.command, "");
        return;
    }
    // The array has three slots even when a row uses fewer; cutting it at the first empty prompt
    // keeps the unused slots from being asked.
    const std::span<const CommandInput> inputs(row.inputs.data(), input_count(row.inputs));
    if (std::optional<std::string> rest = ask_pieces(window, desktop, inputs, row.join == CommandJoin::Scratch))
        write_command(window, row.command, *rest);
}

// The spawner name followed by each field after a blank, or nothing when a required field is empty.
std::optional<std::string> spawner_fields(const ui::Window& window, const std::string& spawner,
                                          const SpawnerCommand& command)
{
    std::string text = spawner;
    // Unused slots are value-initialized and so name SpawnerName; running past field_count would
    // append the spawner name again.
    for (std::size_t i = 0; i < command.field_count; ++i) {
        const SpawnerField& field = command.fields[i];
        // A field is always typed into one of the edit boxes.
        const ui::EditBoxName box(spawner_input_controls[static_cast<std::size_t>(field.input)].text);
        const std::string& value = window.edit_box(box).text();
        if (value.empty()) {
            if (field.required)
                return std::nullopt;
            continue;
        }
        text.append(" ").append(value);
    }
    return text;
}

void build_spawner_option(ui::Window& window, ui::DesktopServices& desktop, const std::string& spawner)
{
    const SpawnerOption* option = chosen<SpawnerOption>(window, names::option_combo, spawner_options);
    if (!option)
        return;
    const std::span<const CommandInput> inputs(option->inputs.data(), input_count(option->inputs));
    if (std::optional<std::string> answers = ask_pieces(window, desktop, inputs, inputs.size() > 1)) {
        std::string rest = spawner;
        // The command comes from the option, since the Options row's own is empty. For the group
        // option, spawner a with the answers cooldown and 5 gives "/mm s set g:" + "a" + " " +
        // "cooldown 5".
        rest.append(option->key).append(*answers);
        write_command(window, option->command, rest);
    }
}

}  // namespace

std::span<const CommandPage> command_pages()
{
    return pages;
}

void copy_command_preview_to_clipboard(ui::Window& window, ui::DesktopServices& desktop)
{
    static_cast<void>(desktop.set_clipboard_text(window.edit_box(names::command_preview).text()));
}

void build_page_command(ui::Window& window, ui::DesktopServices& desktop, const CommandPage& page)
{
    if (page.uses_scratch)
        window.edit_box(names::command_scratch).set_text("");
    if (const CommandRow* row = chosen<CommandRow>(window, page.combo, page.rows))
        build_row(window, desktop, *row);
    copy_command_preview_to_clipboard(window, desktop);
}

void on_spawner_command_selected(ui::Window& window)
{
    const SpawnerCommand* command = chosen<SpawnerCommand>(window, names::spawner_command_combo, spawner_commands);
    if (!command)
        return;
    // The flags and the controls are matched by position alone, so both must keep the SpawnerInput
    // order.
    for (std::size_t i = 0; i < spawner_input_count; ++i)
        window.control(spawner_input_controls[i]).set_visible(command->shown[i]);
}

void on_spawner_command_build_clicked(ui::Window& window, ui::DesktopServices& desktop)
{
    window.edit_box(names::command_scratch).set_text("");
    const std::string spawner = window.edit_box(names::spawner_name_box).text();
    if (const SpawnerCommand* command = chosen<SpawnerCommand>(window, names::spawner_command_combo, spawner_commands)) {
        switch (command->build) {
        case SpawnerBuild::Fields:
            // Fields and Options need a spawner name, Fixed and Ask do not. The break still leads
            // to the copy after the switch.
            if (spawner.empty())
                break;
            if (std::optional<std::string> rest = spawner_fields(window, spawner, *command))
                write_command(window, command->command, *rest);
            break;
        case SpawnerBuild::Options:
            if (!spawner.empty())
                build_spawner_option(window, desktop, spawner);
            break;
        case SpawnerBuild::Fixed:
            write_command(window, command->command, "");
            break;
        case SpawnerBuild::Ask:
            if (std::optional<std::string> piece = ask_piece(desktop, command->ask))
                write_command(window, command->command, *piece);
            break;
        }
    }
    copy_command_preview_to_clipboard(window, desktop);
}

void on_spawner_help_clicked(ui::DesktopServices& desktop)
{
    desktop.open_url(settings::spawners_url);
}

}  // namespace mm::tools
