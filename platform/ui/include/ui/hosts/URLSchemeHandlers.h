#pragma once

#include <functional>
#include <string>

namespace ui {

// Whether this desktop has an application registered for the URLs of a scheme: GIO's default
// application for the scheme (its "x-scheme-handler/<scheme>" entry). The lookup is replaceable,
// so tests decide what is installed. Any thread.
class URLSchemeHandlers {
public:
    // Takes a lower-case scheme without ":".
    using Lookup = std::function<bool(const std::string& scheme)>;

    static bool hasHandler(const std::string& scheme);
    // Installs a lookup and returns the previous one; an empty lookup goes back to GIO's.
    static Lookup setLookup(Lookup lookup);
    // GIO's answer, whatever is installed.
    static bool desktopHasHandler(const std::string& scheme);
};

}  // namespace ui
