#pragma once

// The program started headless as start-up does: the start window open, the recording desktop in
// place of the real one, the program directory pointed at a fresh temporary folder, the recording
// skin library, and a version page that comes from the test instead of the network.

#include "shell/program.h"
#include "support/recording_desktop.h"
#include "support/recording_skin_library.h"
#include "ui/window_manager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mm::test {

// A temporary folder removed on destruction.
class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class ProgramFixture {
public:
    // program_directory empty: a fresh temporary folder. version_page: the body every page fetch
    // gives (empty, as a failed fetch gives).
    explicit ProgramFixture(std::filesystem::path program_directory = {}, std::string version_page = {});
    virtual ~ProgramFixture();

    ui::Window& start_window();
    // Clicks "载入" on the start window when the editor is not open yet.
    ui::Window& open_editor();
    ui::Window& editor();

    const std::filesystem::path& program_directory() const { return m_directory; }

    std::unique_ptr<TempDir> temp;
    RecordingDesktop desktop;
    RecordingSkinLibrary skins;
    std::string version_page;
    std::vector<std::string> fetched_urls;
    ui::WindowManager windows;
    shell::Program program;

private:
    std::filesystem::path m_directory;
};

}  // namespace mm::test
