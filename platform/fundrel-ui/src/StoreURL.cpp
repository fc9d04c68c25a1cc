/*
 * Builds App Store links for an application ID: a product page with optional provider and campaign
 * query items, and a page that opens the review form. Both return nothing unless the ID is all
 * decimal digits.
 */
#include "fundrel_ui/StoreURL.h"

#include <algorithm>

namespace fundrel_ui {
namespace {

constexpr std::string_view storeAppPrefix = "https://apps.apple.com/app/id";

// Non-empty and made only of ASCII digits.
bool isStoreId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The unreserved characters of RFC 3986, which go into URLs as they are.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

// Every byte other than an unreserved character becomes "%" and two upper-case hex digits; for
// example "a b" gives "a%20b". Multibyte UTF-8 characters are encoded byte by byte.
std::string percentEncoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::optional<std::string> storeURL(std::string_view appId, std::string_view provider,
                                    std::string_view campaign) {
    if (!isStoreId(appId)) return std::nullopt;
    std::string url(storeAppPrefix);
    url += appId;
    // The first query item that is written starts with "?" and each later one with "&".
    char separator = '?';
    auto item = [&](std::string_view name, std::string_view value) {
        // Empty values are left out, so storeURL("123", "", "spring sale") ends in
        // "id123?ct=spring%20sale&mt=8".
        if (value.empty()) return;
        url += separator;
        url += name;
        url += '=';
        url += percentEncoded(value);
        separator = '&';
    };
    item("pt", provider);
    item("ct", campaign);
    // mt is always added, so every result has a query.
    item("mt", "8");
    return url;
}

std::optional<std::string> storeRateURL(std::string_view appId) {
    if (!isStoreId(appId)) return std::nullopt;
    std::string url(storeAppPrefix);
    url += appId;
    url += "?action=write-review";
    return url;
}

}  // namespace fundrel_ui
