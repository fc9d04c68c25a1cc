/*
 * Opens a URL outside the application after checks. The URL must be no longer than
 * maxRedirectURLLength, must have a scheme, must pass the toolkit's clean-URL check, and its
 * scheme must be allowed. The system must also report that it can open it. Each refusal except the
 * last logs a warning and returns false; true means the URL was handed to the system.
 */
#include "fundrel_ui/Redirect.h"

#include <algorithm>
#include <string>

#include "fundrel_ui/Target.h"
#include "ui/Log.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/URLScheme.h"

namespace fundrel_ui {
namespace {

bool contains(const std::vector<std::string>& schemes, const std::string& scheme) {
    return std::find(schemes.begin(), schemes.end(), scheme) != schemes.end();
}

bool isAllowedScheme(const std::string& scheme) {
    // Allowed schemes are http, https, the running target's own schemes (lower case) and those the
    // application declares it queries.
    return scheme == "http" || scheme == "https" || contains(Target::current().urlSchemes, scheme) ||
           contains(ui::Application::shared().queriedURLSchemes(), scheme);
}

}  // namespace

bool redirect(const std::string& url) {
    // The length is checked before any parsing.
    if (url.size() > maxRedirectURLLength) {
        ui::logWarning("Refused to open a URL outside the application: it is longer than " +
                       std::to_string(maxRedirectURLLength) + " bytes");
        return false;
    }
    auto scheme = ui::urlScheme(url);
    if (!scheme || !ui::isCleanURL(url) || !isAllowedScheme(*scheme)) {
        ui::logWarning(scheme
                           ? "Refused to open a URL outside the application: scheme \"" + *scheme +
                                 "\" is not one it may open"
                           : std::string("Refused to open a URL outside the application: no valid scheme"));
        return false;
    }
    auto& application = ui::Application::shared();
    // A URL the system cannot open is refused without a warning.
    if (!application.canOpenURL(url)) return false;
    application.open(url);
    return true;
}

}  // namespace fundrel_ui
