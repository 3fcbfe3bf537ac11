#include "harness/reader_target.h"

#include "harness/fuzz_check.h"

#include <memory>
#include <string>

namespace mm::fuzz {

void read_dropped_bytes(std::string_view kind_key, const std::uint8_t* data, std::size_t size)
{
    // Built once per process: building the editor window costs far more than reading a file.
    static const auto session = std::make_unique<EditorSession>(std::string(kind_key) + "_reader");
    static const editor::EditorKind& kind = editor_kind(kind_key);
    static const std::filesystem::path file = session->scratch() / "拖放的配置.yml";

    session->reset();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    write_bytes(file, bytes);
    session->editor().radio_box(kind.read_radio).user_click();
    session->drop(file.string());

    check(read_bytes(file) == bytes, "reading changed the dropped file");
    session->check_list_sections();
    session->check_preview(kind);
    // Back to the opening state before returning: an input that leaves memory allocated is run a
    // second time by libFuzzer's leak check.
    session->reset();
}

}  // namespace mm::fuzz
