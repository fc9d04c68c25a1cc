// The link settings of the bundle (links.conf), read and checked as the launch reads them: a file
// either gives every setting in its form or is refused with one bounded, printable message.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/LinkSettings.h"
#include "support/Expect.h"
#include "ui/hosts/URLScheme.h"

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() && text.size() <= vistrel::LinkSettings::maxIdentifierDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isWebAddress(std::string_view text) {
    return text.size() <= vistrel::LinkSettings::maxAddressLength && ui::isWebURL(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reading = vistrel::LinkSettings::parse(text);
    fuzz::expect(reading.settings.has_value() == reading.problem.empty(),
                 "settings or a problem, never both");
    // The message quotes at most a short, printable piece of the file, whatever the file holds.
    fuzz::expect(reading.problem.size() <= 512, "a message stays short, whatever the file holds");
    fuzz::expect(std::all_of(reading.problem.begin(), reading.problem.end(),
                             [](unsigned char c) { return c >= 0x20 && c < 0x7F; }),
                 "a message is printable");
    if (const auto& links = reading.settings) {
        fuzz::expect(isWebAddress(links->privacyPolicyURL()) && isWebAddress(links->termsOfUseURL()) &&
                         isWebAddress(links->instagramWebPage()),
                     "the documents and the page are web addresses");
        fuzz::expect(isDigits(links->appStoreId()) && isDigits(links->storeProviderToken()) &&
                         isDigits(links->instagramStoreId()),
                     "store identifiers are digits within their bound");
        fuzz::expect(!links->storeCampaign().empty() &&
                         links->storeCampaign().size() <= vistrel::LinkSettings::maxCampaignLength &&
                         !links->instagramAccount().empty() &&
                         links->instagramAccount().size() <= vistrel::LinkSettings::maxAccountLength,
                     "the campaign and the account are within their bounds");
    }
    return 0;
}
