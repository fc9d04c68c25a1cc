/*
 * Checks, through a recording SDK set, which SDK calls each event kind produces in each drain and
 * in what form. Firebase receives underscores, App Events the text as given, Crashlytics the
 * errors, and Tenjin only purchases. Each case compares the recorder's ordered call list with the
 * expected one, so the order of calls matters. The last test empties the SDK set and requires
 * every drain to take every event kind without throwing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/CompositeAnalytics.h"
#include "analytics_drains/FacebookAnalyticsDrain.h"
#include "analytics_drains/FirebaseAnalyticsDrain.h"
#include "analytics_drains/TenjinAnalyticsDrain.h"
#include "foundation/ScopedReplacement.h"
#include "testsupport/RecordingAnalyticsSdks.h"

namespace analytics {
namespace {

using Calls = std::vector<std::string>;
using Mode = TenjinAnalyticsDrain::PurchasesTrackingMode;

Decimal price(const char* text) {
    return *Decimal::parse(text);
}

// A purchase with a transaction identifier, one spaced parameter and USD, used by both the routing
// table and the missing-SDK test.
AnalyticsEvent usdPurchase() {
    return AnalyticsEvent::purchase("premium year", "1000000123", {{"Plan Kind", "full year"}}, price("4.99"),
                                    PriceLocale{"en_US", "USD"});
}

// The application's drains, in its order.
std::shared_ptr<CompositeAnalytics> appDrains() {
    // Tenjin runs in transaction mode with conversion value 1 and the default receipt location,
    // which gives no receipt, so a purchase stops after updatePostbackConversionValue(1).
    return std::make_shared<CompositeAnalytics>(std::vector<std::shared_ptr<AnalyticsDrain>>{
        std::make_shared<FirebaseAnalyticsDrain>(), std::make_shared<FacebookAnalyticsDrain>(false),
        std::make_shared<TenjinAnalyticsDrain>(Mode::transaction, 1)});
}

struct Route {
    const char* what;
    AnalyticsEvent event;
    Calls calls;
};

// Which event reaches which service, in which form. Only Firebase sees underscores.
TEST(DrainRoutingTest, EachEventReachesItsServicesInTheirForm) {
    // Each row lists the full ordered calls of all three drains, with Firebase before App Events
    // as in appDrains. Parameters print in key order, so Loss comes before Test whatever order the
    // row gives them.
    const std::vector<Route> table = {
        {"plain event with parameters",
         AnalyticsEvent::plain("Test Finished", {{"Test", "visual-acuity"}, {"Loss", "none"}}),
         {"FirebaseAnalytics.logEvent(Test_Finished, {Loss=none, Test=visual-acuity})",
          "AppEvents.logEvent(Test Finished, {Loss=none, Test=visual-acuity})"}},
        {"spaces in keys and values",
         AnalyticsEvent::plain("Settings Cell Pressed", {{"Cell Value", "Privacy Policy"}}),
         {"FirebaseAnalytics.logEvent(Settings_Cell_Pressed, {Cell_Value=Privacy_Policy})",
          "AppEvents.logEvent(Settings Cell Pressed, {Cell Value=Privacy Policy})"}},
        {"every space, also leading, trailing and doubled",
         AnalyticsEvent::plain(" a  b ", {{"  ", " "}}),
         {"FirebaseAnalytics.logEvent(_a__b_, {__=_})", "AppEvents.logEvent( a  b , {  = })"}},
        {"no parameters",
         AnalyticsEvent::plain("Test About Opened"),
         {"FirebaseAnalytics.logEvent(Test_About_Opened, {})", "AppEvents.logEvent(Test About Opened, {})"}},
        {"unique plays no part in the drains",
         AnalyticsEvent::plain("Tracking Permision", {{"Action", "Not Allowed"}}, true),
         {"FirebaseAnalytics.logEvent(Tracking_Permision, {Action=Not_Allowed})",
          "AppEvents.logEvent(Tracking Permision, {Action=Not Allowed})"}},
        {"error only to Crashlytics",
         AnalyticsEvent::error(
             fundrel::Error{"io.vistrel.sounds", 7, {{"file name", "click.m4a"}}, "failed"}),
         {"Crashlytics.record(io.vistrel.sounds, 7, {file name=click.m4a}, failed)"}},
        {"purchase: not to Firebase or App Events; Tenjin without a receipt stops after the conversion value",
         usdPurchase(),
         {"Tenjin.sendEvent(Original Purchase)", "Tenjin.updatePostbackConversionValue(1)"}},
    };
    auto drains = appDrains();
    for (const auto& route : table) {
        // A fresh recorder for each row, so the compared calls are only those of this row's event.
        testsupport::RecordingAnalyticsSdks sdks;
        drains->log(route.event);
        EXPECT_EQ(sdks.calls(), route.calls) << route.what;
    }
}

TEST(DrainRoutingTest, FirebaseSurvivesKeysThatMeetAfterTheReplacement) {
    testsupport::RecordingAnalyticsSdks sdks;
    // "A B" becomes "A_B" and collides with the existing key. A space sorts below an underscore,
    // so "A_B" is written last and its value wins.
    FirebaseAnalyticsDrain().log(AnalyticsEvent::plain("E", {{"A B", "spaced"}, {"A_B", "underscored"}}));
    EXPECT_EQ(sdks.calls(), Calls{"FirebaseAnalytics.logEvent(E, {A_B=underscored})"});
}

TEST(DrainRoutingTest, FacebookSendsPurchasesOnlyWhenTrackingThem) {
    struct Case {
        bool tracksPurchases;
        PriceLocale locale;
        Calls calls;
    };
    const std::vector<Case> table = {
        {false, {"en_US", "USD"}, {}},
        {true, {"en_US", "USD"}, {"AppEvents.logPurchase(4.99, USD, {Plan Kind=full year})"}},
        // A locale without a currency sends the empty text.
        {true, {"en", std::nullopt}, {"AppEvents.logPurchase(4.99, , {Plan Kind=full year})"}},
    };
    for (const auto& c : table) {
        testsupport::RecordingAnalyticsSdks sdks;
        FacebookAnalyticsDrain(c.tracksPurchases)
            .log(AnalyticsEvent::purchase("premium year", std::nullopt, {{"Plan Kind", "full year"}},
                                          price("4.99"), c.locale));
        EXPECT_EQ(sdks.calls(), c.calls) << c.tracksPurchases;
    }
}

TEST(DrainRoutingTest, FacebookIgnoresErrorsAndTenjinIgnoresPlainEventsAndErrors) {
    testsupport::RecordingAnalyticsSdks sdks;
    // Direct mode would send a transaction for a purchase, so an empty call list shows that plain
    // and error events return before any Tenjin call.
    FacebookAnalyticsDrain(true).log(AnalyticsEvent::error(fundrel::Error{"net", 1, {}, "failed"}));
    TenjinAnalyticsDrain tenjin(Mode::direct, 1);
    tenjin.log(AnalyticsEvent::plain("Test Started"));
    tenjin.log(AnalyticsEvent::error(fundrel::Error{"net", 1, {}, "failed"}));
    EXPECT_EQ(sdks.calls(), Calls{});
}

// 1234567.89 has no exact double; the recorded call must still print the nearest double as these
// same digits.
TEST(DrainRoutingTest, TheAmountIsTheDecimalPriceAsTheNearestDouble) {
    testsupport::RecordingAnalyticsSdks sdks;
    FacebookAnalyticsDrain(true).log(
        AnalyticsEvent::purchase("p", std::nullopt, {}, price("1234567.89"), PriceLocale{"de_DE", "EUR"}));
    EXPECT_EQ(sdks.calls(), Calls{"AppEvents.logPurchase(1234567.89, EUR, {})"});
}

// Each drain on its own: the fan-out would swallow a throw and hide it.
TEST(DrainRoutingTest, AMissingSdkTakesNoCallsAndStopsNothing) {
    // An empty AnalyticsSdks replaces the current set for this test's scope, so every drain finds
    // its SDK missing.
    foundation::ScopedReplacement sdks(services::AnalyticsSdks::slot(), services::AnalyticsSdks{});
    const std::vector<std::shared_ptr<AnalyticsDrain>> drains = {
        std::make_shared<FirebaseAnalyticsDrain>(), std::make_shared<FacebookAnalyticsDrain>(true),
        std::make_shared<TenjinAnalyticsDrain>(Mode::direct, 1)};
    const std::vector<AnalyticsEvent> events = {
        AnalyticsEvent::plain("Home Tab Selected", {{"Tab", "vision"}}),
        AnalyticsEvent::error(fundrel::Error{"net", 1, {}, "failed"}), usdPurchase()};
    // Every drain meets every event kind, plain, error and purchase, which makes nine calls in
    // all.
    for (const auto& drain : drains)
        for (const auto& event : events) EXPECT_NO_THROW(drain->log(event)) << event.caseIndex();
}

}  // namespace
}  // namespace analytics
