#pragma once

// The skin library: applies a stored window skin to the whole program. It takes the place of the
// closed skin DLL and keeps the six arguments of its one call, SkinH_AttachRes.

#include <string_view>

namespace mm::shell {

class SkinLibrary {
public:
    virtual ~SkinLibrary() = default;

    // skin_data: the whole stored skin, its length included; password: empty for none. The three
    // integers are handed over as given. A skin the library cannot read changes nothing.
    virtual void attach_res(std::string_view skin_data, std::string_view password, int first, int second,
                            int third)
        = 0;
};

}  // namespace mm::shell
