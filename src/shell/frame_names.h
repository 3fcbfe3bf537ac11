#pragma once

// Control names of the editor window's frame, as the window layout spells them.

#include <string_view>

namespace mm::shell::frame_names {

inline constexpr std::string_view main_pages = "整体高级选择夹";
inline constexpr std::string_view preview_pages = "预览配置高级选择夹";
inline constexpr std::string_view mob_pages = "生物实体高级选择夹";
inline constexpr std::string_view item_pages = "物品配置高级选择夹";
inline constexpr std::string_view droptable_pages = "掉落表高级选择夹";
inline constexpr std::string_view drop_target = "拖放对象1";
inline constexpr std::string_view balloon_tip = "气球提示框1";

inline constexpr std::string_view kind_combo = "生物实体基础种类组合框";
inline constexpr std::string_view disguise_kind_combo = "生物实体基础伪装种类组合框";

}  // namespace mm::shell::frame_names
