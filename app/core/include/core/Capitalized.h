#pragma once

#include <string>
#include <string_view>

namespace vistrel {

// The first letter of each word in title case and every other letter lower case, in any script;
// words are separated by white space (spaces, tabs, line ends, Unicode spaces). The mappings are
// Unicode's own, the same whatever the process locale: "yes" and "YES" give "Yes", "are you
// sure" gives "Are You Sure", "да" gives "Да". Bytes that are not UTF-8 are kept as they are.
std::string capitalized(std::string_view text);

}  // namespace vistrel
