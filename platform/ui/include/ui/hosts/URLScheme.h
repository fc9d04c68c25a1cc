#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The scheme of a URL, in lower case: the letters before the first ":" when they form a valid
// scheme (a letter, then letters, digits, "+", "-" or "."). None otherwise.
std::optional<std::string> urlScheme(std::string_view url);

// Whether `url` is an absolute http(s) URL with a host and without characters that have no place
// in a URL (spaces, control characters).
bool isWebURL(std::string_view url);

// Whether `url` has no spaces or control characters, which no URL handed outside may carry.
bool isCleanURL(std::string_view url);

}  // namespace ui
