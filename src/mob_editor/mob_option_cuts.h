#pragma once

// The Options section of a mob file read back: each option line's display line, found in the
// option rows of the pages 通用, 特定实体 and 特定组选项 read in reverse.

#include <string>
#include <string_view>

namespace mm::reader {

// The Pose header line the builder writes before the first pose line; it belongs to no list.
bool is_pose_header_line(std::string_view yaml_line);

// The display line the writers show for an option line. Shared keys show the first writer row's
// label; a line that fits no row shows itself, trimmed, so that every YAML line has its display line.
std::string mob_option_display_line_of(std::string_view yaml_line);

}  // namespace mm::reader
