// Arbitrary sequences of user actions on the editor window (see harness/editor_actions.h), with the
// list sections, the previews and the program's files checked after every action.

#include "harness/editor_actions.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto session = std::make_unique<mm::fuzz::EditorSession>("editor");
    static mm::fuzz::EditorDriver driver(*session);

    session->reset();
    session->clear_saved_files();
    mm::fuzz::FuzzInput input(data, size);
    driver.run(input);
    session->check_program_files();
    // Back to the opening state before returning: an input that leaves memory allocated is run a
    // second time by libFuzzer's leak check.
    session->reset();
    session->clear_saved_files();
    return 0;
}
