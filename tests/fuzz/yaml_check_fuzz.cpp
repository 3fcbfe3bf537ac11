// Any saved text and typed name through the check after saving: it ends, and a problem names a
// line of the text (1-based, counted at LF) with that line's own text.

#include "harness/fuzz_check.h"
#include "harness/fuzz_input.h"
#include "shell/yaml_check.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// Line `line` (1-based) of the text without its line end, or nothing past the last one.
std::optional<std::string_view> line_of(std::string_view text, int line)
{
    std::size_t start = 0;
    for (int at = 1; at < line; ++at) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            return std::nullopt;
        start = end + 1;
    }
    std::string_view row = text.substr(start);
    row = row.substr(0, row.find('\n'));
    if (row.ends_with('\r'))
        row.remove_suffix(1);
    return row;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using mm::fuzz::check;

    mm::fuzz::FuzzInput input(data, size);
    const std::string name = input.short_text();
    const std::string text(input.rest());

    const std::optional<mm::shell::YamlProblem> problem = mm::shell::yaml_problem(text, name);
    if (!problem)
        return 0;
    check(problem->line >= 1, "a problem names no line", std::to_string(problem->line));
    const std::optional<std::string_view> line = line_of(text, problem->line);
    check(line.has_value(), "a problem names a line past the end", std::to_string(problem->line));
    check(*line == problem->text, "a problem's text is not its line's", problem->text);
    return 0;
}
