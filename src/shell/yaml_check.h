#pragma once

// Whether a saved text loads as the plug-in loads its files.

#include <optional>
#include <string>
#include <string_view>

namespace mm::shell {

// Where loading a saved text stops: the 1-based line and that line's text.
struct YamlProblem {
    int line = 0;
    std::string text;
};

// Nothing when the text loads as the plug-in loads a file of its kind; otherwise where loading
// stops. The text must be one YAML 1.1 document (parsed by libyaml) whose every alias follows its
// anchor's whole node, whose tags are YAML 1.1 types that fit their nodes, whose mapping keys are
// scalars, and whose root is a mapping with `name` as its first key, read back as that same text.
std::optional<YamlProblem> yaml_problem(std::string_view text, std::string_view name);

}  // namespace mm::shell
