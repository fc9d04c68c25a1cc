#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation {

// A text read from outside (a line of a damaged file, a value out of form) as a message may show
// it: in double quotes, at most `limit` bytes of it followed by "..." when it is longer, and every
// byte that is not printable ASCII — a quote and a backslash too — written as \xNN, so that what a
// damaged file holds can neither flood a message nor put control characters on a terminal.
std::string shownText(std::string_view text, std::size_t limit = 80);

}  // namespace foundation
