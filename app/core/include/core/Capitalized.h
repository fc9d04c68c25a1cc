#pragma once

#include <string>
#include <string_view>

namespace vistrel {

// The first letter of each word upper case and every other letter lower case; words are
// separated by spaces, tabs and line ends. Only ASCII letters change case, whatever the process
// locale: "yes" and "YES" give "Yes", "are you sure" gives "Are You Sure".
std::string capitalized(std::string_view text);

}  // namespace vistrel
