#pragma once

// What the skin library draws with. The skin library, a 32-bit Windows DLL of our own that the
// program runs through its in-memory loader, reads a stored skin and hands its colours, one call
// per role, to a host module of the program; the host module passes the complete set on here. The
// Qt front end implements this with the application's palette and a style sheet.

#include "ui/skin_roles.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mm::ui {

enum class SkinRole : int {
#define MM_SKIN_ROLE_ENUMERATOR(name) name,
    MM_SKIN_ROLES(MM_SKIN_ROLE_ENUMERATOR)
#undef MM_SKIN_ROLE_ENUMERATOR
};

// The roles' keys in a skin file, in the order of the roles.
inline constexpr std::array skin_role_keys {
#define MM_SKIN_ROLE_KEY(name) std::string_view(#name),
    MM_SKIN_ROLES(MM_SKIN_ROLE_KEY)
#undef MM_SKIN_ROLE_KEY
};

inline constexpr std::size_t skin_role_count = skin_role_keys.size();

// One colour per role, each 0xRRGGBB.
struct SkinColours {
    std::array<std::uint32_t, skin_role_count> rgb {};

    std::uint32_t operator[](SkinRole role) const { return rgb[static_cast<std::size_t>(role)]; }
    bool operator==(const SkinColours&) const = default;
};

class SkinLibrary {
public:
    virtual ~SkinLibrary() = default;

    // Every window, open or opened later, wears these colours from now on.
    virtual void apply_skin(const SkinColours& colours) = 0;
};

}  // namespace mm::ui
