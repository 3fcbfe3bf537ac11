#pragma once

// The desktop services on Qt: message and input boxes, the clipboard, the browser and the file
// manager.

#include "ui/desktop_services.h"

#include <QUrl>

#include <filesystem>
#include <functional>

namespace mm::qt_front {

// Opens an address with the desktop's browser or file manager; false when none could be started.
using UrlOpener = std::function<bool(const QUrl& url)>;

class QtDesktopServices final : public ui::DesktopServices {
public:
    // program_directory empty: the folder of the running program. open empty: QDesktopServices.
    explicit QtDesktopServices(std::filesystem::path program_directory = {}, UrlOpener open = {});

    void show_message(std::string_view text) override;
    bool set_clipboard_text(std::string_view text) override;
    // An address or a folder that cannot be opened is told in a message box.
    void open_url(std::string_view url) override;
    void open_folder(const std::filesystem::path& folder) override;
    std::filesystem::path program_directory() const override;

private:
    std::optional<std::string> show_input_box(std::string_view prompt, std::string_view initial) override;

    std::filesystem::path m_program_directory;
    UrlOpener m_open;
};

}  // namespace mm::qt_front
