/*
 * Builds a snippet from the chosen row and the user's answers and puts it on the clipboard.
 * copy_placeholder finds the row by the combo box's index, placeholder_text asks its inputs in
 * order, and the clipboard is written only once every answer is in.
 */
#include "tools/placeholder_pickers.h"

#include "tools/tool_names.h"

#include <array>

namespace mm::tools {

namespace names = tool_names;

namespace {

// Each entry ties a combo box to the table its index is looked up in, so a combo box paired with
// another table would copy the wrong snippet.
constexpr std::array<PlaceholderPicker, 8> pickers {{
    {names::special_char_group, names::special_char_combo, names::special_char_button, special_char_rows},
    {names::color_code_group, names::color_code_combo, names::color_code_button, color_code_rows},
    {names::caster_group, names::caster_combo, names::caster_button, caster_placeholder_rows},
    {names::skill_group, names::skill_combo, names::skill_button, skill_placeholder_rows},
    {names::target_group, names::target_combo, names::target_button, target_placeholder_rows},
    {names::trigger_group, names::trigger_combo, names::trigger_button, trigger_placeholder_rows},
    {names::score_random_group, names::score_random_combo, names::score_random_button, score_random_placeholder_rows},
    {names::papi_group, names::papi_combo, names::papi_button, papi_placeholder_rows},
}};

}  // namespace

std::span<const PlaceholderPicker> placeholder_pickers()
{
    return pickers;
}

std::optional<std::string> placeholder_text(const PlaceholderRow& row, ui::DesktopServices& desktop)
{
    std::string text(row.texts[0]);
    const std::size_t count = row.input_count();
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<std::string> answer = desktop.ask_text(row.inputs[i].prompt, row.inputs[i].initial);
        if (!answer)
            return std::nullopt;
        // Each answer is followed by the next fixed text, so two inputs reach texts[2], the last
        // slot: "<random." + "1" + "to" + "10" + ">".
        text.append(*answer).append(row.texts[i + 1]);
    }
    return text;
}

void copy_placeholder(ui::Window& window, ui::DesktopServices& desktop, const PlaceholderPicker& picker)
{
    const int index = window.combo_box(picker.combo).selected();
    if (index < 0 || static_cast<std::size_t>(index) >= picker.rows.size())
        return;
    if (std::optional<std::string> text = placeholder_text(picker.rows[static_cast<std::size_t>(index)], desktop))
        static_cast<void>(desktop.set_clipboard_text(*text));
}

}  // namespace mm::tools
