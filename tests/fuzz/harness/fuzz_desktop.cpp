#include "harness/fuzz_desktop.h"

#include "harness/fuzz_check.h"

#include <utility>

namespace mm::fuzz {

namespace {

// A handler that runs with a queue this long is looping on input boxes.
constexpr std::size_t max_queued_answers = 64;

}  // namespace

FuzzDesktop::FuzzDesktop(std::filesystem::path program_directory)
    : m_program_directory(std::move(program_directory))
{
}

void FuzzDesktop::show_message(std::string_view text)
{
    ++message_count;
    last_message.assign(text);
}

std::optional<std::string> FuzzDesktop::show_input_box(std::string_view, std::string_view)
{
    if (m_answers.empty())
        return std::nullopt;
    std::optional<std::string> reply = std::move(m_answers.front());
    m_answers.pop_front();
    return reply;
}

bool FuzzDesktop::set_clipboard_text(std::string_view)
{
    return true;
}

void FuzzDesktop::open_url(std::string_view url)
{
    // The program opens only the addresses of its build settings, never one made of input.
    check(url.starts_with("https://") || url.starts_with("http://"), "opened address is not a web address",
          std::string(url));
}

void FuzzDesktop::open_folder(const std::filesystem::path& folder)
{
    const std::filesystem::path rel = folder.lexically_normal().lexically_relative(m_program_directory.lexically_normal());
    check(!rel.empty() && *rel.begin() != "..", "opened folder is outside the program directory", folder.string());
}

void FuzzDesktop::queue_answer(std::optional<std::string> reply)
{
    if (m_answers.size() < max_queued_answers)
        m_answers.push_back(std::move(reply));
}

void FuzzDesktop::clear()
{
    m_answers.clear();
    last_message.clear();
}

}  // namespace mm::fuzz
