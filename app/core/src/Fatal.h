#pragma once

#include <string_view>

namespace vistrel {

// Stops the program on a programmer error that has no safe way on.
[[noreturn]] void fatalError(std::string_view message);

}  // namespace vistrel
