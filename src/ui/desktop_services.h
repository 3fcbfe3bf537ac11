#pragma once

// What the program asks of the desktop. The Qt front end implements it; tests use a recording double.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mm::ui {

inline constexpr std::string_view message_caption = "信息：";
inline constexpr std::string_view input_caption = "请输入：";

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Modal message box: caption "信息：", an OK button, no icon.
    virtual void show_message(std::string_view text) = 0;

    // Modal single-line input box with the caption "请输入：". OK gives the typed text (possibly
    // empty) without any CR or LF, since the box holds one line whatever was pasted into it;
    // Cancel gives nothing. The prompt may hold line breaks.
    std::optional<std::string> ask_text(std::string_view prompt, std::string_view initial)
    {
        std::optional<std::string> answer = show_input_box(prompt, initial);
        if (answer)
            std::erase_if(*answer, [](char c) { return c == '\r' || c == '\n'; });
        return answer;
    }

    // Empties the clipboard and puts the text on it; false when the clipboard cannot be opened.
    virtual bool set_clipboard_text(std::string_view text) = 0;

    // Opens a web address in the default browser.
    virtual void open_url(std::string_view url) = 0;

    // Opens a folder in the file manager.
    virtual void open_folder(const std::filesystem::path& folder) = 0;

    // The folder that holds the program and its data folders.
    virtual std::filesystem::path program_directory() const = 0;

private:
    // The input box itself: what the user left in it on OK, nothing on Cancel.
    virtual std::optional<std::string> show_input_box(std::string_view prompt, std::string_view initial) = 0;
};

}  // namespace mm::ui
