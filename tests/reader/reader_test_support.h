#pragma once

// A running editor with a folder for files to drop, and the item pages filled the way a user does.

#include "common/text.h"
#include "item_editor/item_kind.h"
#include "reader/reading_pipeline.h"
#include "support/list_contents.h"
#include "support/window_fixture.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace mm::test {

// Lines joined, each followed by CR LF.
inline std::string crlf_lines(std::initializer_list<std::string_view> lines)
{
    std::string out;
    for (std::string_view line : lines) {
        out.append(line);
        out.append(common::crlf);
    }
    return out;
}

// The text with blanks after every line that ends with a comment tag ("***"), as a hand edit may
// leave them; the generator header line and lines without a tag stay as they are.
inline std::string with_blanks_after_tags(std::string_view text)
{
    std::string out;
    for (const std::string& line : common::split_text(text, common::crlf)) {
        out.append(line);
        if (line.ends_with("***"))
            out.append("  \t ");
        out.append(common::crlf);
    }
    return out;
}

// Each line of the text without the blanks at its end.
inline std::string without_blanks_at_line_ends(std::string_view text)
{
    std::string out;
    for (const std::string& line : common::split_text(text, common::crlf)) {
        out.append(line.substr(0, line.find_last_not_of(" \t") + 1));
        out.append(common::crlf);
    }
    return out;
}

// The items without the blanks at their ends.
inline std::vector<std::string> without_blanks_at_ends(std::vector<std::string> items)
{
    for (std::string& item : items)
        item.erase(item.find_last_not_of(" \t") + 1);
    return items;
}

class ReaderFixture {
public:
    ReaderFixture()
        : window(program.open_editor())
        , context {window, program.desktop}
    {
    }

    // Writes the bytes as a file in the program directory and returns its path.
    std::filesystem::path write_file(std::string_view name, std::string_view bytes) const
    {
        const std::filesystem::path path = program.program_directory() / std::string(name);
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Drops the text as the drop target delivers it and runs the item reader.
    void drop_text(std::string text)
    {
        reader::read_config_file(context, item_editor::item_kind, text);
    }
    void drop_item_file(const std::filesystem::path& path) { drop_text(path.string()); }

    const std::string& item_preview() const { return window.edit_box("预览配置物品配置预览编辑框").text(); }
    std::vector<std::string> items(std::string_view list) const { return mm::test::items_of(window.list_box(list)); }
    const std::string& text(std::string_view box) const { return window.edit_box(box).text(); }
    std::vector<std::string> items(ui::ListBoxName list) const { return mm::test::items_of(window.list_box(list)); }
    const std::string& text(ui::EditBoxName box) const { return window.edit_box(box).text(); }

    ProgramFixture program;
    ui::Window& window;
    editor::EditorContext context;
};

}  // namespace mm::test
