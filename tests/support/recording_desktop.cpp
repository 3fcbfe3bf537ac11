/*
 * Appends each call to the public vectors in call order, keeps only the latest clipboard text, and
 * serves input boxes from the front of the reply queue.
 */
#include "support/recording_desktop.h"

namespace mm::test {

RecordingDesktop::RecordingDesktop(std::filesystem::path program_directory)
    : m_program_directory(std::move(program_directory))
{
}

void RecordingDesktop::show_message(std::string_view text)
{
    messages.emplace_back(text);
}

std::optional<std::string> RecordingDesktop::show_input_box(std::string_view prompt, std::string_view initial)
{
    // Recorded before the queue is checked, so a box without a reply still appears in prompts when
    // the throw follows.
    prompts.push_back({std::string(prompt), std::string(initial)});
    if (m_answers.empty())
        throw UnansweredInput("input box \"" + std::string(prompt) + "\" shown with no reply queued");
    std::optional<std::string> reply = std::move(m_answers.front());
    m_answers.pop_front();
    return reply;
}

bool RecordingDesktop::set_clipboard_text(std::string_view text)
{
    // A refused write leaves the earlier clipboard text in place.
    if (!clipboard_available)
        return false;
    clipboard = std::string(text);
    return true;
}

void RecordingDesktop::open_url(std::string_view url)
{
    opened_urls.emplace_back(url);
}

void RecordingDesktop::open_folder(const std::filesystem::path& folder)
{
    opened_folders.push_back(folder);
}

}  // namespace mm::test
