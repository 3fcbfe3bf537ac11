#include "shell/editor_frame.h"

#include "mob_editor/mob_kind.h"
#include "resources/resources.h"
#include "shell/editor_kinds.h"
#include "shell/file_saving.h"
#include "shell/frame_names.h"
#include "shell/hover_tips.h"
#include "ui/bind.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace mm::shell {

namespace names = frame_names;

namespace {

// Anything at the path counts, a plain file or a dangling link as much as a folder.
bool something_exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Failures are ignored: the window opens as usual and a later save reports the missing folder.
void make_data_folders(const std::filesystem::path& program_directory)
{
    for (const editor::EditorKind* kind : editor_kinds) {
        if (kind->folder.empty())
            continue;
        std::filesystem::path path = program_directory / text_path(kind->folder);
        if (something_exists(path))
            continue;
        std::error_code error;
        std::filesystem::create_directory(path, error);
    }
}

// An existing file is never touched, whatever it holds.
void write_item_id_list(const std::filesystem::path& program_directory)
{
    std::filesystem::path path = program_directory / text_path(item_id_list_file);
    if (something_exists(path))
        return;
    std::optional<std::string_view> stored = resources::find(item_id_list_resource);
    if (!stored)
        return;
    (void)write_file_atomically(path, *stored);
}

}  // namespace

void on_editor_window_created(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    std::filesystem::path directory = context.desktop.program_directory();
    make_data_folders(directory);
    write_item_id_list(directory);
    window.drop_target(names::drop_target).register_window();
    window.page_control(names::main_pages).set_current(0);
    window.page_control(mob_editor::mob_kind.sub_pages).set_current(0);
    window.page_control(names::preview_pages).set_current(0);
    attach_start_tips(window);
    for (const editor::EditorKind* kind : editor_kinds) {
        if (kind->created)
            kind->created(window);
    }
}

void on_main_tab_changed(ui::Window& window)
{
    // The kind of the main page shows its preview page and its sub-pages from the first; a page of
    // no kind leaves the preview page as it is.
    const int page = window.page_control(names::main_pages).current();
    for (const editor::EditorKind* kind : editor_kinds) {
        if (kind->main_page != page)
            continue;
        window.page_control(names::preview_pages).set_current(kind->main_page);
        if (!kind->sub_pages.empty())
            window.page_control(kind->sub_pages).set_current(0);
        return;
    }
}

void attach_start_tips(ui::Window& window)
{
    ui::BalloonTip& tips = window.balloon_tip(names::balloon_tip);
    for (const StartTip& tip : start_tips) {
        // Pages not built yet have no controls to attach to.
        if (const ui::Control* control = window.find(tip.control))
            tips.attach(*control, wrapped_tip(tip.wrap, tip.text), -1);
    }
}

void install_editor_frame(const editor::EditorContext& context)
{
    ui::Window& window = context.window;
    window.on_created([context] { on_editor_window_created(context); });
    ui::bind(window, names::main_pages, ui::Event::PageChanged, on_main_tab_changed);
    for (const editor::EditorKind* kind : editor_kinds) {
        if (!kind->preview_button.empty())
            ui::bind(window, kind->preview_button, ui::Event::Clicked, kind->build_text);
    }
}

}  // namespace mm::shell
