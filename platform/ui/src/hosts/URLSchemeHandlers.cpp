/*
 * Answers whether some application takes a URL scheme. A lookup held in the replaceable slot
 * answers when there is one; otherwise the desktop's default handler is asked through GIO.
 */
#include "ui/hosts/URLSchemeHandlers.h"

#include <gio/gio.h>

namespace ui {

bool URLSchemeHandlers::hasHandler(const std::string& scheme) {
    auto lookup = lookupSlot().current();
    return lookup ? lookup(scheme) : desktopHasHandler(scheme);
}

foundation::Replaceable<URLSchemeHandlers::Lookup>& URLSchemeHandlers::lookupSlot() {
    static foundation::Replaceable<Lookup> lookup;
    return lookup;
}

bool URLSchemeHandlers::desktopHasHandler(const std::string& scheme) {
    if (scheme.empty()) return false;
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    if (!handler) return false;
    // The handler is only probed, so the reference GIO hands back is dropped at once.
    g_object_unref(handler);
    return true;
}

}  // namespace ui
