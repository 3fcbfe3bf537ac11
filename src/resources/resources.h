#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace mm::resources {

// Bytes of a file stored in the program, by its path below resources/ ("layouts/start_window.json").
std::optional<std::string_view> find(std::string_view path);

// Every stored path, sorted.
std::vector<std::string_view> paths();

}  // namespace mm::resources
