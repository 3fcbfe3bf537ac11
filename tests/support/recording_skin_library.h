#pragma once

// The skin painter of the tests: keeps every set of colours it is given instead of drawing them,
// and, once it watches a skin loader, every call of the skin library's SkinH_AttachRes with the
// arguments read back from the emulated machine: what the program handed over.

#include "shell/skins.h"
#include "ui/skin_library.h"

#include <string>
#include <string_view>
#include <vector>

namespace mm::test {

struct SkinApplication {
    std::string skin_data;
    std::string password;
    int first = 0;
    int second = 0;
    int third = 0;

    bool operator==(const SkinApplication&) const = default;
};

// The colours that a skin file gives, read from its `key=#RRGGBB` lines: what the skin library
// should draw for it. Throws when a role has no line.
ui::SkinColours skin_file_colours(std::string_view skin);

class RecordingSkinLibrary final : public ui::SkinLibrary {
public:
    void apply_skin(const ui::SkinColours& colours) override { painted.push_back(colours); }

    // Records the loader's calls of SkinH_AttachRes from now on; nothing when the skin library has
    // no such export. The loader must outlive the watch.
    void watch(shell::SkinLoader& loader);

    // Every call of SkinH_AttachRes so far, oldest first.
    std::vector<SkinApplication> applied;
    // Every set of colours drawn so far, oldest first; the last one is the skin in force.
    std::vector<ui::SkinColours> painted;
};

}  // namespace mm::test
