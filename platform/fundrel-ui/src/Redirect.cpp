#include "fundrel_ui/Redirect.h"

#include <algorithm>
#include <string>

#include "fundrel_ui/Target.h"
#include "ui/Log.h"
#include "ui/views/Application.h"

namespace fundrel_ui {
namespace {

bool isAllowedScheme(const std::string& scheme) {
    if (scheme == "http" || scheme == "https") return true;
    const auto& own = Target::current().urlSchemes;
    return std::find(own.begin(), own.end(), scheme) != own.end();
}

}  // namespace

std::optional<std::string> urlScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string scheme;
    scheme.reserve(colon);
    for (std::size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !(i > 0 && (digit || c == '+' || c == '-' || c == '.'))) return std::nullopt;
        scheme += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return scheme;
}

bool redirect(const std::string& url) {
    if (url.size() > maxRedirectURLLength) {
        ui::logWarning("Refused to open a URL outside the application: it is longer than " +
                       std::to_string(maxRedirectURLLength) + " bytes");
        return false;
    }
    auto scheme = urlScheme(url);
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    if (!scheme || !clean || !isAllowedScheme(*scheme)) {
        ui::logWarning(scheme
                           ? "Refused to open a URL outside the application: scheme \"" + *scheme +
                                 "\" is not one it may open"
                           : std::string("Refused to open a URL outside the application: no valid scheme"));
        return false;
    }
    auto& application = ui::Application::shared();
    if (!application.canOpenURL(url)) return false;
    application.open(url);
    return true;
}

}  // namespace fundrel_ui
