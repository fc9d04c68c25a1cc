/*
 * Turns each purchase into Tenjin calls in a fixed order: the "Original Purchase" event, then the
 * conversion value if one was given, then a transaction chosen by the tracking mode. Transaction
 * mode also needs a receipt path, a receipt file read whole within kMaxReceiptBytes, and a
 * transaction identifier. If any of these is missing it stops after the first calls, which is what
 * happens on a desktop installation with the default receipt location.
 */
#include "analytics_drains/TenjinAnalyticsDrain.h"

#include <vector>

#include "analytics_drains/TenjinWrapper.h"
#include "foundation/AtomicFile.h"

namespace analytics {
namespace {

// A store receipt is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxReceiptBytes = 1 << 20;

// Only the read status counts as success, so only a whole reading becomes the receipt bytes; any
// other status gives nothing.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path) {
    const auto reading = foundation::AtomicFile::read(path, kMaxReceiptBytes);
    if (reading.status != foundation::AtomicFile::ReadStatus::read) return std::nullopt;
    return std::vector<std::uint8_t>(reading.contents.begin(), reading.contents.end());
}

}  // namespace

// An empty ReceiptLocation falls back to appStoreReceiptURL, so log can always call
// receiptLocation_.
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
        // The quantity is always 1 and the price is sent as the unit price; the same holds in
        // transaction mode.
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
