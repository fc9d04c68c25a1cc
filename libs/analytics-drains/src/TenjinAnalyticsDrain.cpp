#include "analytics_drains/TenjinAnalyticsDrain.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "analytics_drains/TenjinWrapper.h"

namespace analytics {
namespace {

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

TenjinAnalyticsDrain::TenjinAnalyticsDrain(PurchasesTrackingMode purchasesTrackingMode,
                                           std::optional<std::int32_t> conversionValueOnPurchase,
                                           ReceiptLocation receiptLocation)
    : purchasesTrackingMode_(purchasesTrackingMode),
      conversionValueOnPurchase_(conversionValueOnPurchase),
      receiptLocation_(receiptLocation ? std::move(receiptLocation) : ReceiptLocation(appStoreReceiptURL)) {}

void TenjinAnalyticsDrain::log(const AnalyticsEvent& event) {
    const auto* purchase = event.asPurchase();
    if (!purchase) return;

    TenjinWrapper::sendEventWithName("Original Purchase");
    if (conversionValueOnPurchase_) TenjinWrapper::updatePostbackConversionValue(*conversionValueOnPurchase_);

    const std::string currencyCode = purchase->locale.currencyCode.value_or("");
    switch (purchasesTrackingMode_) {
        case PurchasesTrackingMode::none:
            return;
        case PurchasesTrackingMode::direct:
            TenjinWrapper::transaction(purchase->id, currencyCode, 1, purchase->price);
            return;
        case PurchasesTrackingMode::transaction: {
            auto receiptURL = receiptLocation_();
            if (!receiptURL) return;
            // The receipt is read before the transaction identifier is looked at.
            auto receipt = readWholeFile(*receiptURL);
            if (!receipt) return;
            if (!purchase->transactionId) return;
            TenjinWrapper::transaction(purchase->id, currencyCode, 1, purchase->price,
                                       *purchase->transactionId, *receipt);
            return;
        }
    }
}

}  // namespace analytics
