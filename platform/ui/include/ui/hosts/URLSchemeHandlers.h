#pragma once

#include <functional>
#include <string>

#include "foundation/Replaceable.h"

namespace ui {

// Whether this desktop has an application registered for the URLs of a scheme: GIO's default
// application for the scheme (its "x-scheme-handler/<scheme>" entry), unless lookupSlot() holds a
// lookup: tests put one there to decide what is installed. Any thread.
class URLSchemeHandlers {
public:
    // Takes a lower-case scheme without ":".
    using Lookup = std::function<bool(const std::string& scheme)>;

    static bool hasHandler(const std::string& scheme);
    // The lookup hasHandler() asks; empty goes back to GIO's.
    static foundation::Replaceable<Lookup>& lookupSlot();
    // GIO's answer, whatever is installed.
    static bool desktopHasHandler(const std::string& scheme);
};

}  // namespace ui
