#pragma once

// The skin library of the Qt front end: a stored skin becomes the application's palette and a small
// style sheet, so every window, open or opened later, wears it.
//
// Skin data: the four bytes ".SHE", then lines of UTF-8 text. A line is empty, a comment beginning
// with '#', or `key=#RRGGBB` with one of the keys window, window_text, base, alternate_base, text,
// button, button_text, highlight, highlighted_text, border. Every key must be given; other keys
// are passed over. Data that breaks these rules changes nothing.

#include "shell/skin_library.h"

#include <QColor>

#include <optional>
#include <string_view>

namespace mm::qt_front {

struct SkinColours {
    QColor window;
    QColor window_text;
    QColor base;
    QColor alternate_base;
    QColor text;
    QColor button;
    QColor button_text;
    QColor highlight;
    QColor highlighted_text;
    QColor border;
};

// The colours of the skin data; nothing when the data breaks the rules above.
std::optional<SkinColours> parse_skin(std::string_view skin_data);

class QtSkinLibrary final : public shell::SkinLibrary {
public:
    // Our skins are not locked, so the password is not looked at; the three integers adjust nothing.
    void attach_res(std::string_view skin_data, std::string_view password, int first, int second,
                    int third) override;
};

}  // namespace mm::qt_front
