#include "ui/hosts/URLSchemeHandlers.h"

#include <gio/gio.h>

#include <utility>

#include "foundation/Replaceable.h"

namespace ui {
namespace {

foundation::Replaceable<URLSchemeHandlers::Lookup>& installedLookup() {
    static foundation::Replaceable<URLSchemeHandlers::Lookup> lookup;
    return lookup;
}

}  // namespace

bool URLSchemeHandlers::hasHandler(const std::string& scheme) {
    auto lookup = installedLookup().current();
    return lookup ? lookup(scheme) : desktopHasHandler(scheme);
}

URLSchemeHandlers::Lookup URLSchemeHandlers::setLookup(Lookup lookup) {
    return installedLookup().replace(std::move(lookup));
}

bool URLSchemeHandlers::desktopHasHandler(const std::string& scheme) {
    if (scheme.empty()) return false;
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
    if (!handler) return false;
    g_object_unref(handler);
    return true;
}

}  // namespace ui
