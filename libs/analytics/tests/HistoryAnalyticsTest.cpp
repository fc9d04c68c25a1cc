/*
 * Checks that HistoryAnalytics records every event unfiltered, whether through its own log or the
 * base class's.
 */
#include "analytics/HistoryAnalytics.h"

#include <gtest/gtest.h>

#include "testsupport/TemporaryFolder.h"

namespace analytics {
namespace {

TEST(HistoryAnalyticsTest, RecordsEveryEventItIsGivenWhetherSwitchedOnOrNot) {
    testsupport::TemporaryFolder folder;
    auto store = std::make_shared<foundation::UserDefaults>(folder / "user-defaults.json");
    HistoryAnalytics history(store);
    // The switch stays off for the whole test, yet every event is still recorded.
    EXPECT_FALSE(history.isEnabled());

    const auto unique = AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, true);
    const fundrel::Error error{"net", 2, {}, "offline"};
    history.log(unique);
    history.log(unique);
    history.log(error);
    // Seen through the base class too.
    static_cast<Analytics&>(history).log(AnalyticsEvent::plain("Test Started"));

    // The unique event appears twice, and the error is recorded as an error event, because the
    // gate is skipped.
    EXPECT_EQ(history.events, (std::vector<AnalyticsEvent>{unique, unique, AnalyticsEvent::error(error),
                                                           AnalyticsEvent::plain("Test Started")}));
    // No gate: no flag is written.
    EXPECT_FALSE(store->contains("disposable_event_Tracking Permision"));
}

}  // namespace
}  // namespace analytics
