#include "mob_editor/mob_general_options.h"

#include "common/markers.h"
#include "common/settings.h"
#include "editor/table_combo.h"
#include "mob_editor/general_option_names.h"
#include "mob_editor/general_option_tables.h"
#include "mob_editor/mob_format.h"
#include "mob_editor/mob_text.h"
#include "ui/bind.h"

#include <array>
#include <string>
#include <string_view>

namespace mm::mob_editor {

namespace names = general_option_names;

namespace {

// YAML line "    " key ": " value, then the comment tag "  #[[通用]" label "]***".
void add_entry(ui::Window& window, const GeneralOption& option, std::string_view answer, std::string_view value)
{
    std::string tag = "[";
    tag.append(general_scope).append("]").append(option.label);
    std::string yaml = "    ";
    yaml.append(option.key).append(": ").append(value).append(common::comment_tag(tag));

    editor::section_of(window, options_list).add(general_option_display(option.label, answer), std::move(yaml));
}

// The row chosen in a combo box, or nullptr when its index is outside the table.
template <typename Row, std::size_t N>
const Row* chosen(const std::array<Row, N>& table, int index)
{
    // A negative index is tested before the cast, which would turn -1 into a huge number. With N =
    // 3, indexes 0 to 2 give a row, and -1 and 3 give nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

// Attaches the tip of the combo's current index; an index without a tip keeps the earlier one.
template <typename Row, std::size_t N>
void attach_tip(ui::Window& window, ui::ComboBoxName combo_name, const std::array<Row, N>& rows)
{
    const ui::ComboBox& combo = window.combo_box(combo_name);
    int index = combo.selected();
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return;
    std::string_view tip = rows[static_cast<std::size_t>(index)].tip;
    if (tip.empty())
        return;
    window.balloon_tip(names::balloon_tip).attach(combo, std::string(tip), -1);
}

}  // namespace

std::string general_option_display(std::string_view label, std::string_view answer)
{
    std::string display = "[";
    display.append(label).append("] [").append(answer).append("] [").append(general_scope).append("]");
    return display;
}

void add_general_yes_option(ui::Window& window)
{
    int row = window.combo_box(names::yes_no_combo).selected();
    const GeneralOption* option = chosen(yes_no_options, row);
    if (!option)
        return;
    // Despawn takes its answer from its own combo, so it is settled before the radio boxes are
    // looked at. The cast keeps the row's value because chosen() has already refused a negative
    // one.
    if (static_cast<std::size_t>(row) == despawn_row) {
        const DespawnAnswer* answer = chosen(despawn_answers, window.combo_box(names::despawn_combo).selected());
        if (answer)
            add_entry(window, *option, answer->answer, answer->value);
        // Returns even when no despawn answer is chosen; falling through could write a plain
        // "true" for Despawn.
        return;
    }
    if (window.radio_box(names::yes_radio).checked())
        add_entry(window, *option, yes_answer, "true");
}

void add_general_no_option(ui::Window& window)
{
    int row = window.combo_box(names::yes_no_combo).selected();
    const GeneralOption* option = chosen(yes_no_options, row);
    // The null test comes first, so the cast sees only a row inside the table. Despawn is left to
    // the yes function, or one click could add two entries for it.
    if (!option || static_cast<std::size_t>(row) == despawn_row)
        return;
    if (window.radio_box(names::no_radio).checked())
        add_entry(window, *option, no_answer, "false");
}

void on_yes_no_option_add_clicked(ui::Window& window)
{
    add_general_yes_option(window);
    add_general_no_option(window);
    refresh_mob_preview(window);
}

void on_numeric_option_add_clicked(ui::Window& window)
{
    const GeneralOption* option = chosen(numeric_options, window.combo_box(names::numeric_combo).selected());
    const std::string& value = window.edit_box(names::numeric_value_box).text();
    // The value is copied as typed. For 20 the display line reads "[label] [数值：20] [通用]" and the
    // YAML line starts with "    key: 20".
    if (option && !value.empty()) {
        std::string answer(numeric_answer_prefix);
        answer.append(value);
        add_entry(window, *option, answer, value);
    }
    refresh_mob_preview(window);
}

void on_yes_no_option_selected(ui::Window& window)
{
    // Compared as int, so a negative index counts as not Despawn and shows the radio boxes.
    bool despawn = window.combo_box(names::yes_no_combo).selected() == static_cast<int>(despawn_row);
    window.control(names::despawn_combo).set_visible(despawn);
    window.control(names::yes_no_radio_group).set_visible(!despawn);
}

void on_yes_no_option_hover(ui::Window& window)
{
    attach_tip(window, names::yes_no_combo, yes_no_options);
}

void on_numeric_option_hover(ui::Window& window)
{
    attach_tip(window, names::numeric_combo, numeric_options);
}

void on_despawn_choice_hover(ui::Window& window)
{
    attach_tip(window, names::despawn_combo, despawn_answers);
}

void install_mob_general_options(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    ui::DesktopServices& desktop = context.desktop;
    editor::fill_combo(window, names::yes_no_combo, yes_no_options, &GeneralOption::label);
    editor::fill_combo(window, names::despawn_combo, despawn_answers, &DespawnAnswer::choice);
    editor::fill_combo(window, names::numeric_combo, numeric_options, &GeneralOption::label);
    ui::bind(window, names::yes_no_combo, ui::Event::Selected, on_yes_no_option_selected);
    ui::bind(window, names::yes_no_combo, ui::Event::Hovered, on_yes_no_option_hover);
    ui::bind(window, names::despawn_combo, ui::Event::Hovered, on_despawn_choice_hover);
    ui::bind(window, names::yes_no_add_button, ui::Event::Clicked, on_yes_no_option_add_clicked);
    ui::bind(window, names::numeric_combo, ui::Event::Hovered, on_numeric_option_hover);
    ui::bind(window, names::numeric_add_button, ui::Event::Clicked, on_numeric_option_add_clicked);
    window.on(names::guide_button, ui::Event::Clicked,
              [&desktop] { desktop.open_url(settings::entity_options_url); });
}

}  // namespace mm::mob_editor
