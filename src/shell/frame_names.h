#pragma once

// Control names of the editor window's frame, as the window layout spells them.

#include "ui/control_name.h"

namespace mm::shell::frame_names {

inline constexpr ui::PageControlName main_pages {"整体高级选择夹"};
inline constexpr ui::PageControlName preview_pages {"预览配置高级选择夹"};
inline constexpr ui::DropTargetName drop_target {"拖放对象1"};
inline constexpr ui::BalloonTipName balloon_tip {"气球提示框1"};

}  // namespace mm::shell::frame_names
