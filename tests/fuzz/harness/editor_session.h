#pragma once

// The program started headless once per fuzzing process, as mm_drive starts it: the start window
// built, "载入" clicked, the editor window open. Between inputs the editor window is put back into
// its state right after it opened, so every input starts from the same editor.

#include "editor/editor_kind.h"
#include "harness/fuzz_desktop.h"
#include "harness/window_reset.h"
#include "shell/program.h"
#include "ui/window_manager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mm::fuzz {

// The shell's row of the editor kind with this key ("mob", "item", "droptable"); aborts when
// there is none.
const editor::EditorKind& editor_kind(std::string_view key);

// A folder of this process below $MM_FUZZ_SCRATCH when it is set, else below the fast temporary
// file system; removed with the object (a process that dies leaves it to the run's clean-up).
class ScratchFolder final {
public:
    explicit ScratchFolder(std::string_view purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Writes the bytes as the file's whole content; aborts when it cannot.
void write_bytes(const std::filesystem::path& path, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& path);

class EditorSession final {
public:
    explicit EditorSession(std::string_view purpose);
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    ui::WindowManager& windows() { return *m_windows; }
    ui::Window& editor() { return *m_editor; }
    FuzzDesktop& desktop() { return *m_desktop; }
    const std::filesystem::path& scratch() const { return m_scratch.path(); }
    const std::filesystem::path& program_directory() const { return m_program_directory; }

    // Counts the starts of the program: controls looked up before a restart are gone.
    unsigned long generation() const { return m_generation; }
    // Whether the editor window is still open (a closed one ends the input).
    bool editor_open() const;
    // The editor as it was right after it opened; a program whose editor was closed is started anew.
    void reset();

    // Drops the text on the editor window's drop target, as the shell hands it to the handler.
    void drop(const std::string& paths);

    // Every list section's display list and YAML list hold the same number of lines, and every
    // kind's preview that holds text equals what its rebuild button gives.
    void check_invariants();
    // The user typed into this preview box: it holds their text until something rebuilds it, so
    // it is not compared with its rebuild again before the next reset.
    void preview_typed_into(const editor::EditorKind& kind);
    void check_list_sections() const;
    void check_preview(const editor::EditorKind& kind);
    // Nothing was written outside the data folders of the program directory, and they hold only
    // saved files (no temporary file left behind).
    void check_program_files() const;
    // Removes the files that saves wrote.
    void clear_saved_files();

private:
    void start();
    void stop();

    ScratchFolder m_scratch;
    std::filesystem::path m_program_directory;
    std::unique_ptr<FuzzDesktop> m_desktop;
    std::unique_ptr<ui::WindowManager> m_windows;
    std::unique_ptr<shell::Program> m_program;
    ui::Window* m_editor = nullptr;
    std::unique_ptr<WindowReset> m_reset;
    unsigned long m_resets = 0;
    unsigned long m_generation = 0;

    struct ListPair {
        const ui::Control* display;
        const ui::ListBox* yaml;
    };
    std::vector<ListPair> m_list_pairs;
    std::vector<std::string> m_program_entries;  // right after start-up
    std::vector<const editor::EditorKind*> m_hand_edited_previews;
};

}  // namespace mm::fuzz
