#pragma once

// What the skin library draws with in the Qt front end: the colours that the skin library hands to
// the program's skin host module become the application's palette and a small style sheet, so every
// window, open or opened later, wears them.

#include "ui/skin_library.h"

namespace mm::qt_front {

class QtSkinLibrary final : public ui::SkinLibrary {
public:
    void apply_skin(const ui::SkinColours& colours) override;
};

}  // namespace mm::qt_front
