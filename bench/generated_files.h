#pragma once

// Files as the editor writes them, of any size, for benchmarks that drop them on the window.

#include <cstddef>
#include <string>

namespace mm::bench {

// A mob file of `lines` lines (CR LF): base keys, options, then kill messages, AI goals and
// targets, drops and damage modifiers sharing the rest. With `every_section`, it also has every
// fixed section (modules, disguise, boss bar, equipment, level modifiers, attributes) and the
// options share the rest as well. Every line is one the mob reader gives back unchanged, and the
// text is valid YAML.
std::string mob_file_text(int lines, bool every_section = false);

// A drop table of about `bytes` bytes, nearly all of it drop lines of every kind.
std::string droptable_file_text(std::size_t bytes);

}  // namespace mm::bench
