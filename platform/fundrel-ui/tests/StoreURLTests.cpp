/*
 * Tests the store link builders. The campaign link takes a numeric app id, adds percent-encoded pt
 * and ct items only when non-empty, and always ends with mt=8. There is also a review link, and
 * percentEncoded is tested on its own.
 */
#include <gtest/gtest.h>

#include "fundrel_ui/StoreURL.h"

namespace fundrel_ui {
namespace {

TEST(StoreURL, CampaignLinkWithEncodedComponents) {
    EXPECT_EQ(storeURL("1234567890", "123456789", "vistrel"),
              "https://apps.apple.com/app/id1234567890?pt=123456789&ct=vistrel&mt=8");
    EXPECT_EQ(storeURL("42", "a b&c=d", "spring/sale?"),
              "https://apps.apple.com/app/id42?pt=a%20b%26c%3Dd&ct=spring%2Fsale%3F&mt=8");
    EXPECT_EQ(storeURL("42", "", ""), "https://apps.apple.com/app/id42?mt=8") << "empty items are left out";
    EXPECT_EQ(storeURL("42", "", "x"), "https://apps.apple.com/app/id42?ct=x&mt=8");
}

TEST(StoreURL, RatingLink) {
    EXPECT_EQ(storeRateURL("1234567890"), "https://apps.apple.com/app/id1234567890?action=write-review");
}

TEST(StoreURL, NoLinkForAnEmptyOrNonNumericId) {
    // Ids must be ASCII digits only. Letters, signs, spaces, path parts, non-ASCII digits and a
    // trailing newline all give no link of either kind.
    for (const char* id : {"", "abc", "12a4", "-12", "+12", "1 2", "12/../x", "١٢", "12\n"}) {
        EXPECT_EQ(storeURL(id, "1", "c"), std::nullopt) << id;
        EXPECT_EQ(storeRateURL(id), std::nullopt) << id;
    }
}

TEST(PercentEncoded, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncoded("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(percentEncoded(" %+#?&=/"), "%20%25%2B%23%3F%26%3D%2F");
    // Non-ASCII text is encoded byte by byte from its UTF-8 form, two bytes here.
    EXPECT_EQ(percentEncoded("é"), "%C3%A9");
    EXPECT_EQ(percentEncoded(std::string_view("\0\x7f", 2)), "%00%7F");
}

}  // namespace
}  // namespace fundrel_ui
