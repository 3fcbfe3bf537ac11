#pragma once

// The editor window: every page's handlers are installed here before the window is opened.

#include "ui/desktop_services.h"
#include "ui/window.h"

#include <string>
#include <string_view>

namespace mm::reader {
struct MobReaderTexts;
}  // namespace mm::reader

namespace mm::shell {

namespace editor_names {
inline constexpr std::string_view window_layout = "editor_window.json";
}  // namespace editor_names

// What the editor's handlers share besides the window's controls.
struct EditorContext {
    ui::Window& window;
    ui::DesktopServices& desktop;
    // The text of the last files-dropped event: one path, or several each followed by CR LF.
    std::string& dropped_file_path;
    // The mob reader's texts of the last AI lines read, owned by the program; none: the reader
    // keeps them for one read only.
    reader::MobReaderTexts* mob_reader_texts = nullptr;
};

// Registers the created handler and the handlers of every page.
void install_editor_window(const EditorContext& context);

}  // namespace mm::shell
