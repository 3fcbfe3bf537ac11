#include "shell/save_and_drop.h"

#include "common/text.h"
#include "shell/editor_kinds.h"
#include "shell/file_saving.h"
#include "shell/yaml_check.h"

#include <string>

namespace mm::shell {

bool save_kind_is_built(const ui::Window& window, const editor::EditorKind& kind)
{
    if (!window.has(kind.save_button))
        return false;
    for (ui::EditBoxName box : kind.required_boxes) {
        if (!box.empty() && !window.has(box))
            return false;
    }
    return window.has(kind.name_box) && window.has(kind.preview_box);
}

void save_generated_file(const editor::EditorContext& context, const editor::EditorKind& kind)
{
    ui::Window& window = context.window;
    for (ui::EditBoxName box : kind.required_boxes) {
        if (!box.empty() && window.edit_box(box).text().empty()) {
            context.desktop.show_message(kind.required_message);
            return;
        }
    }
    const std::string& text = window.edit_box(kind.preview_box).text();
    if (text.empty())
        return;

    const std::string& name = window.edit_box(kind.name_box).text();
    if (common::Result<> checked = check_file_name(name, saved_extension.size()); !checked) {
        context.desktop.show_message(std::string(bad_name_message) + checked.reason());
        return;
    }
    const std::filesystem::path path = context.desktop.program_directory() / text_path(kind.folder) / text_path(name + std::string(saved_extension));
    // Program text is UTF-8 already: its bytes are the file's content, line ends as they are.
    if (common::Result<> written = write_file_atomically(path, text); !written) {
        context.desktop.show_message(std::string(write_failed_message) + path_text(path) + "（" + written.reason() + "）");
        return;
    }
    std::string message(saved_message);
    if (std::optional<YamlProblem> problem = yaml_problem(text, name)) {
        message += common::concat({common::crlf, unloadable_message, std::to_string(problem->line),
                                   unloadable_line_message, problem->text});
    }
    context.desktop.show_message(message);
}

void on_open_folder_clicked(const editor::EditorContext& context)
{
    for (const editor::EditorKind* kind : editor_kinds) {
        if (!kind->read_radio.empty() && context.window.radio_box(kind->read_radio).checked()) {
            context.desktop.open_folder(context.desktop.program_directory() / text_path(kind->folder));
            return;
        }
    }
}

void on_file_dropped(const editor::EditorContext& context, const std::string& paths)
{
    context.desktop.show_message(drop_notice);
    for (const editor::EditorKind* kind : editor_kinds) {
        if (kind->read_dropped && context.window.radio_box(kind->read_radio).checked()) {
            kind->read_dropped(context, *kind, paths);
            return;
        }
    }
}

void install_save_and_drop(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    for (const editor::EditorKind* kind : editor_kinds) {
        // A kind whose pages are not in the layout yet keeps its button without a handler until
        // they are.
        if (kind->save_button.empty() || !save_kind_is_built(window, *kind))
            continue;
        window.on(kind->save_button, ui::Event::Clicked, [context, kind] { save_generated_file(context, *kind); });
    }
    window.on(save_names::open_folder_button, ui::Event::Clicked, [context] { on_open_folder_clicked(context); });
    window.on_files_dropped(save_names::drop_target,
                            [context](const std::string& paths) { on_file_dropped(context, paths); });
}

}  // namespace mm::shell
