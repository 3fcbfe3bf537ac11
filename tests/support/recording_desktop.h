#pragma once

// A desktop that records what the program shows and asks, and answers input boxes from a queue.

#include "ui/desktop_services.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mm::test {

// An input box was shown with no reply queued.
class UnansweredInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RecordingDesktop final : public ui::DesktopServices {
public:
    explicit RecordingDesktop(std::filesystem::path program_directory = {});

    void show_message(std::string_view text) override;
    bool set_clipboard_text(std::string_view text) override;
    void open_url(std::string_view url) override;
    void open_folder(const std::filesystem::path& folder) override;
    std::filesystem::path program_directory() const override { return m_program_directory; }

    // Queues the reply to the next input box: text for OK, nothing for Cancel.
    void queue_answer(std::optional<std::string> reply) { m_answers.push_back(std::move(reply)); }
    std::size_t pending_answers() const { return m_answers.size(); }

    // When false, clipboard writes fail as if the clipboard could not be opened.
    bool clipboard_available = true;

    struct Prompt {
        std::string prompt;
        std::string initial;
    };

    std::vector<std::string> messages;
    std::vector<Prompt> prompts;
    std::string clipboard;
    std::vector<std::string> opened_urls;
    std::vector<std::filesystem::path> opened_folders;

private:
    std::optional<std::string> show_input_box(std::string_view prompt, std::string_view initial) override;

    std::filesystem::path m_program_directory;
    std::deque<std::optional<std::string>> m_answers;
};

}  // namespace mm::test
