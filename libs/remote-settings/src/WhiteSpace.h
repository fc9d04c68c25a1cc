#pragma once

#include <string>
#include <string_view>

namespace remote_settings {

// `text` without white space and line breaks at either end: the Unicode space separators, tab,
// the line and paragraph separators, U+000A to U+000D and U+0085.
std::string trimWhiteSpace(std::string_view text);

}  // namespace remote_settings
