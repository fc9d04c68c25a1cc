/*
 * Tests that start the application through Launch over a temporary folder and check what each
 * start shows and which outside SDK calls it makes. Each test builds one or more Launch objects
 * over the same folder and the fixture's shared SdkEventLog, whose file sdk-events.jsonl sdkCalls
 * reads. A second Launch over that folder sees what the first one stored, such as the onboarding
 * flag and the tracking answer. The tests move the headless host forward with advance or
 * runUntilIdle before they look at the scene, the prompt or the recorded events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Launch.h"
#include "core/Tweaks.h"
#include "foundation/ProcessInfo.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Environment.h"
#include "fundrel/ErrorTracker.h"
#include "fundrel_ui/AlertController.h"
#include "main/AppDelegate.h"
#include "main/AppScene.h"
#include "main/TweakWindow.h"
#include "scenes/consent/ConsentScene.h"
#include "scenes/home/HomeScene.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/startup/StartupSdks.h"
#include "services/tracking/StoredTrackingAuthorization.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/ScreenGeometry.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Responder.h"
#include "world/TrackingPrompt.h"

namespace vistrel {
namespace {

// Each test gets its own TemporaryFolder. The folder is declared before log, so it exists when the
// log is built on a file inside it; swapping the two members would build the log on a folder not
// yet made.
class LaunchTest : public ::testing::Test {
protected:
    // The SDK calls logged since the last look, as "Service.operation" with the argument that
    // matters here.
    std::vector<std::string> sdkCalls() {
        std::ifstream in(folder / "sdk-events.jsonl");
        std::vector<std::string> calls;
        // index counts every line read. Lines below seen_ were returned by an earlier call and are
        // skipped. For example, if a first call reads 3 lines, a later call after 2 more lines are
        // written returns just those 2.
        std::size_t index = 0;
        for (std::string line; std::getline(in, line); ++index) {
            if (index < seen_) continue;
            auto entry = nlohmann::json::parse(line);
            std::string call =
                entry["service"].get<std::string>() + "." + entry["operation"].get<std::string>();
            // Only an "enabled" argument is kept, as " on" or " off". An entry for
            // setAdvertiserTrackingEnabled with enabled false becomes
            // "FacebookCore.setAdvertiserTrackingEnabled off"; other arguments are dropped.
            if (entry["arguments"].contains("enabled"))
                call += entry["arguments"]["enabled"].get<bool>() ? " on" : " off";
            calls.push_back(call);
        }
        // Each line is returned once across calls. A test that wants to ignore earlier calls calls
        // sdkCalls and throws the result away.
        seen_ = index;
        return calls;
    }
    static bool has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    testsupport::TemporaryFolder folder;
    std::shared_ptr<services::SdkEventLog> log =
        std::make_shared<services::SdkEventLog>(folder / "sdk-events.jsonl");

private:
    // The number of log lines already returned by sdkCalls.
    std::size_t seen_ = 0;
};

TEST_F(LaunchTest, AFreshInstallationAsksOnceAndAllowingTracksAtOnceAndAtTheNextStart) {
    // A weak pointer, so the test can later check that the consent screen was released without
    // keeping it alive itself.
    std::weak_ptr<ConsentScene> consent;
    {
        Launch first(folder.path(), log);
        // The blank root is gone before the first frame: the consent screen is the root.
        auto scene = first.appScene();
        ASSERT_NE(scene, nullptr);
        consent = std::dynamic_pointer_cast<ConsentScene>(scene->rootViewController());
        ASSERT_FALSE(consent.expired());
        EXPECT_EQ(scene->children().size(), 1u);
        EXPECT_NE(std::dynamic_pointer_cast<TweakWindow>(first.delegate->window()), nullptr);
        EXPECT_EQ(first.delegate->window()->bounds(), (ui::Rect{0, 0, 390, 844}));
        EXPECT_TRUE(first.delegate->window()->isKeyWindow());
        EXPECT_TRUE(first.delegate->window()->isVisible());
        EXPECT_EQ(ui::Application::shared().queriedURLSchemes(), AppDelegate::info().queriedURLSchemes);

        // This first call returns everything logged since the launch began.
        auto started = sdkCalls();
        EXPECT_TRUE(has(started, "FacebookCore.setAdvertiserTrackingEnabled off"));
        EXPECT_TRUE(has(started, "FacebookCore.applicationDidFinishLaunching"));
        EXPECT_FALSE(has(started, "Tenjin.connect")) << "attribution waits for onboarding";

        // The question, over the consent screen.
        first.host.advance(1);
        auto prompt = first.prompt();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->title(), TrackingPrompt::title("Vistrel"));
        EXPECT_EQ(prompt->message(), TrackingPrompt::usageDescription);
        EXPECT_TRUE(testsupport::matchesReference(first.host, "app", "consent-prompt"));
        // Becoming active again while it is up asks nothing more.
        ui::Application::shared().resignActive();
        ui::Application::shared().becomeActive();
        first.host.runUntilIdle();
        // The very same prompt object is still presented, so becoming active did not put up a
        // second question.
        EXPECT_EQ(first.appScene()->presentedViewController(), prompt);

        first.answer(TrackingPrompt::allow);
        EXPECT_EQ(first.events(), std::vector<std::string>{"Tracking Permision Action=Allowed"});
        // Compared as a whole vector, so the order of the four calls matters as well as their
        // presence.
        EXPECT_EQ(sdkCalls(),
                  (std::vector<std::string>{"FacebookCore.setAdvertiserTrackingEnabled on", "Tenjin.optIn",
                                            "Tenjin.registerAppForAdNetworkAttribution", "Tenjin.connect"}));
        EXPECT_TRUE(first.world.settings->isOnboard.value());
        EXPECT_NE(std::dynamic_pointer_cast<HomeScene>(first.appScene()->rootViewController()), nullptr);
        EXPECT_EQ(first.appScene()->children().size(), 1u);
        EXPECT_EQ(first.appScene()->presentedViewController(), nullptr);
        EXPECT_TRUE(consent.expired()) << "the consent screen is released";

        // The application becomes active again: nothing is asked.
        ui::Application::shared().resignActive();
        ui::Application::shared().becomeActive();
        first.host.advance(1);
        EXPECT_EQ(first.appScene()->presentedViewController(), nullptr);
        EXPECT_EQ(first.events().size(), 1u);
    }
    {
        // Same folder and log as the first launch. Since seen_ already covers the first launch's
        // lines, sdkCalls below returns only this start's calls.
        Launch second(folder.path(), log);
        auto scene = second.appScene();
        EXPECT_NE(std::dynamic_pointer_cast<HomeScene>(scene->rootViewController()), nullptr);
        ASSERT_EQ(scene->children().size(), 1u);
        EXPECT_EQ(scene->children().front(), scene->rootViewController());
        second.host.advance(1);
        EXPECT_EQ(second.appScene()->presentedViewController(), nullptr);
        EXPECT_TRUE(second.events().empty());
        auto started = sdkCalls();
        EXPECT_TRUE(has(started, "FacebookCore.setAdvertiserTrackingEnabled on"));
        EXPECT_TRUE(has(started, "Tenjin.optIn"));
        EXPECT_TRUE(has(started, "Tenjin.connect"));
        EXPECT_FALSE(has(started, "FacebookCore.setAdvertiserTrackingEnabled off"));
    }
}

TEST_F(LaunchTest, AskingNotToTrackReportsNotAllowedAndNeverTracks) {
    {
        Launch first(folder.path(), log);
        first.host.advance(1);
        // Discards the startup calls so the next check sees only what the answer causes.
        sdkCalls();
        first.answer(TrackingPrompt::askNotToTrack);
        EXPECT_EQ(first.events(), std::vector<std::string>{"Tracking Permision Action=Not Allowed"});
        EXPECT_EQ(sdkCalls(),
                  (std::vector<std::string>{"FacebookCore.setAdvertiserTrackingEnabled off", "Tenjin.optOut",
                                            "Tenjin.registerAppForAdNetworkAttribution", "Tenjin.connect"}));
        EXPECT_NE(std::dynamic_pointer_cast<HomeScene>(first.appScene()->rootViewController()), nullptr);
    }
    // Built after the first Launch's block has ended, so the first launch is destroyed before this
    // one reads the stored answer.
    Launch second(folder.path(), log);
    auto started = sdkCalls();
    EXPECT_FALSE(has(started, "FacebookCore.setAdvertiserTrackingEnabled on"));
    EXPECT_FALSE(has(started, "Tenjin.optIn"));
    EXPECT_TRUE(has(started, "Tenjin.optOut"));
}

TEST_F(LaunchTest, BecomingActiveResetsTheBadgeEveryTime) {
    Launch launch(folder.path(), log);
    // Both a nonzero badge and one already at 0 must end at 0 after becoming active.
    for (int badge : {5, 0}) {
        ui::Application::shared().resignActive();
        ui::Application::shared().setApplicationIconBadgeNumber(badge);
        ui::Application::shared().becomeActive();
        EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 0) << badge;
    }
}

// Stands where a motion would go after the window, were the window to pass it on.
class MotionRecorder final : public ui::Responder {
public:
    // Ends the responder chain, so anything that reaches it is counted here and goes no further.
    ui::Responder* nextResponder() const override { return nullptr; }
    void motionEnded(ui::EventSubtype) override { ++motions; }
    int motions = 0;
};

// The launch window's kind, with a responder after it to see what it lets through.
class ChainedTweakWindow final : public TweakWindow {
public:
    using TweakWindow::TweakWindow;
    // Puts the recorder right after the window, so a motion the window passes on lands in
    // next->motions.
    ui::Responder* nextResponder() const override { return next.get(); }
    std::shared_ptr<MotionRecorder> next = std::make_shared<MotionRecorder>();
};

// The shake must change neither the root nor the presented controller, and must leave the tweak
// store disabled and answerIdle at 0.5.
TEST_F(LaunchTest, TheShakeShowsNothingAndChangesNoTweak) {
    Launch launch(folder.path(), log);
    launch.host.advance(1);
    launch.answer(TrackingPrompt::allow);
    auto window = std::dynamic_pointer_cast<TweakWindow>(launch.delegate->window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(&window->store(), &Tweaks::store());
    EXPECT_EQ(window->gestureType(), TweakWindow::GestureType::shake);
    auto home = launch.appScene()->rootViewController();
    launch.host.shake();
    launch.host.advance(1);
    EXPECT_EQ(launch.appScene()->rootViewController(), home);
    EXPECT_EQ(launch.appScene()->presentedViewController(), nullptr);
    EXPECT_FALSE(Tweaks::store().isEnabled());
    EXPECT_EQ(Tweaks::value(Tweaks::answerIdle()), 0.5);

    // The window takes its gesture: the shake goes no further than the window.
    auto chained = std::make_shared<ChainedTweakWindow>(ui::Rect{0, 0, 390, 844}, Tweaks::store(),
                                                        TweakWindow::GestureType::shake);
    // Sent straight to a window built here, not the launch's window, to see whether the window's
    // own handling passes the shake on.
    chained->motionEnded(ui::EventSubtype::motionShake);
    EXPECT_EQ(chained->next->motions, 0) << "the shake was passed on";
}

TEST_F(LaunchTest, OnAnOlderSystemTheLaunchGoesStraightOnToHomeWithoutAQuestion) {
    // Optional, so the Launch can be built while the older system version is in place and still
    // outlive the replacement's scope.
    std::optional<Launch> running;
    {
        foundation::ScopedReplacement older(foundation::ProcessInfo::operatingSystemVersionSlot(),
                                            foundation::OperatingSystemVersion{14, 0, 0});
        // Built while the operating system version reads 14.0.0. The replacement ends with the
        // block, so the version only applies during construction.
        running.emplace(folder.path(), log);
    }
    auto& launch = *running;
    EXPECT_NE(std::dynamic_pointer_cast<HomeScene>(launch.appScene()->rootViewController()), nullptr);
    EXPECT_EQ(launch.appScene()->presentedViewController(), nullptr);
    EXPECT_TRUE(launch.events().empty());
    auto started = sdkCalls();
    EXPECT_TRUE(has(started, "Tenjin.optOut")) << "no answer: no tracking";
}

}  // namespace
}  // namespace vistrel
