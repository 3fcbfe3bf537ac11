#pragma once

// The hover tips attached when the editor window opens.

#include "ui/controls.h"

#include <array>
#include <string>
#include <string_view>

namespace mm::shell {

// Where the tip's colour wrapper stands.
enum class TipWrap {
    Whole,  // around the whole text
    FirstLine,  // around the first line only, the other lines plain
    EachLine,  // around each line, the wrapped lines joined by CR LF
    None,
};

struct StartTip {
    std::string_view control;
    ui::ControlKind kind;
    TipWrap wrap;
    std::string_view text;  // lines joined by CR LF
};

inline constexpr std::string_view tip_wrap_open = "<font color = #D98719><b>";
inline constexpr std::string_view tip_wrap_close = "</font></b>";

// The text as attached: the wrapper placed as `wrap` says.
std::string wrapped_tip(TipWrap wrap, std::string_view text);

extern const std::array<StartTip, 41> start_tips;

}  // namespace mm::shell
