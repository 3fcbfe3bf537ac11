#pragma once

// The fixed shapes of generated lines: comment tags and section markers. Every builder and every
// reader uses these so that what is written and what is cut out stay the same text.

#include <string>
#include <string_view>

namespace mm::common {

// "  #[" description "]***": the end of every generated key line and list line.
std::string comment_tag(std::string_view description);

// "  #" description "***": the bracketless tag of item attribute lines.
std::string bare_comment_tag(std::string_view description);

// "  " key ":" comment_tag(title): the header line of a section.
std::string section_header(std::string_view key, std::string_view title);

// "#[" title "内容]***": a section's end marker, at the start of its line.
std::string section_end(std::string_view title);

// Appends `line` and CR LF.
void append_line(std::string& out, std::string_view line);

}  // namespace mm::common
