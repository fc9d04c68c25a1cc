// The store links: an application id, provider token and campaign, whatever they hold, give
// either no link or one the redirect hands to the desktop's opener, carrying each part intact.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "fundrel_ui/Redirect.h"
#include "fundrel_ui/StoreURL.h"
#include "support/Expect.h"
#include "support/OutsideURLs.h"
#include "ui/hosts/URLScheme.h"

namespace {

// The rule the link checks below hold storeURL to: one or more ASCII digits, so an empty id or any
// other character gives no link.
bool isDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // the encoder writes upper case only
}

// The text a query value stands for; nothing when it is not percent-encoded as the encoder writes.
std::optional<std::string> percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A '%' needs two more characters. For "a%4" with i=1, i+2 = 3 is not below the size 3, so
        // the text is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // Two hex digits make one byte: "%2F" gives 2*16+15 = 47, which is "/", and i then skips
        // both digits.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The value of `name` in the query of `url`, decoded.
std::optional<std::string> queryValue(const std::string& url, std::string_view name) {
    const auto query = url.find('?');
    if (query == std::string::npos) return std::nullopt;
    std::string_view rest = std::string_view(url).substr(query + 1);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        const auto item = rest.substr(0, amp);
        // A name matches only as a whole key followed by '=': "pt" matches "pt=x" but not "ptx=1".
        if (item.starts_with(name) && item.size() > name.size() && item[name.size()] == '=') {
            return percentDecoded(item.substr(name.size() + 1));
        }
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

void expectOpened(testsupport::RecordingURLOpener& opener, const std::string& url) {
    // Cleared first, so the single-entry check sees only this redirect's URL.
    opener.opened.clear();
    fuzz::expect(ui::isWebURL(url), "a store link is a web URL");
    fuzz::expect(fundrel_ui::redirect(url), "a store link is handed to the opener");
    fuzz::expect(opener.opened.size() == 1 && opener.opened.front() == url, "a store link is handed as made");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // shared() also installs the recording opener and the scheme handlers for the life of the
    // process.
    const auto& opener = fuzz::OutsideURLs::shared().opener;
    FuzzedDataProvider input(data, size);
    // The id is cut to 32 bytes and the provider to 256; the campaign takes every remaining byte.
    const auto appId = input.ConsumeRandomLengthString(32);
    const auto provider = input.ConsumeRandomLengthString(256);
    const auto campaign = input.ConsumeRemainingBytesAsString();

    const auto link = fundrel_ui::storeURL(appId, provider, campaign);
    const auto rateLink = fundrel_ui::storeRateURL(appId);
    fuzz::expect(link.has_value() == isDecimal(appId), "a link exactly for a decimal id");
    fuzz::expect(rateLink.has_value() == isDecimal(appId), "a rating link exactly for a decimal id");
    if (!link) return 0;

    expectOpened(*opener, *link);
    // rateLink is present here, because both checks above tie it and link to the same decimal
    // test.
    expectOpened(*opener, *rateLink);
    // An empty token must leave no pt item at all, since a bare "pt=" would decode to an empty
    // text rather than to nothing.
    fuzz::expect(queryValue(*link, "pt") == (provider.empty() ? std::nullopt : std::optional(provider)),
                 "the provider token is carried intact");
    fuzz::expect(queryValue(*link, "ct") == (campaign.empty() ? std::nullopt : std::optional(campaign)),
                 "the campaign is carried intact");
    // No character that could end a query item survives encoding, so a campaign cannot add items
    // of its own.
    fuzz::expect(fundrel_ui::percentEncoded(campaign).find_first_of("&=?#/") == std::string::npos,
                 "an encoded value cannot end its query item");
    return 0;
}
