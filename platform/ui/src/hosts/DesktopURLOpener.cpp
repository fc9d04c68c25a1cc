#include "ui/hosts/DesktopURLOpener.h"

#include <gio/gio.h>

#include <string>

#include "ui/Log.h"
#include "ui/hosts/URLScheme.h"
#include "ui/hosts/URLSchemeHandlers.h"

namespace ui {

bool DesktopURLOpener::canOpen(const std::string& url) const {
    if (isWebURL(url)) return browser_.canOpen(url);
    auto scheme = urlScheme(url);
    if (!scheme || *scheme == "http" || *scheme == "https" || !isCleanURL(url)) return false;
    return URLSchemeHandlers::hasHandler(*scheme);
}

void DesktopURLOpener::open(const std::string& url, std::function<void(bool)> completion) {
    if (isWebURL(url)) {
        browser_.open(url, std::move(completion));
        return;
    }
    bool opened = false;
    if (canOpen(url)) {
        GError* error = nullptr;
        opened = g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error);
        if (error) {
            logWarning(std::string("Could not hand a URL to its application: ") + error->message);
            g_error_free(error);
        }
    }
    if (completion) completion(opened);
}

}  // namespace ui
