#pragma once

// Desktop services for fuzz targets: messages are counted, not kept (a run shows millions), input
// boxes are answered from a queue the target fills and cancelled when it is empty, and every opened
// address or folder is checked and dropped.

#include "ui/desktop_services.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mm::fuzz {

class FuzzDesktop final : public ui::DesktopServices {
public:
    explicit FuzzDesktop(std::filesystem::path program_directory);

    void show_message(std::string_view text) override;
    bool set_clipboard_text(std::string_view text) override;
    void open_url(std::string_view url) override;
    void open_folder(const std::filesystem::path& folder) override;
    std::filesystem::path program_directory() const override { return m_program_directory; }

    void queue_answer(std::optional<std::string> reply);
    // Forgets the queued replies and the last message.
    void clear();

    std::size_t message_count = 0;
    std::string last_message;

private:
    std::optional<std::string> show_input_box(std::string_view prompt, std::string_view initial) override;

    std::filesystem::path m_program_directory;
    std::deque<std::optional<std::string>> m_answers;
};

}  // namespace mm::fuzz
