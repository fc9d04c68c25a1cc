#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fundrel_ui {

// The scheme of a URL, in lower case: the letters before the first ":" when they form a valid
// scheme (a letter, then letters, digits, "+", "-" or "."). None otherwise.
std::optional<std::string> urlScheme(std::string_view url);

// Asks the application's opener to open `url` outside the application. Only web links (http,
// https) and the running target's own schemes (Target::current()) are handed over, and only
// URLs without spaces or control characters; anything else is refused with a warning. True when
// the URL was handed to the opener, which said it can open it.
bool redirect(const std::string& url);

}  // namespace fundrel_ui
