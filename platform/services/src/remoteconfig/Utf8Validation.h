#pragma once

#include <string_view>

namespace services {

// Well-formed UTF-8 as Unicode defines it: shortest forms only, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace services
