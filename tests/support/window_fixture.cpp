/*
 * Builds the temporary folder, the recording doubles and the program in dependency order, starts
 * the program and then attaches the skin watch. The editor is opened on demand by a click on the
 * start window.
 */
#include "support/window_fixture.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace mm::test {

namespace {

std::filesystem::path make_temp_dir()
{
    static std::atomic<unsigned> counter {0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // An existing folder makes create_directory return false, and the next attempt gets a new
        // counter value; other errors throw.
        auto candidate = std::filesystem::temp_directory_path() / ("mm-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(candidate))
            return candidate;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

}  // namespace

TempDir::TempDir()
    : m_path(make_temp_dir())
{
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Owner rights are added back first, as a test may have removed them from the folder; the
    // error code keeps the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

// Members initialise in header order: desktop needs temp, and program needs windows, desktop and
// skins. The fetch lambda reads the version_page member, so a test can change the page after
// construction.
ProgramFixture::ProgramFixture(std::filesystem::path program_directory, std::string page)
    : temp(program_directory.empty() ? std::make_unique<TempDir>() : nullptr)
    , desktop(program_directory.empty() ? temp->path() : program_directory)
    , version_page(std::move(page))
    , program(
          windows, desktop,
          [this](std::string_view url) {
              fetched_urls.emplace_back(url);
              return version_page;
          },
          &skins)
    , m_directory(desktop.program_directory())
{
    program.start();
    // Calls made during start come before the watch and are not in applied.
    skins.watch(*program.skin_loader());
}

ProgramFixture::~ProgramFixture() = default;

ui::Window& ProgramFixture::start_window()
{
    return *program.start_window();
}

ui::Window& ProgramFixture::open_editor()
{
    if (!program.editor_window() || !windows.is_open(*program.editor_window()))
        start_window().button(shell::start_names::load_button).user_click();
    return editor();
}

ui::Window& ProgramFixture::editor()
{
    // Only the window's existence is checked, not whether it is open.
    if (!program.editor_window())
        throw std::logic_error("the editor window is not open");
    return *program.editor_window();
}

}  // namespace mm::test
