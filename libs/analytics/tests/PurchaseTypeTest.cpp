/*
 * Checks that each purchase type converts to its raw text and back, and that parsing is exact, so
 * wrong case, padding, hyphens or empty text give no value.
 */
#include "analytics/PurchaseType.h"

#include <gtest/gtest.h>

namespace analytics {
namespace {

TEST(PurchaseTypeTest, RoundTripsThroughItsRawValue) {
    for (auto type : {PurchaseType::subscription, PurchaseType::consumable, PurchaseType::nonConsumable}) {
        EXPECT_EQ(purchaseTypeFromRawValue(rawValue(type)), type);
    }
    // Pins one raw text, so changing that text fails here and not only in the round trip.
    EXPECT_EQ(rawValue(PurchaseType::nonConsumable), "nonConsumable");
}

TEST(PurchaseTypeTest, AnyOtherTextGivesNoValue) {
    for (const char* text : {"", "Subscription", "nonconsumable", "non-consumable", " consumable"}) {
        EXPECT_EQ(purchaseTypeFromRawValue(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace analytics
