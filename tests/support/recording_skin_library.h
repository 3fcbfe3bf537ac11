#pragma once

// A skin library that keeps every skin application instead of drawing it.

#include "shell/skin_library.h"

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

class RecordingSkinLibrary final : public shell::SkinLibrary {
public:
    void attach_res(std::string_view skin_data, std::string_view password, int first, int second,
                    int third) override;

    // Every application so far, oldest first; the last one is the skin in force.
    std::vector<SkinApplication> applied;
};

}  // namespace mm::test
