/*
 * Builds marker strings by plain concatenation, inserting descriptions, keys and titles unescaped.
 */
#include "common/markers.h"

#include "common/text.h"

namespace mm::common {

std::string comment_tag(std::string_view description)
{
    std::string out = "  #[";
    out.append(description);
    out.append("]***");
    return out;
}

std::string bare_comment_tag(std::string_view description)
{
    std::string out = "  #";
    out.append(description);
    out.append("***");
    return out;
}

std::string section_header(std::string_view key, std::string_view title)
{
    std::string out = "  ";
    out.append(key);
    out.append(":");
    // The tag brings its own two leading spaces, so key "a" with title "b" gives "  a:  #[b]***".
    out.append(comment_tag(title));
    return out;
}

std::string section_end(std::string_view title)
{
    // Starts without the header's indentation: title "b" gives "#[b内容]***".
    std::string out = "#[";
    out.append(title);
    out.append("内容]***");
    return out;
}

void append_line(std::string& out, std::string_view line)
{
    out.append(line);
    out.append(crlf);
}

}  // namespace mm::common
