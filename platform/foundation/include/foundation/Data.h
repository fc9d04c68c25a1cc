#pragma once

#include <cstdint>
#include <vector>

namespace foundation {

// A run of bytes: encoded values, file contents.
using Data = std::vector<std::uint8_t>;

}  // namespace foundation
