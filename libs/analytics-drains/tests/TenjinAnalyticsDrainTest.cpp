/*
 * Checks which Tenjin SDK calls a TenjinAnalyticsDrain makes for a purchase across tracking modes,
 * conversion values, transaction identifiers and receipt locations. The locations range from a
 * good file to missing, folder and FIFO paths. It also checks the calls TenjinWrapper forwards.
 * Each check installs RecordingAnalyticsSdks for its own scope and compares the recorded call
 * lines with an exact list.
 */
#include "analytics_drains/TenjinAnalyticsDrain.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "analytics_drains/TenjinWrapper.h"
#include "testsupport/RecordingAnalyticsSdks.h"
#include "testsupport/TemporaryFolder.h"

namespace analytics {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;
using Mode = TenjinAnalyticsDrain::PurchasesTrackingMode;

class TenjinAnalyticsDrainTest : public ::testing::Test {
protected:
    // Runs before each test, giving every test a fresh folder holding a four-byte receipt and a
    // named pipe; mkfifo needs a POSIX system.
    void SetUp() override {
        // These bytes are what the expected lines show after receipt=.
        folder_.write("receipt", "RCPT");
        // With no writer, reading a FIFO would block the purchase's event for ever.
        ASSERT_EQ(::mkfifo((folder_.path() / "fifo").c_str(), 0600), 0);
    }

    // The lambda holds its own copy of the path, so the location stays usable after the caller's
    // path goes away.
    TenjinAnalyticsDrain::ReceiptLocation receiptAt(const fs::path& path) {
        return [path] { return std::optional<fs::path>(path); };
    }

    // Every purchase built here has price 4.99 in USD and plan year; only the transaction
    // identifier varies.
    static AnalyticsEvent purchase(std::optional<std::string> transactionId) {
        return AnalyticsEvent::purchase("premium", std::move(transactionId), {{"Plan", "year"}},
                                        *Decimal::parse("4.99"), PriceLocale{"en_US", "USD"});
    }

    testsupport::TemporaryFolder folder_;
};

TEST_F(TenjinAnalyticsDrainTest, SendsWhatTheModeAndTheReceiptAllow) {
    struct Case {
        const char* what;
        Mode mode;
        std::optional<std::int32_t> conversionValue;
        std::optional<std::string> receipt;  // file name under the folder; no value: no receipt location
        std::optional<std::string> transactionId;
        Calls calls;
    };
    // Every case below expects this line first.
    const std::string original = "Tenjin.sendEvent(Original Purchase)";
    const std::string conversion = "Tenjin.updatePostbackConversionValue(1)";
    // A conversion value adds the update line after Original Purchase, and direct mode sends the
    // short transaction with no identifier or receipt. Transaction mode sends the long form only
    // when it has an identifier and reads the receipt. A missing file, a folder, a FIFO, no
    // location or no identifier each drop the transaction call entirely.
    const std::vector<Case> table = {
        {"none", Mode::none, 1, "receipt", "t1", {original, conversion}},
        {"none without conversion value", Mode::none, std::nullopt, "receipt", "t1", {original}},
        {"direct: no identifier, no receipt",
         Mode::direct,
         1,
         std::nullopt,
         std::nullopt,
         {original, conversion, "Tenjin.transaction(premium, USD, 1, 4.99)"}},
        {"transaction with receipt and identifier",
         Mode::transaction,
         1,
         "receipt",
         "t1",
         {original, conversion, "Tenjin.transaction(premium, USD, 1, 4.99, t1, receipt=RCPT)"}},
        {"transaction without conversion value",
         Mode::transaction,
         std::nullopt,
         "receipt",
         "t1",
         {original, "Tenjin.transaction(premium, USD, 1, 4.99, t1, receipt=RCPT)"}},
        {"transaction, no receipt location",
         Mode::transaction,
         1,
         std::nullopt,
         "t1",
         {original, conversion}},
        {"transaction, unreadable receipt", Mode::transaction, 1, "missing", "t1", {original, conversion}},
        {"transaction, receipt is a folder", Mode::transaction, 1, "", "t1", {original, conversion}},
        {"transaction, receipt is a FIFO", Mode::transaction, 1, "fifo", "t1", {original, conversion}},
        {"transaction, no identifier", Mode::transaction, 1, "receipt", std::nullopt, {original, conversion}},
    };
    for (const auto& c : table) {
        // Fresh recorders per case, so each case's list starts empty and the slot is restored at
        // the end of the iteration.
        testsupport::RecordingAnalyticsSdks sdks;
        // The platform's receipt location is used when the case names no file;
        // TheDesktopHasNoStoreReceipt shows it yields no receipt here.
        TenjinAnalyticsDrain::ReceiptLocation location = TenjinAnalyticsDrain::appStoreReceiptURL;
        // An empty name gives the folder path itself, which is how the folder case is built.
        if (c.receipt) location = receiptAt(folder_ / *c.receipt);
        // A temporary drain per case. Its calls are checked right after log returns, so the drain
        // must finish its SDK calls before returning.
        TenjinAnalyticsDrain(c.mode, c.conversionValue, location).log(purchase(c.transactionId));
        EXPECT_EQ(sdks.calls(), c.calls) << c.what;
    }
}

TEST_F(TenjinAnalyticsDrainTest, DirectModeNeverLooksForTheReceipt) {
    testsupport::RecordingAnalyticsSdks sdks;
    int lookups = 0;
    // Counts calls to the receipt location; direct mode must never make one, even though a valid
    // receipt exists.
    TenjinAnalyticsDrain(Mode::direct, std::nullopt, [&] {
        ++lookups;
        return std::optional<fs::path>(folder_ / "receipt");
    }).log(purchase("t1"));
    EXPECT_EQ(lookups, 0);
}

// A locale with no currency leaves the currency argument empty rather than skipping the
// transaction, hence the ", ," in the expected line.
TEST_F(TenjinAnalyticsDrainTest, ALocaleWithoutCurrencySendsTheEmptyText) {
    testsupport::RecordingAnalyticsSdks sdks;
    TenjinAnalyticsDrain(Mode::direct, std::nullopt)
        .log(AnalyticsEvent::purchase("p", std::nullopt, {}, *Decimal::parse("0.99"), PriceLocale{"en", {}}));
    EXPECT_EQ(sdks.calls(),
              (Calls{"Tenjin.sendEvent(Original Purchase)", "Tenjin.transaction(p, , 1, 0.99)"}));
}

// With no location given, the drain falls back to the platform default, which finds no receipt
// here, so transaction mode sends no transaction.
TEST_F(TenjinAnalyticsDrainTest, TheDesktopHasNoStoreReceipt) {
    testsupport::RecordingAnalyticsSdks sdks;
    TenjinAnalyticsDrain(Mode::transaction, 1).log(purchase("t1"));
    EXPECT_EQ(sdks.calls(),
              (Calls{"Tenjin.sendEvent(Original Purchase)", "Tenjin.updatePostbackConversionValue(1)"}));
}

// Each wrapper call must reach the SDK with its arguments as given, including a negative
// conversion value and a negative price.
TEST(TenjinWrapperTest, ForwardsEachOperationUnchanged) {
    testsupport::RecordingAnalyticsSdks sdks;
    TenjinWrapper::setup("KEY");
    TenjinWrapper::optIn();
    TenjinWrapper::connect();
    TenjinWrapper::optOut();
    TenjinWrapper::sendEventWithName("Original Purchase");
    TenjinWrapper::updatePostbackConversionValue(-3);
    // The price is a Decimal, and 10.50 is stored as 10.5 with no trailing zero, so the SDK
    // receives "10.5".
    TenjinWrapper::transaction("p", "EUR", 2, *Decimal::parse("10.50"));
    // The one-byte receipt {'R'} shows as receipt=R.
    TenjinWrapper::transaction("p", "EUR", 2, *Decimal::parse("-0.01"), "t", {'R'});
    EXPECT_EQ(
        sdks.calls(),
        (Calls{"Tenjin.sharedInstance(KEY)", "Tenjin.optIn()", "Tenjin.connect()", "Tenjin.optOut()",
               "Tenjin.sendEvent(Original Purchase)", "Tenjin.updatePostbackConversionValue(-3)",
               "Tenjin.transaction(p, EUR, 2, 10.5)", "Tenjin.transaction(p, EUR, 2, -0.01, t, receipt=R)"}));
}

}  // namespace
}  // namespace analytics
