// Any name typed into a kind's name box and saved with its "生成配置" button: an accepted name
// writes exactly one file, inside the kind's folder, holding the preview; a refused one writes
// nothing anywhere, and no name reaches a path outside the folder.

#include "harness/editor_session.h"
#include "harness/fuzz_check.h"
#include "harness/fuzz_input.h"
#include "shell/editor_kinds.h"
#include "shell/file_saving.h"
#include "shell/save_and_drop.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using mm::fuzz::check;

// Every path below the folder, as text.
std::set<std::string> tree_of(const std::filesystem::path& folder)
{
    std::set<std::string> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error); !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        paths.insert(it->path().string());
    return paths;
}

// The kinds that save a file.
std::vector<const mm::editor::EditorKind*> saving_kinds()
{
    std::vector<const mm::editor::EditorKind*> kinds;
    for (const mm::editor::EditorKind* kind : mm::shell::editor_kinds) {
        if (!kind->save_button.empty())
            kinds.push_back(kind);
    }
    mm::fuzz::check(!kinds.empty(), "no editor kind saves a file");
    return kinds;
}

bool inside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const std::filesystem::path rel = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !rel.empty() && *rel.begin() != ".." && *rel.begin() != ".";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto session = std::make_unique<mm::fuzz::EditorSession>("file_name");
    static const std::vector<const mm::editor::EditorKind*> kinds = saving_kinds();

    mm::fuzz::FuzzInput input(data, size);
    const mm::editor::EditorKind& kind = *kinds[input.byte() % kinds.size()];
    const std::string typed(input.rest());

    session->reset();
    session->clear_saved_files();
    mm::ui::Window& editor = session->editor();
    for (const mm::ui::EditBoxName& box : kind.required_boxes) {
        if (!box.empty() && box != kind.name_box)
            editor.edit_box(box).user_type("STONE");
    }
    editor.edit_box(kind.name_box).user_type(typed);
    // The name box is one line: what it holds is the name, line breaks dropped.
    const std::string name = editor.edit_box(kind.name_box).text();

    const std::filesystem::path folder = session->program_directory() / mm::shell::text_path(kind.folder);
    const std::filesystem::path target = folder / mm::shell::text_path(name + std::string(mm::shell::saved_extension));
    std::error_code error;
    const bool target_existed = std::filesystem::exists(std::filesystem::symlink_status(target, error));
    const std::set<std::string> before = tree_of(session->scratch());

    session->desktop().last_message.clear();
    editor.button(kind.save_button).user_click();

    std::set<std::string> after = tree_of(session->scratch());
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    // A saved file that does not parse as YAML is still saved; the message says so after the saved text.
    if (std::string_view(session->desktop().last_message).starts_with(mm::shell::saved_message)) {
        check(inside(target, folder) && target.lexically_normal().parent_path() == folder.lexically_normal(),
              "an accepted name is not a file directly in its folder", name);
        check(added.size() == 1 && std::filesystem::path(added[0]) == target, "a save wrote other than its one file", name);
        check(mm::fuzz::read_bytes(target) == editor.edit_box(kind.preview_box).text(), "a saved file differs from the preview", name);
    } else {
        check(added.empty(), "a refused save wrote a file", added.empty() ? name : added[0]);
    }
    // Wherever the name points, nothing may appear there outside the folder.
    if (!inside(target, folder))
        check(target_existed || !std::filesystem::exists(std::filesystem::symlink_status(target, error)), "a name wrote outside its folder", target.string());
    session->reset();
    session->clear_saved_files();
    return 0;
}
