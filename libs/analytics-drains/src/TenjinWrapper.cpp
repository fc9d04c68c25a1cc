/*
 * Implements each TenjinWrapper operation as a single call on the Tenjin SDK of the current
 * AnalyticsSdks, through withTenjin. When no Tenjin SDK is set, the call is skipped without any
 * error, so drains can run against an empty SDK set.
 */
#include "analytics_drains/TenjinWrapper.h"

#include "services/analytics/AnalyticsSdks.h"

namespace analytics {
namespace {

// Looks up AnalyticsSdks::current() on every call instead of keeping it, so each operation uses
// whichever SDK set is current at that moment.
template <class Call>
void withTenjin(Call&& call) {
    if (auto tenjin = services::AnalyticsSdks::current().tenjin) call(*tenjin);
}

}  // namespace

void TenjinWrapper::sendEventWithName(const std::string& name) {
    withTenjin([&](services::Tenjin& tenjin) { tenjin.sendEvent(name); });
}

void TenjinWrapper::updatePostbackConversionValue(std::int32_t value) {
    withTenjin([&](services::Tenjin& tenjin) { tenjin.updatePostbackConversionValue(value); });
}

void TenjinWrapper::transaction(const std::string& productName, const std::string& currencyCode,
                                std::int64_t quantity, const Decimal& unitPrice,
                                const std::string& transactionId, const std::vector<std::uint8_t>& receipt) {
    withTenjin([&](services::Tenjin& tenjin) {
        // The Decimal price reaches Tenjin as its toString text, not as the double that the App
        // Events purchase receives.
        tenjin.transaction(productName, currencyCode, quantity, unitPrice.toString(), transactionId, receipt);
    });
}

void TenjinWrapper::transaction(const std::string& productName, const std::string& currencyCode,
                                std::int64_t quantity, const Decimal& unitPrice) {
    withTenjin([&](services::Tenjin& tenjin) {
        tenjin.transaction(productName, currencyCode, quantity, unitPrice.toString());
    });
}

void TenjinWrapper::setup(const std::string& apiKey) {
    // setup is passed on as sharedInstance, with the API key.
    withTenjin([&](services::Tenjin& tenjin) { tenjin.sharedInstance(apiKey); });
}

void TenjinWrapper::optIn() {
    withTenjin([](services::Tenjin& tenjin) { tenjin.optIn(); });
}

void TenjinWrapper::optOut() {
    withTenjin([](services::Tenjin& tenjin) { tenjin.optOut(); });
}

void TenjinWrapper::connect() {
    withTenjin([](services::Tenjin& tenjin) { tenjin.connect(); });
}

}  // namespace analytics
