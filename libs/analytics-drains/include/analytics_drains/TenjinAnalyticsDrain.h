#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "analytics/AnalyticsDrain.h"

namespace analytics {

// Purchases to Tenjin: the "Original Purchase" event, the conversion value when one is set, and then
// the transaction as the tracking mode says. Plain and error events are ignored.
class TenjinAnalyticsDrain final : public AnalyticsDrain {
public:
    enum class PurchasesTrackingMode {
        none,         // no transaction
        transaction,  // the transaction with its identifier and the store receipt
        direct,       // the transaction without identifier and receipt
    };
    // Where the store receipt of this installation lives, if it has one.
    using ReceiptLocation = std::function<std::optional<std::filesystem::path>()>;

    // A desktop installation does not come from a store and has no receipt.
    static std::optional<std::filesystem::path> appStoreReceiptURL() { return std::nullopt; }

    TenjinAnalyticsDrain(PurchasesTrackingMode purchasesTrackingMode,
                         std::optional<std::int32_t> conversionValueOnPurchase,
                         ReceiptLocation receiptLocation = appStoreReceiptURL);
    void log(const AnalyticsEvent& event) override;

    PurchasesTrackingMode purchasesTrackingMode() const { return purchasesTrackingMode_; }
    std::optional<std::int32_t> conversionValueOnPurchase() const { return conversionValueOnPurchase_; }

private:
    const PurchasesTrackingMode purchasesTrackingMode_;
    const std::optional<std::int32_t> conversionValueOnPurchase_;
    const ReceiptLocation receiptLocation_;
};

}  // namespace analytics
