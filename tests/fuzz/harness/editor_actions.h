#pragma once

// The user actions of mm_drive on the editor window, decoded from the fuzzer's bytes. Each action
// is a verb byte and its operands; a control is a two-byte index into the editor's controls of
// the kinds the verb acts on, in layout order. A control the user cannot reach (hidden or disabled,
// itself or a parent) is skipped; one on another page is reached by choosing its pages first, as a
// user does. After every action the session's invariants are checked.

#include "harness/editor_session.h"
#include "harness/fuzz_input.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mm::fuzz {

enum class Verb : std::uint8_t {
    Type,  // control, short text
    Choose,  // control, index byte
    Click,  // control
    Select,  // control, index byte
    Page,  // control, index byte
    Hover,  // control
    Answer,  // short text
    Cancel,
    Drop,  // drop source byte, then a long text for the sources that write the input file
};
inline constexpr int verb_count = 9;
// Closes the editor window with its close box; nothing follows.
inline constexpr std::uint8_t close_byte = 0xFF;

enum class DropSource : std::uint8_t {
    InputFile,  // the text as a file
    LastSaved,  // the file the last successful save wrote (a missing file before one)
    Missing,
    Several,  // the text as a file and the last saved file
    Folder,
};
inline constexpr int drop_source_count = 5;

class EditorDriver final {
public:
    explicit EditorDriver(EditorSession& session);

    // Runs at most `max_actions` actions from the input.
    void run(FuzzInput& input, int max_actions = 64);

    // An mm_drive script as the bytes run() decodes. Lines that are no action on the editor window
    // (outputs, the start window) are left out; FILE paths are taken from `input_folder`.
    std::string encode(std::string_view script, const std::filesystem::path& input_folder);

private:
    void collect_controls();
    ui::Control* pick(Verb verb, std::uint16_t index) const;
    void act(Verb verb, FuzzInput& input);
    void drop(DropSource source, const std::string& text);
    void check_saved_file(const ui::Control& button);

    EditorSession& m_session;
    unsigned long m_collected_generation = 0;
    std::vector<std::vector<ui::Control*>> m_controls;  // by verb
    std::filesystem::path m_last_saved;
};

}  // namespace mm::fuzz
