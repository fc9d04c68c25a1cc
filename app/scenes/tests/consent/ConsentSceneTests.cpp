/*
 * Tests the consent screen, which asks the tracking question once the application is active and
 * the screen has loaded, and not again after that. The fixture swaps the startup SDKs for ones
 * that hold only a fake tracking prompt, and swaps the system version for a test's own. The fake
 * stores every request's completion, so a test decides when and how each request is answered.
 * Answers are checked through the analytics events and the onboarding flag, both of which change
 * only after the main queue runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ApplicationNotifications.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ProcessInfo.h"
#include "foundation/ScopedReplacement.h"
#include "resources/Asset.h"
#include "scenes/consent/ConsentScene.h"
#include "services/startup/StartupSdks.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/controls/ImageView.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"

namespace vistrel {
namespace {

using services::TrackingAuthorizationStatus;
using testsupport::windowFrame;

// The tracking question as the consent screen meets it: each request is kept until the test
// answers it.
class AskedTracking final : public services::TrackingAuthorization {
public:
    TrackingAuthorizationStatus status() const override { return TrackingAuthorizationStatus::notDetermined; }
    void requestAuthorization(Completion completion) override { requests.push_back(std::move(completion)); }
    // Completions in the order they were asked for; a test answers with front() and clears the
    // list between cases.
    std::vector<Completion> requests;
};

class ConsentSceneTest : public ::testing::Test {
protected:
    // Draining the host afterwards lets whatever the screen does on activation finish before the
    // test checks it.
    void becomeActive() {
        ui::Application::shared().becomeActive();
        host.runUntilIdle();
    }
    // Formats each plain analytics event as "name key=value ..." with " (unique)" appended when it
    // is sent once only, and skips events that are not plain.
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& event : world.analytics->events)
            if (auto plain = event.asPlain()) {
                std::string line = plain->name;
                for (const auto& [key, value] : plain->params) line += " " + key + "=" + value;
                out.push_back(line + (plain->unique ? " (unique)" : ""));
            }
        return out;
    }

    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    std::shared_ptr<AskedTracking> tracking = std::make_shared<AskedTracking>();
    // Built after world, which it is given, because members initialise in the order they are
    // declared.
    std::shared_ptr<ConsentScene> screen = ui::make<ConsentScene>(world.world);
    // For the fixture's lifetime, startup SDKs whose only non-null member is the fake tracking
    // prompt, so every request the screen makes lands in tracking->requests.
    foundation::ScopedReplacement<std::optional<services::StartupSdks>> startupSdks_{
        services::StartupSdks::slot(), services::StartupSdks{nullptr, nullptr, nullptr, tracking}};
    // Holds the system version slot so a test can call replace on it, and the slot is restored
    // when the fixture ends.
    foundation::ScopedReplacement<std::optional<foundation::OperatingSystemVersion>> version_{
        foundation::ProcessInfo::operatingSystemVersionSlot()};
};

TEST_F(ConsentSceneTest, OnlyTheHeartOnSilver) {
    host.show(screen);
    EXPECT_EQ(screen->view()->backgroundColor(), Asset::silver().color());
    ASSERT_EQ(screen->view()->subviews().size(), 1u);
    auto heart = std::dynamic_pointer_cast<ui::ImageView>(screen->view()->subviews().front());
    ASSERT_NE(heart, nullptr);
    // The heart is 80 points square and centred across the 390-point width: (390 - 80) / 2 = 155.
    // Its top sits 60 below the safe area's top inset of 47.
    EXPECT_EQ(windowFrame(*heart), (ui::Rect{155, 47 + 60, 80, 80}));
    EXPECT_EQ(heart->contentMode(), ui::ContentMode::scaleToFill);
    EXPECT_EQ(heart->image().size(), Asset::redHeart3d().image().size());
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "consent"));
}

// Becoming active after the view loads asks at once. The later appearance and the second
// activation see requestedPermissions already set, so they do not ask again.
TEST_F(ConsentSceneTest, BecomingActiveBeforeTheFirstAppearanceAsksOnceAndOnlyOnce) {
    screen->loadViewIfNeeded();
    becomeActive();
    EXPECT_EQ(tracking->requests.size(), 1u);
    EXPECT_TRUE(screen->requestedPermissions());
    host.show(screen);  // the first appearance finds the question asked
    ui::Application::shared().resignActive();
    becomeActive();  // the prompt closed and the application is active again
    EXPECT_EQ(tracking->requests.size(), 1u);
}

TEST_F(ConsentSceneTest, ShownWhileActiveItAsksOnItsFirstAppearance) {
    becomeActive();
    host.show(screen);
    EXPECT_EQ(tracking->requests.size(), 1u);
}

// The first appearance alone does not ask while the application is inactive. Nothing is requested
// until becomeActive.
TEST_F(ConsentSceneTest, ShownWhileInactiveItWaitsForTheApplicationToBecomeActive) {
    host.show(screen);
    EXPECT_TRUE(tracking->requests.empty());
    EXPECT_FALSE(screen->requestedPermissions());
    becomeActive();
    EXPECT_EQ(tracking->requests.size(), 1u);
}

// Every status except authorized is reported as "Not Allowed", notDetermined included.
TEST_F(ConsentSceneTest, TheAnswerIsReportedOnTheMainQueueAndEndsOnboarding) {
    const std::vector<std::pair<TrackingAuthorizationStatus, std::string>> answers{
        {TrackingAuthorizationStatus::authorized, "Allowed"},
        {TrackingAuthorizationStatus::denied, "Not Allowed"},
        {TrackingAuthorizationStatus::restricted, "Not Allowed"},
        {TrackingAuthorizationStatus::notDetermined, "Not Allowed"},
    };
    for (const auto& [status, action] : answers) {
        // Resetting the events, the flag and the requests gives each status a fresh screen and
        // clean records.
        world.analytics->events.clear();
        world.settings->isOnboard = false;
        tracking->requests.clear();
        auto consent = ui::make<ConsentScene>(world.world);
        consent->loadViewIfNeeded();
        consent->requestTrackingIfNeeded();
        ASSERT_EQ(tracking->requests.size(), 1u);

        // Calling the stored completion directly stands for an answer that arrives off the main
        // queue. Its effects wait for runUntilIdle.
        tracking->requests.front()(status);
        EXPECT_TRUE(events().empty()) << "not before the main queue runs";
        EXPECT_FALSE(world.settings->isOnboard.value());
        host.runUntilIdle();
        EXPECT_EQ(events(), std::vector<std::string>{"Tracking Permision Action=" + action + " (unique)"});
        EXPECT_TRUE(world.settings->isOnboard.value());
    }
}

// The stored completion keeps the screen alive after the last outside reference goes. Once that
// completion is dropped and its main-queue work has run, the screen is freed.
TEST_F(ConsentSceneTest, TheAnswerIsHandledAfterTheScreenIsGone) {
    std::weak_ptr<ConsentScene> weak;
    {
        auto consent = ui::make<ConsentScene>(world.world);
        weak = consent;
        consent->loadViewIfNeeded();
        consent->requestTrackingIfNeeded();
    }
    EXPECT_FALSE(weak.expired()) << "the pending answer keeps it";
    tracking->requests.front()(TrackingAuthorizationStatus::authorized);
    // Dropping the stored completion releases its hold on the screen, so only the queued
    // main-queue work still refers to it.
    tracking->requests.clear();
    host.runUntilIdle();
    EXPECT_EQ(events(), std::vector<std::string>{"Tracking Permision Action=Allowed (unique)"});
    EXPECT_TRUE(world.settings->isOnboard.value());
    EXPECT_TRUE(weak.expired());
}

TEST_F(ConsentSceneTest, OnAnOlderSystemOnboardingEndsAtOnceWithoutAQuestionOrAnEvent) {
    // 14.4 is below 14.5, the first version that asks. The screen ends onboarding itself, with no
    // request and no event.
    version_.replace(foundation::OperatingSystemVersion{14, 4, 0});
    host.show(screen);
    becomeActive();
    EXPECT_TRUE(tracking->requests.empty());
    EXPECT_TRUE(screen->requestedPermissions());
    EXPECT_TRUE(world.settings->isOnboard.value());
    EXPECT_TRUE(events().empty());

    // 14.5 itself asks.
    version_.replace(foundation::OperatingSystemVersion{14, 5, 0});
    // A new screen, because the first one has already marked its permissions as requested.
    auto consent = ui::make<ConsentScene>(world.world);
    consent->loadViewIfNeeded();
    consent->requestTrackingIfNeeded();
    EXPECT_EQ(tracking->requests.size(), 1u);
}

}  // namespace
}  // namespace vistrel
