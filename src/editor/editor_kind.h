#pragma once

// One kind of page group of the editor window (mob, item, drop table, and the shell's own skill
// and command pages): what the shell needs to know of it to install its pages, save its text, open
// its folder, read a dropped file into it and follow the main page control. The shell iterates the
// rows; a field that is empty (or a null operation) is a step the kind does not take.

#include "common/text.h"
#include "editor/editor_context.h"
#include "ui/control_name.h"
#include "ui/window.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mm::editor {

// A dropped file's lines at the header test; the name cut looks for its line among them.
using FileLines = common::CrlfLines;

struct EditorKind {
    std::string_view key {};  // "mob", "item", "droptable", ...
    std::string_view folder {};  // data folder in the program's directory
    std::string_view header_line {};  // generator header line of its files

    ui::EditBoxName name_box {""};  // the file's name when saved
    ui::EditBoxName preview_box {""};
    ui::ButtonName preview_button {""};  // rebuilds the preview
    ui::ButtonName save_button {""};  // "生成配置"
    ui::RadioBoxName read_radio {""};  // its "读取配置项" radio box
    std::array<ui::EditBoxName, 2> required_boxes {"", ""};  // an empty name ends the list
    std::string_view required_message {};

    int main_page = -1;  // its page of the main page control and of the preview pages
    ui::PageControlName sub_pages {""};  // set back to its first page when shown

    std::string_view load_message {};  // shown after a matched header
    std::string_view warning {};  // shown when the header is missing

    // Fills the combos that offer the kind's tables (editor/table_combo.h) and registers the
    // handlers of its pages, before the window's created handler runs.
    void (*install)(const EditorContext& context) = nullptr;
    // The editor window's created handler's part for the kind, after the frame's own.
    void (*created)(ui::Window& window) = nullptr;
    // Empties the kind's boxes and lists before a file of its own is read.
    void (*reset)(ui::Window& window) = nullptr;
    // Rebuilds the preview box from the pages.
    void (*build_text)(ui::Window& window) = nullptr;
    // Cuts the values of a loaded file out of the parse buffer into the pages. `lines` may view the
    // parse buffer itself: they are read before anything is written.
    void (*read_values)(ui::Window& window, const FileLines& lines) = nullptr;
    // A loaded file's text with today's spellings in place of those that files written before used
    // for the same choices, before anything is read from it.
    std::string (*current_spellings)(std::string_view text) = nullptr;
    // What a dropped file does when the kind's radio box is chosen: `paths` is one path, or
    // several each followed by CR LF.
    void (*read_dropped)(const EditorContext& context, const EditorKind& kind, std::string_view paths) = nullptr;
};

}  // namespace mm::editor
