/*
 * Starts the program in a scratch folder, puts it back into its opening state between inputs and
 * checks what must hold after an action. start() builds desktop, window manager and program,
 * clicks through to the editor window and then records the baselines: the list pairs, the window
 * snapshot and the program directory's entries. The checks compare the live editor and the disk
 * with those baselines and end the process through fail(). reset() either undoes the noted changes
 * or, when the set of open windows is not the opening one, runs stop() and start(), after which
 * earlier control pointers are invalid.
 */
#include "harness/editor_session.h"

#include "harness/fuzz_check.h"
#include "shell/editor_kinds.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace mm::fuzz {

namespace {

using ui::ControlKind;

// The YAML list of a display list, by the layouts' naming: "X展示列表框" or "X_展示_列表框" beside
// "X列表框" or "X_列表框", and a list view "X展示超级列表框" beside "X列表框".
std::string yaml_list_name(std::string name)
{
    // The order matters: "展示_" goes before "展示", so "X_展示_列表框" becomes "X_列表框" and not "X__列表框".
    // "X展示超级列表框" has no "展示_", loses "展示" and then "超级", and ends as "X列表框".
    for (std::string_view cut : {"展示_", "展示", "超级"}) {
        const std::size_t at = name.find(cut);
        if (at != std::string::npos)
            name.erase(at, cut.size());
    }
    return name;
}

std::vector<std::string> entries_of(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets check_program_files() compare two listings with
    // ==.
    std::sort(names.begin(), names.end());
    return names;
}

// The kinds' data folders in the program directory.
std::vector<std::string_view> data_folders()
{
    std::vector<std::string_view> folders;
    for (const editor::EditorKind* kind : shell::editor_kinds) {
        // Kinds may share a folder, which is listed once. An empty name must stay out: joined to
        // the program directory it means that directory itself, and clear_saved_files() would
        // empty it.
        if (!kind->folder.empty() && std::find(folders.begin(), folders.end(), kind->folder) == folders.end())
            folders.push_back(kind->folder);
    }
    return folders;
}

// The folder that scripts/fuzz.sh (or ctest) made for this run and removes after it, so that a
// process that dies on a finding leaves nothing behind; else the fast temporary file system.
std::filesystem::path temporary_root()
{
    if (const char* run = std::getenv("MM_FUZZ_SCRATCH"); run != nullptr && *run != '\0')
        return run;
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

}  // namespace

const editor::EditorKind& editor_kind(std::string_view key)
{
    for (const editor::EditorKind* kind : shell::editor_kinds) {
        if (kind->key == key)
            return *kind;
    }
    // fail() does not return, so no value is needed after the loop.
    fail("no editor kind has the key", key);
}

ScratchFolder::ScratchFolder(std::string_view purpose)
    : m_path(temporary_root() / ("mm_fuzz_" + std::string(purpose) + "_" + std::to_string(::getpid())))
{
    std::error_code error;
    // The process id keeps parallel runs apart, but ids are reused, so a folder left by an earlier
    // process is removed first.
    std::filesystem::remove_all(m_path, error);
    std::filesystem::create_directories(m_path, error);
    check(!error, "cannot make the scratch folder", m_path.string());
}

ScratchFolder::~ScratchFolder()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

void write_bytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then still sets the stream state
    // checked next.
    out.close();
    check(static_cast<bool>(out), "cannot write a scratch file", path.string());
}

std::string read_bytes(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as empty text, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

EditorSession::EditorSession(std::string_view purpose)
    : m_scratch(purpose)
    , m_program_directory(m_scratch.path() / "program")
{
    std::filesystem::create_directories(m_program_directory);
    start();
}

EditorSession::~EditorSession()
{
    stop();
}

void EditorSession::start()
{
    ++m_generation;
    m_desktop = std::make_unique<FuzzDesktop>(m_program_directory);
    m_windows = std::make_unique<ui::WindowManager>();
    m_program = std::make_unique<shell::Program>(*m_windows, *m_desktop);
    m_program->start();
    ui::Window* start_window = m_program->start_window();
    check(start_window != nullptr, "the program shows no start window");
    start_window->button(shell::start_names::load_button).user_click();
    m_editor = m_program->editor_window();
    check(m_editor != nullptr && m_windows->is_open(*m_editor), "载入 opens no editor window");

    m_list_pairs.clear();
    for (const auto& c : m_editor->controls()) {
        if (c->kind() != ControlKind::ListBox && c->kind() != ControlKind::ListView)
            continue;
        if (c->name().find("展示") == std::string::npos)
            continue;
        const ui::Control* yaml = m_editor->find(yaml_list_name(c->name()));
        if (yaml && yaml != c.get() && yaml->kind() == ControlKind::ListBox)
            m_list_pairs.push_back({c.get(), static_cast<const ui::ListBox*>(yaml)});
    }
    // The editor has list sections on the mob, item and drop-table pages; none found means the
    // layouts were renamed and this check would pass vacuously.
    check(m_list_pairs.size() >= 8, "fewer list sections than the editor has", std::to_string(m_list_pairs.size()));
    // Taken before any input acts on the window: whatever the controls hold now is the state every
    // reset() returns to.
    m_reset = std::make_unique<WindowReset>(*m_editor);
    m_program_entries = entries_of(m_program_directory);
}

void EditorSession::stop()
{
    // WindowReset unregisters from the editor window in its destructor, so it goes while the
    // window still exists. The program was given references to the window manager and the desktop,
    // so it goes before both.
    m_reset.reset();
    m_program.reset();
    m_windows.reset();
    m_desktop.reset();
    m_editor = nullptr;
}

bool EditorSession::editor_open() const
{
    return m_editor && m_windows->is_open(*m_editor);
}

void EditorSession::reset()
{
    m_desktop->clear();
    m_hand_edited_previews.clear();
    // The snapshot covers the editor window's controls only. A closed editor or a second open
    // window is beyond it, so the program is started anew.
    if (!editor_open() || m_windows->open_windows().size() != 1) {
        stop();
        start();
        return;
    }
    m_reset->reset();
    // Now and then the whole window, not only what was noted as changed.
    if (++m_resets % 1024 == 0)
        m_reset->verify_all();
}

void EditorSession::drop(const std::string& paths)
{
    for (const auto& c : m_editor->controls()) {
        if (c->kind() == ControlKind::DropTarget) {
            static_cast<ui::DropTarget&>(*c).user_drop(paths);
            return;
        }
    }
    fail("the editor window has no drop target");
}

void EditorSession::check_list_sections() const
{
    for (const ListPair& pair : m_list_pairs) {
        const int shown = pair.display->kind() == ControlKind::ListView
            ? static_cast<const ui::ListView*>(pair.display)->row_count()
            : static_cast<const ui::ListBox*>(pair.display)->count();
        if (shown != pair.yaml->count()) {
            fail("a list section's display and YAML lists differ in length",
                 pair.display->name() + " " + std::to_string(shown) + ", " + pair.yaml->name() + " " + std::to_string(pair.yaml->count()));
        }
    }
}

void EditorSession::check_preview(const editor::EditorKind& kind)
{
    if (kind.preview_box.empty() || kind.preview_button.empty())
        return;
    ui::EditBox& box = m_editor->edit_box(kind.preview_box);
    // A copy, because the click below rewrites the box.
    const std::string shown = box.text();
    // Empty: nothing generated yet (the start state, or a read that failed before the rebuild).
    if (shown.empty())
        return;
    m_editor->button(kind.preview_button).user_click();
    if (box.text() != shown)
        fail("a preview differs from its rebuild", std::string(kind.preview_box.text()) + "\n--- shown:\n" + shown + "\n--- rebuilt:\n" + box.text());
}

void EditorSession::check_program_files() const
{
    // Targets put the files they drop straight into the scratch folder, hence the allowance for
    // .yml names here.
    for (const std::string& name : entries_of(m_scratch.path())) {
        if (name != "program" && !name.ends_with(".yml"))
            fail("a file was written beside the program directory", name);
    }
    check(entries_of(m_program_directory) == m_program_entries, "the program directory's entries changed");
    for (std::string_view folder : data_folders()) {
        // No error code here, unlike in clear_saved_files(): a data folder that cannot be opened
        // throws instead of passing as empty.
        for (const auto& entry : std::filesystem::directory_iterator(m_program_directory / folder)) {
            check(entry.is_regular_file() && entry.path().extension() == ".yml", "a data folder holds something other than a saved file",
                  entry.path().string());
        }
    }
}

void EditorSession::clear_saved_files()
{
    std::error_code error;
    for (std::string_view folder : data_folders()) {
        // Only the contents are removed. The folders must stay, since check_program_files() opens
        // each one and compares the directory's entries with those at start-up.
        for (const auto& entry : std::filesystem::directory_iterator(m_program_directory / folder, error))
            std::filesystem::remove_all(entry.path(), error);
    }
}

void EditorSession::preview_typed_into(const editor::EditorKind& kind)
{
    // check_invariants() compares addresses, so the kind must be the row from shell::editor_kinds,
    // as editor_kind() returns it, not a copy.
    m_hand_edited_previews.push_back(&kind);
}

void EditorSession::check_invariants()
{
    // Lists come first, as the action left them; check_preview() clicks buttons and so runs
    // handlers.
    check_list_sections();
    for (const editor::EditorKind* kind : shell::editor_kinds) {
        if (std::find(m_hand_edited_previews.begin(), m_hand_edited_previews.end(), kind) == m_hand_edited_previews.end())
            check_preview(*kind);
    }
}

}  // namespace mm::fuzz
