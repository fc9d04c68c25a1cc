/*
 * Splits URLs at their scheme and checks them. urlScheme reads the lowercased scheme before the
 * first colon. isWebURL builds on it and on isCleanURL to take only http and https URLs that name
 * a host.
 */
#include "ui/hosts/URLScheme.h"

#include <algorithm>

namespace ui {

std::optional<std::string> urlScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    std::string scheme;
    scheme.reserve(colon);
    for (std::size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        // The first character must be a letter; later ones may also be digits, plus, minus or dot.
        // So "Web+Cal:x" gives "web+cal", while "1a:x" gives nothing.
        if (!letter && !(i > 0 && (digit || c == '+' || c == '-' || c == '.'))) return std::nullopt;
        scheme += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return scheme;
}

bool isCleanURL(std::string_view url) {
    // Any control character, space or DEL makes a URL unclean; bytes above 0x7F pass, read as
    // unsigned.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool isWebURL(std::string_view url) {
    auto scheme = urlScheme(url);
    if (!scheme || (*scheme != "http" && *scheme != "https")) return false;
    auto rest = url.substr(scheme->size() + 1);
    if (rest.substr(0, 2) != "//") return false;
    rest.remove_prefix(2);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return isCleanURL(url);
}

}  // namespace ui
