#pragma once

#include <string>

namespace fundrel {

// Asks the application's opener to open `url` outside the application. Only web links (http,
// https), the running target's own schemes (Target::current()) and the schemes the application
// declares it queries (ui::Application::queriedURLSchemes()) are handed over, and only URLs
// without spaces or control characters; anything else is refused with a warning. True when the
// application said it can open the URL and it was handed to the opener.
bool redirect(const std::string& url);

}  // namespace fundrel
