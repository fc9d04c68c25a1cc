#pragma once

#include <string_view>

namespace vistrel {

// A resource of the application is missing: that is a broken build, not a user's mistake, so the
// program stops and names the resource.
[[noreturn]] void fatalError(std::string_view message);

}  // namespace vistrel
