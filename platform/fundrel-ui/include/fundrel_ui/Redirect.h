#pragma once

#include <cstddef>
#include <string>

namespace fundrel_ui {

// The longest URL handed to an opener. The desktop's opener launches a program with the URL as one
// argument, and Linux takes no argument string longer than MAX_ARG_STRLEN (32 pages: 131072
// bytes with the closing NUL, see execve(2)); past it the launch fails after the opener has
// already reported success.
inline constexpr std::size_t maxRedirectURLLength = 131071;

// Asks the application's opener to open `url` outside the application. Only web links (http,
// https), the running target's own schemes (Target::current()) and the schemes the application
// declares it queries (ui::Application::queriedURLSchemes()) are handed over, and only URLs
// without spaces or control characters and no longer than maxRedirectURLLength; anything else is
// refused with a warning. True when the application said it can open the URL and it was handed
// to the opener.
bool redirect(const std::string& url);

}  // namespace fundrel_ui
