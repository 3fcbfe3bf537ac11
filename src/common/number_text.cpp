/*
 * Formats a double through std::to_chars into a fixed stack buffer, so the text does not depend on
 * the locale.
 */
#include "common/number_text.h"

#include <array>
#include <charconv>

namespace mm::common {

std::string format_general(double value)
{
    std::array<char, 64> buffer {};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 13);
    if (error != std::errc())
        return "0";
    return std::string(buffer.data(), end);
}

}  // namespace mm::common
