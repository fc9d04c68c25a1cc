/*
 * Sends events through an Analytics front object into Firebase, Facebook, Tenjin and trace drains,
 * with the SDK slot pointed at logging SDKs that append to a JSON-lines file in a temporary
 * folder. The test then reads the file back and checks that neither the Tenjin API key nor the
 * receipt bytes appear in it. It also reduces each line to service, operation and arguments and
 * compares the result with the exact expected sequence of SDK calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/TraceAnalytics.h"
#include "analytics_drains/FacebookAnalyticsDrain.h"
#include "analytics_drains/FirebaseAnalyticsDrain.h"
#include "analytics_drains/TenjinAnalyticsDrain.h"
#include "analytics_drains/TenjinWrapper.h"
#include "foundation/ScopedReplacement.h"
#include "services/analytics/AnalyticsSdks.h"
#include "testsupport/TemporaryFolder.h"

namespace analytics {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;  // keeps the order the arguments were written in
using Mode = TenjinAnalyticsDrain::PurchasesTrackingMode;

// The whole road on the desktop: events through the front object and the app's drains into the
// stand-in SDKs, which write the event log a user can read.
class EventLogEndToEndTest : public ::testing::Test {
protected:
    // Runs before each test. The receipt file must exist before any drain reads it, and the SDK
    // slot is switched to SDKs that write to log_, so every call the drains make lands in
    // sdk-events.jsonl.
    void SetUp() override {
        folder_.write("receipt", kReceipt);
        log_ = std::make_shared<services::SdkEventLog>(folder_ / "sdk-events.jsonl");
        sdks_.replace(services::AnalyticsSdks::logging(log_));
    }

    // Reads the whole log file in binary mode, so the text is byte for byte what was written, line
    // endings included.
    std::string contents() const {
        std::ifstream in(log_->file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // 32 characters long, which is why the expected setup line carries apiKeyLength 32 rather than
    // the key itself.
    static constexpr const char* kApiKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // 24 bytes, matching receiptLength 24 in the expected transaction line; the test fails if
    // these bytes show up anywhere in the log.
    static constexpr const char* kReceipt = "receipt-bytes-do-not-log";

    testsupport::TemporaryFolder folder_;
    std::shared_ptr<services::SdkEventLog> log_;
    // Declared last so it is destroyed first, putting back the earlier slot value while log_ and
    // the folder still exist.
    foundation::ScopedReplacement<std::optional<services::AnalyticsSdks>> sdks_{
        services::AnalyticsSdks::slot()};
};

TEST_F(EventLogEndToEndTest, OneJsonLinePerCallAndNoKeyOrReceipt) {
    auto store = std::make_shared<foundation::UserDefaults>(folder_ / "user-defaults.json");
    const fs::path receipt = folder_ / "receipt";
    // Within each event, the expected lines follow this drain order: Firebase, then AppEvents,
    // then Tenjin, and the trace drain adds nothing to this log. Tenjin's conversion value 1
    // yields updatePostbackConversionValue 1.
    Analytics analytics(
        store, {std::make_shared<FirebaseAnalyticsDrain>(), std::make_shared<FacebookAnalyticsDrain>(false),
                std::make_shared<TenjinAnalyticsDrain>(Mode::transaction, 1,
                                                       [receipt] { return std::optional(receipt); }),
                std::make_shared<TraceAnalytics>()});
    // Called before any event, so Tenjin.sharedInstance is the first line of the log.
    TenjinWrapper::setup(kApiKey);
    // Analytics starts switched off; without this every event below would be dropped.
    analytics.setEnabled(true);

    analytics.log(AnalyticsEvent::plain("Tracking Permision", {{"Action", "Not Allowed"}}, true));
    // The same one-shot event again: the gate lets only the first through, so each drain shows
    // Tracking Permision once.
    analytics.log(AnalyticsEvent::plain("Tracking Permision", {{"Action", "Not Allowed"}}, true));
    analytics.log(AnalyticsEvent::plain("Test Finished", {{"Test", "visual-acuity"}, {"Loss", "none"}}));
    // In the expected list the error reaches only Crashlytics, and the purchase below reaches only
    // Tenjin.
    analytics.log(fundrel::Error{"io.vistrel.sounds", 7, {}, "failed"});
    analytics.log(AnalyticsEvent::purchase("premium", "1000000123", {}, *Decimal::parse("4.99"),
                                           PriceLocale{"en_US", "USD"}));

    const std::string text = contents();
    EXPECT_EQ(text.find(kApiKey), std::string::npos);
    EXPECT_EQ(text.find(kReceipt), std::string::npos);

    std::vector<std::string> calls;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // parse throws on a partial or merged line, failing the test. ordered_json keeps keys in
        // file order, so dump() matches the expected text field for field.
        json entry = json::parse(line);  // each line is one whole JSON object
        ASSERT_TRUE(entry.is_object());
        ASSERT_TRUE(entry["time"].is_string());
        ASSERT_TRUE(entry["arguments"].is_object());
        calls.push_back(entry["service"].get<std::string>() + "." + entry["operation"].get<std::string>() +
                        " " + entry["arguments"].dump());
    }
    // Firebase lines show spaces turned into underscores while AppEvents keeps names as given.
    // Parameters appear as Loss before Test, the key order of the std::map in Params, not the
    // order they were written.
    const std::vector<std::string> expected = {
        R"(Tenjin.sharedInstance {"apiKeyLength":32})",
        R"(FirebaseAnalytics.logEvent {"name":"Tracking_Permision","parameters":{"Action":"Not_Allowed"}})",
        R"(AppEvents.logEvent {"name":"Tracking Permision","parameters":{"Action":"Not Allowed"}})",
        R"(FirebaseAnalytics.logEvent {"name":"Test_Finished","parameters":{"Loss":"none","Test":"visual-acuity"}})",
        R"(AppEvents.logEvent {"name":"Test Finished","parameters":{"Loss":"none","Test":"visual-acuity"}})",
        R"(Crashlytics.record {"domain":"io.vistrel.sounds","code":7,"userInfo":{},"description":"failed"})",
        R"(Tenjin.sendEvent {"name":"Original Purchase"})",
        R"(Tenjin.updatePostbackConversionValue {"value":1})",
        R"(Tenjin.transaction {"productName":"premium","currencyCode":"USD","quantity":1,"unitPrice":"4.99",)"
        R"("transactionId":"1000000123","receiptLength":24})",
    };
    EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace analytics
