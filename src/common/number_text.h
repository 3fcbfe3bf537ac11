#pragma once

// Numbers shown as text.

#include <string>

namespace mm::common {

// General notation with 13 significant digits: no trailing zeros, no decimal point after a whole
// number, an exponent only where general notation needs one ("25", "12.5", "1e-05").
std::string format_general(double value);

}  // namespace mm::common
