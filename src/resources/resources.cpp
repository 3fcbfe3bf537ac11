/*
 * Answers lookups by a linear scan over a table of path and byte views that is only declared here.
 * Results point into that table, so nothing is copied.
 */
#include "resources/resources.h"

#include <cstddef>

namespace mm::resources::detail {
struct Entry {
    std::string_view path;
    std::string_view bytes;
};
extern const Entry entries[];
extern const std::size_t entry_count;
}  // namespace mm::resources::detail

namespace mm::resources {

std::optional<std::string_view> find(std::string_view path)
{
    for (std::size_t i = 0; i < detail::entry_count; ++i) {
        if (detail::entries[i].path == path)
            return detail::entries[i].bytes;
    }
    // Distinguishes an unknown path from a stored file of zero bytes.
    return std::nullopt;
}

std::vector<std::string_view> paths()
{
    // Keeps table order, so the result is sorted only if the table is.
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < detail::entry_count; ++i)
        out.push_back(detail::entries[i].path);
    return out;
}

}  // namespace mm::resources
