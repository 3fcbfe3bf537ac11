#pragma once

// The sixteen dye colours: the plug-in's colour name and its Chinese name, in combo order. Shared
// by the item option page's colour copy and the mob option group 可染色.

#include <array>
#include <string_view>

namespace mm::editor {

struct DyeColour {
    std::string_view name;  // the plug-in's name, e.g. LIGHT_BLUE
    std::string_view label;  // the combo item, e.g. 淡蓝色
};

inline constexpr auto dye_colours = std::to_array<DyeColour>({
    {"BLACK", "黑色"},
    {"BLUE", "蓝色"},
    {"BROWN", "棕色"},
    {"CYAN", "青色"},
    {"GRAY", "灰色"},
    {"GREEN", "绿色"},
    {"LIGHT_BLUE", "淡蓝色"},
    {"LIGHT_GRAY", "淡灰色"},
    {"LIME", "黄绿色"},
    {"MAGENTA", "品红色"},
    {"ORANGE", "橙色"},
    {"PINK", "粉红色"},
    {"PURPLE", "紫色"},
    {"RED", "红色"},
    {"WHITE", "白色"},
    {"YELLOW", "黄色"},
});

}  // namespace mm::editor
