#pragma once

// The desktop services on Qt: message and input boxes, the clipboard, the browser and the file
// manager.

#include "ui/desktop_services.h"

#include <filesystem>

namespace mm::qt_front {

class QtDesktopServices final : public ui::DesktopServices {
public:
    // program_directory empty: the folder of the running program.
    explicit QtDesktopServices(std::filesystem::path program_directory = {});

    void show_message(std::string_view text) override;
    bool set_clipboard_text(std::string_view text) override;
    void open_url(std::string_view url) override;
    void open_folder(const std::filesystem::path& folder) override;
    std::filesystem::path program_directory() const override;

private:
    std::optional<std::string> show_input_box(std::string_view prompt, std::string_view initial) override;

    std::filesystem::path m_program_directory;
};

}  // namespace mm::qt_front
