/*
 * Checks that the default AppWorld builds the live services in the right state, with haptics
 * prepared, analytics and attribution off, and exactly five analytics drains in a fixed order.
 * Configuration, defaults and the haptic backend are all redirected into a temporary folder and a
 * recorder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/TraceAnalytics.h"
#include "analytics_drains/FacebookAnalyticsDrain.h"
#include "analytics_drains/FirebaseAnalyticsDrain.h"
#include "analytics_drains/TenjinAnalyticsDrain.h"
#include "foundation/ScopedReplacement.h"
#include "haptics/RecordingHapticBackend.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"
#include "world/AnalyticsLive.h"
#include "world/AppWorld.h"
#include "world/RemoteSettingsLive.h"
#include "world/YandexMetricaAnalyticsDrain.h"

namespace vistrel {
namespace {

// The live world, built over a temporary data and config folder so no user file is read.
TEST(LiveWorld, BuildsEveryServiceWithHapticsPreparedAndTheFiveDrainsInOrder) {
    testsupport::TemporaryFolder folder;
    // Pointing the config home at the temporary folder means any config file the live world opens
    // comes from there.
    testsupport::ScopedEnvironment configHome("XDG_CONFIG_HOME", folder.path().string());
    foundation::ScopedReplacement defaults(
        foundation::UserDefaults::slot(),
        std::make_shared<foundation::UserDefaults>(folder.path() / "defaults.json"));
    auto recorder = std::make_shared<haptics::RecordingHapticBackend>();
    foundation::ScopedReplacement backend(haptics::HapticBackend::slot(), recorder);

    AppWorld world;

    using haptics::HapticSignal;
    // Building the world prepares the haptic backend up front: first the selection prepare, then
    // the notification prepare.
    EXPECT_EQ(recorder->signals(),
              (std::vector<HapticSignal>{HapticSignal::selection(HapticSignal::Action::prepare),
                                         HapticSignal::prepareNotification()}));
    EXPECT_FALSE(world.thirdParty->isStarted());
    EXPECT_FALSE(world.analytics->isEnabled());
    // The world shares the one live analytics instance rather than making its own.
    EXPECT_EQ(world.analytics, liveAnalytics());
    EXPECT_EQ(world.network.status(), ReachabilityStatus::reachable);
    EXPECT_EQ(world.remoteSettings.value(), RemoteSettings{});
    EXPECT_FALSE(world.settings->isOnboard.value());

    const auto& drains = world.analytics->drain().drains();
    // The order is Firebase, Facebook, Tenjin, Metrica, and trace last.
    ASSERT_EQ(drains.size(), 5u);
    EXPECT_NE(dynamic_cast<analytics::FirebaseAnalyticsDrain*>(drains[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<analytics::FacebookAnalyticsDrain*>(drains[1].get()), nullptr);
    auto* tenjin = dynamic_cast<analytics::TenjinAnalyticsDrain*>(drains[2].get());
    ASSERT_NE(tenjin, nullptr);
    // Tenjin counts purchases per transaction and reports a conversion value of 1 on each
    // purchase.
    EXPECT_EQ(tenjin->purchasesTrackingMode(),
              analytics::TenjinAnalyticsDrain::PurchasesTrackingMode::transaction);
    EXPECT_EQ(tenjin->conversionValueOnPurchase(), 1);
    EXPECT_NE(dynamic_cast<YandexMetricaAnalyticsDrain*>(drains[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<analytics::TraceAnalytics*>(drains[4].get()), nullptr);
}

}  // namespace
}  // namespace vistrel
