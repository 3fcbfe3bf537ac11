// editor_seeds GOLDEN_FOLDER OUT_FOLDER: writes each golden case's script as an input of the editor
// target, named <area>.<case>, so the fuzzer starts from what the golden cases do.

#include "harness/editor_actions.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: editor_seeds GOLDEN_FOLDER OUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path golden = argv[1];
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    mm::fuzz::EditorSession session("editor_seeds");
    mm::fuzz::EditorDriver driver(session);
    int written = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(golden)) {
        if (entry.path().filename() != "script")
            continue;
        const std::filesystem::path case_folder = entry.path().parent_path();
        const std::string bytes = driver.encode(mm::fuzz::read_bytes(entry.path()), case_folder / "input");
        if (bytes.empty())
            continue;
        const std::string name = case_folder.parent_path().filename().string() + "." + case_folder.filename().string();
        mm::fuzz::write_bytes(out / name, bytes);
        ++written;
    }
    std::cout << written << " seeds\n";
    return 0;
}
