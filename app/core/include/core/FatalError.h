#pragma once

#include <string_view>

namespace vistrel {

// Stops the program with a message on stderr: for a programmer error that has no safe way on,
// or a resource of the application that is missing (a broken build, not a user's mistake).
[[noreturn]] void fatalError(std::string_view message);

}  // namespace vistrel
