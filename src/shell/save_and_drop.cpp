#include "shell/save_and_drop.h"

#include "common/encoding.h"
#include "common/text.h"
#include "reader/readers.h"
#include "shell/file_saving.h"

#include <string>

namespace mm::shell {

namespace {

struct FolderChoice {
    std::string_view radio;
    std::string_view folder;
};

// Radio boxes in the order in which the first checked one chooses the folder to open.
// clang-format off
constexpr std::array<FolderChoice, 4> folder_choices = {{
    {save_names::mob_radio, "Mobs"},
    {save_names::item_radio, "Items"},
    {save_names::droptable_radio, "DropTables"},
    {save_names::skill_radio, "Skills"},
}};
// clang-format on

void show_skill_file(const EditorContext& context);

struct DropChoice {
    std::string_view radio;
    void (*read)(const EditorContext&);
};

// Radio boxes in the order in which the first checked one chooses what reads a dropped file.
// clang-format off
constexpr std::array<DropChoice, 4> drop_choices = {{
    {save_names::item_radio, reader::read_item_config_file},
    {save_names::mob_radio, reader::read_mob_config_file},
    {save_names::droptable_radio, reader::read_droptable_config_file},
    {save_names::skill_radio, show_skill_file},
}};
// clang-format on

// A skill file is only shown; an unreadable file or one that is not UTF-8 gives an empty box.
void show_skill_file(const EditorContext& context)
{
    const common::FileText file = common::read_text_file(text_path(context.dropped_file_path));
    context.window.edit_box(save_names::skill_preview).set_text(common::text_before_nul(file.text));
}

bool is_edit_box(const ui::Window& window, std::string_view name)
{
    const ui::Control* control = window.find(name);
    return control && control->kind() == ui::ControlKind::EditBox;
}

}  // namespace

bool save_kind_is_built(const ui::Window& window, const SaveKind& kind)
{
    const ui::Control* button = window.find(kind.button);
    if (!button || button->kind() != ui::ControlKind::Button)
        return false;
    for (std::string_view box : kind.required_boxes) {
        if (!box.empty() && !is_edit_box(window, box))
            return false;
    }
    return is_edit_box(window, kind.name_box) && is_edit_box(window, kind.preview_box);
}

void save_generated_file(const EditorContext& context, const SaveKind& kind)
{
    ui::Window& window = context.window;
    for (std::string_view box : kind.required_boxes) {
        if (!box.empty() && window.edit_box(box).text().empty()) {
            context.desktop.show_message(kind.required_message);
            return;
        }
    }
    const std::string& text = window.edit_box(kind.preview_box).text();
    if (text.empty())
        return;

    const std::string& name = window.edit_box(kind.name_box).text();
    if (auto problem = file_name_problem(name, saved_extension.size())) {
        context.desktop.show_message(std::string(bad_name_message) + *problem);
        return;
    }
    const std::filesystem::path path = context.desktop.program_directory() / text_path(kind.folder) / text_path(name + std::string(saved_extension));
    // Program text is UTF-8 already: its bytes are the file's content, line ends as they are.
    if (WriteResult result = write_file_atomically(path, text); !result) {
        context.desktop.show_message(std::string(write_failed_message) + path_text(path) + "（" + result.reason + "）");
        return;
    }
    std::string message(saved_message);
    if (std::optional<YamlProblem> problem = yaml_problem(text)) {
        message += common::concat({common::crlf, unloadable_message, std::to_string(problem->line),
                                   unloadable_line_message, problem->text});
    }
    context.desktop.show_message(message);
}

void on_open_folder_clicked(const EditorContext& context)
{
    for (const FolderChoice& choice : folder_choices) {
        if (context.window.radio_box(choice.radio).checked()) {
            context.desktop.open_folder(context.desktop.program_directory() / text_path(choice.folder));
            return;
        }
    }
}

void on_file_dropped(const EditorContext& context, const std::string& paths)
{
    context.dropped_file_path = paths;
    context.desktop.show_message(drop_notice);
    for (const DropChoice& choice : drop_choices) {
        if (context.window.radio_box(choice.radio).checked()) {
            choice.read(context);
            return;
        }
    }
}

void install_save_and_drop(const EditorContext& context)
{
    ui::Window& window = context.window;
    for (const SaveKind& kind : save_kinds) {
        // A kind whose pages are not in the layout yet keeps its button without a handler until
        // they are.
        if (!save_kind_is_built(window, kind))
            continue;
        window.on(kind.button, ui::Event::Clicked, [context, &kind] { save_generated_file(context, kind); });
    }
    window.on(save_names::open_folder_button, ui::Event::Clicked, [context] { on_open_folder_clicked(context); });
    window.on_files_dropped(save_names::drop_target,
                            [context](const std::string& paths) { on_file_dropped(context, paths); });
}

}  // namespace mm::shell
