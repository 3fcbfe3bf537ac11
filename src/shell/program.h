#pragma once

// Start-up, the start window and the program-lifetime state. The program ends when its last window
// closes; destroying the Program runs the exit clean-up.

#include "shell/skins.h"
#include "ui/desktop_services.h"
#include "ui/skin_library.h"
#include "ui/window_manager.h"

#include <memory>
#include <string>

namespace mm::shell {

namespace start_names {
inline constexpr std::string_view window_layout = "start_window.json";
inline constexpr std::string_view source_button = "资料来源按钮";
inline constexpr std::string_view load_button = "按钮1";
inline constexpr std::string_view skin_button = "按钮3";
inline constexpr std::string_view skin_combo = "皮肤组合框";
inline constexpr std::string_view latest_version_label = "最新版本_标签";
inline constexpr std::string_view current_version_label = "标签3";
inline constexpr std::string_view change_log = "编辑框1";
}  // namespace start_names

class Program final {
public:
    // fetch_page: how the start window fetches the version page (none: no fetch, the label stays
    // empty); skin_library: what the skin library draws with (none: skins are read, nothing is drawn).
    Program(ui::WindowManager& windows, ui::DesktopServices& desktop, PageFetcher fetch_page = {},
            ui::SkinLibrary* skin_library = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: the skin loader, the exit clean-up, the skin library, then the start window built,
    // its created handler run, and shown.
    void start();

    ui::Window* start_window() const { return m_start_window; }
    ui::Window* editor_window() const { return m_editor_window; }
    // The skin loader from start-up to the exit clean-up; none before and after.
    SkinLoader* skin_loader() const { return m_skin_loader.get(); }

    // "载入": opens the editor window, then closes the start window.
    void on_load_clicked();
    void on_source_button_clicked();

private:
    void open_editor_window();
    void clean_up();

    ui::WindowManager& m_windows;
    ui::DesktopServices& m_desktop;
    PageFetcher m_fetch_page;
    ui::SkinLibrary* m_skin_library;
    std::unique_ptr<SkinLoader> m_skin_loader;
    ui::Window* m_start_window = nullptr;
    ui::Window* m_editor_window = nullptr;
    bool m_clean_up_registered = false;
};

}  // namespace mm::shell
