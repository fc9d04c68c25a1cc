#pragma once

#include <string>

namespace vistrel {

// A fraction as a whole percentage, truncated toward zero: 0.779 gives "77%". The fraction must be
// finite; callers grade empty runs before they get here.
std::string percentText(double fraction);

// One decimal, rounded like "%0.1f" but independent of the process locale: 0.75 gives "0.8".
std::string oneDecimalText(double value);

}  // namespace vistrel
