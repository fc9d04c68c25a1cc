#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.h"

namespace foundation::base64 {

// Standard alphabet with padding.
std::string encode(const Data& bytes);
// Strict: rejects any character outside the alphabet, missing or misplaced padding, and
// encodings whose unused bits are not zero, so every accepted text has exactly one meaning.
std::optional<Data> decode(std::string_view text);

}  // namespace foundation::base64
