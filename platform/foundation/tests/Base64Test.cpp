/*
 * Checks base64::encode and decode against the standard test vectors, decoding each one back, and
 * checks that decode accepts only the single canonical text for any bytes.
 */
#include "Base64.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace foundation {
namespace {

using ::testing::Optional;

Data bytesOf(std::string_view text) {
    return Data(text.begin(), text.end());
}

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(base64::encode(bytesOf(plain)), encoded);
        EXPECT_THAT(base64::decode(encoded), Optional(bytesOf(plain))) << encoded;
    }
    // The bytes 0xfb 0xff reach the last two letters of the standard alphabet, + and /, which the
    // vectors above never use.
    EXPECT_EQ(base64::encode(Data{0xfb, 0xff}), "+/8=");
}

TEST(Base64Test, RejectsAnythingButOneCanonicalEncoding) {
    // Refused here: missing or surplus padding, padding amid data, nonzero bits left over in the
    // last letter, spaces and newlines, and the URL-safe letters - and _.
    for (const char* bad :
         {"Zg", "Zg=", "Z===", "Zm9v=", "Zm=v", "Zh==", "Zm9=", "Zm 9v", "Zm9v\n", "Zm-_", "===="}) {
        EXPECT_EQ(base64::decode(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace foundation
