/*
 * Tests how AppWorld is put together and started. Each test builds its own world over a temporary
 * store, with fake SDKs and services that all write into one shared call log. The tests then check
 * that log for the order of start-up calls, how the tracking permission drives the ad switches,
 * when attribution starts, how events and opened URLs are routed, and how haptic and sound
 * feedback is given. Setup must run with the tests flag off, because under tests it does nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "foundation/NotificationCenter.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Environment.h"
#include "fundrel/ErrorTracker.h"
#include "haptics/HapticBackend.h"
#include "reactive/Just.h"
#include "services/analytics/AnalyticsSdks.h"
#include "services/startup/StartupSdks.h"
#include "services/tracking/StoredTrackingAuthorization.h"
#include "testsupport/CallLog.h"
#include "testsupport/FixedTrackingAuthorization.h"
#include "testsupport/RecordingFacebookCore.h"
#include "testsupport/RecordingFirebaseApp.h"
#include "testsupport/RecordingTenjin.h"
#include "testsupport/RecordingYandexMetrica.h"
#include "testsupport/TemporaryFolder.h"
#include "world/AppWorld.h"
#include "world/YandexMetricaAnalyticsDrain.h"

namespace vistrel {
namespace {

using services::TrackingAuthorizationStatus;
using CallLog = std::shared_ptr<testsupport::CallLog>;

constexpr const char* kTenjinKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
constexpr const char* kMetricaKey = "0f1e2d3c-4b5a-6978-8a9b-acbdcedf0123";

// Writes each haptic signal into the test's call log, beside the other recorders.
class LoggingHapticBackend final : public haptics::HapticBackend {
public:
    // Shares the fixture's log, so haptic lines are interleaved in true order with the SDK and
    // service lines.
    explicit LoggingHapticBackend(CallLog log) : log_(std::move(log)) {}
    void perform(const haptics::HapticSignal& signal) override {
        log_->add("haptic " + signal.description());
    }

private:
    CallLog log_;
};

// Keeps the error events that reach analytics, with what the drains of the world are given.
class ErrorDrain final : public analytics::AnalyticsDrain {
public:
    // Plain events are dropped here. Only error events are kept, which lets a test see errors that
    // the Metrica drain ignores.
    void log(const analytics::AnalyticsEvent& event) override {
        if (const auto* failure = event.asError())
            errors.push_back(failure->error.domain + " " + std::to_string(failure->error.code) + " " +
                             failure->error.description);
    }
    // For example, the error {"io.vistrel", 3, "broken"} is stored as "io.vistrel 3 broken".
    std::vector<std::string> errors;  // "domain code description"
};

// A world of the test's own: a temporary store, recording SDKs and services, all writing into one
// call log. Nothing of it is installed as the application's world: its services reach each other
// only through what they were built with.
class AppWorldTest : public ::testing::Test {
protected:
    // Tracking defaults to authorized. Tests that need another status call useTracking again
    // before makeWorld or setup.
    void SetUp() override { useTracking(TrackingAuthorizationStatus::authorized); }

    void useTracking(TrackingAuthorizationStatus status) {
        // Each call installs new Firebase and Metrica recorders and a fixed status, but keeps the
        // same facebook_ and log_. Earlier assertions on those stay valid.
        startupSdks_.replace(
            services::StartupSdks{std::make_shared<testsupport::RecordingFirebaseApp>(log_), facebook_,
                                  std::make_shared<testsupport::RecordingYandexMetrica>(log_),
                                  std::make_shared<testsupport::FixedTrackingAuthorization>(status)});
    }

    // The default keys let Metrica activate. Tests pass their own keys to check what an empty or
    // invalid key does.
    std::shared_ptr<AppWorld> makeWorld(ThirdPartyKeys keys = {kTenjinKey, kMetricaKey}) {
        auto log = log_;
        auto analytics = std::make_shared<analytics::Analytics>(
            defaults_, std::vector<std::shared_ptr<analytics::AnalyticsDrain>>{
                           std::make_shared<YandexMetricaAnalyticsDrain>(), errors_});
        // The closure holds analytics weakly so it does not keep analytics alive. It logs whether
        // analytics was on when remote settings were set up, and start-up expects "off".
        std::weak_ptr<analytics::Analytics> weakAnalytics = analytics;
        AppRemoteSettingsClient remote{
            [] { return RemoteSettings{}; },
            [log, weakAnalytics] {
                log->add(std::string("remoteSettings.setup, analytics ") +
                         (weakAnalytics.lock()->isEnabled() ? "on" : "off"));
            },
            [] { return reactive::Just(RemoteSettings{}); },
        };
        Sounds sounds{
            [log] { log->add("sounds.setup"); },
            [log](float level) { log->add("sounds.setPlayingVolume " + std::to_string(level)); },
            [log](const Sound& sound) { log->add("sounds.play " + sound.path); },
            [log](const Sound& sound) { log->add("sounds.stop " + sound.path); },
        };
        NetworkMonitor network{
            [log] { log->add("network.setup"); },
            [] { return ReachabilityStatus::reachable; },
            [] { return reactive::Just(ReachabilityStatus::reachable); },
        };
        auto settings = settings_;
        // The vibration preference is read when each haptic plays, not when the world is built, so
        // later changes to settings_ take effect.
        auto haptics = std::make_shared<Haptics>([settings] { return settings->vibrationOn.value(); });
        // ThirdParty gets the same remote, analytics and settings instances that the world gets.
        // Tests compare these by pointer.
        auto thirdParty = ThirdParty::make(std::move(keys), {remote, analytics, settings});
        return std::make_shared<AppWorld>(Clock::live(), settings, haptics, sounds, remote, analytics,
                                          thirdParty, network);
    }

    // The start-up of a running application, not of a test.
    void runSetup(AppWorld& world) {
        // setup checks the tests flag and skips all work while it is true. The replacement holds
        // only for this call, so the flag is restored afterwards.
        foundation::ScopedReplacement notTests(fundrel::Environment::isTestsSlot(), false);
        world.setup();
    }

    // take() empties the log, so each check sees only the calls made since the previous take.
    std::vector<std::string> calls() { return log_->take(); }

    // Members are built in declaration order: the folder before the defaults file inside it, and
    // the defaults before settings. The slot replacements are destroyed first and restore the
    // global slots.
    testsupport::TemporaryFolder folder_;
    std::shared_ptr<foundation::UserDefaults> defaults_ =
        std::make_shared<foundation::UserDefaults>(folder_.path() / "user-defaults.json");
    std::shared_ptr<Settings> settings_ = std::make_shared<Settings>(defaults_);
    CallLog log_ = std::make_shared<testsupport::CallLog>();
    std::shared_ptr<ErrorDrain> errors_ = std::make_shared<ErrorDrain>();
    std::shared_ptr<testsupport::RecordingTenjin> tenjin_ =
        std::make_shared<testsupport::RecordingTenjin>(log_);
    std::shared_ptr<testsupport::RecordingFacebookCore> facebook_ =
        std::make_shared<testsupport::RecordingFacebookCore>(log_);

    foundation::ScopedReplacement<std::shared_ptr<haptics::HapticBackend>> haptics_{
        haptics::HapticBackend::slot(), std::make_shared<LoggingHapticBackend>(log_)};
    foundation::ScopedReplacement<std::optional<services::AnalyticsSdks>> analyticsSdks_{
        services::AnalyticsSdks::slot(), services::AnalyticsSdks{nullptr, nullptr, nullptr, tenjin_}};
    // SetUp fills this slot through useTracking, so each test starts with a full set of startup
    // SDKs.
    foundation::ScopedReplacement<std::optional<services::StartupSdks>> startupSdks_{
        services::StartupSdks::slot()};
    // Start-up installs the error tracker; none before each test, and none left after it.
    foundation::ScopedReplacement<std::shared_ptr<fundrel::ErrorTracker>> errorTracker_{
        fundrel::ErrorTracker::slot(), nullptr};
};

// An onboarded user with tracking allowed gets the whole sequence in one setup: configure, remote
// settings, the ad switch, activation, then opt-in, register and connect for attribution, and
// finally sounds and network.
TEST_F(AppWorldTest, StartUpRunsInItsOrderForAnOnboardedUserWhoAllowedTracking) {
    settings_->isOnboard = true;
    auto world = makeWorld();
    runSetup(*world);

    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "FirebaseApp.configure()",
                           "Tenjin.sharedInstance(ABCDEFGHIJKLMNOPQRSTUVWXYZ012345)",
                           "remoteSettings.setup, analytics off",
                           "FacebookCore.setAdvertiserTrackingEnabled(true)",
                           "YandexMetrica.activate(0f1e2d3c-4b5a-6978-8a9b-acbdcedf0123)",
                           "Tenjin.optIn()",
                           "Tenjin.registerAppForAdNetworkAttribution()",
                           "Tenjin.connect()",
                           "sounds.setup",
                           "network.setup",
                       }));
    EXPECT_TRUE(world->analytics->isEnabled());
    EXPECT_TRUE(world->thirdParty->isStarted());
    // Setup installs the error tracker. The fixture resets the tracker to null before each test
    // and afterwards.
    EXPECT_NE(fundrel::errorTracker(), nullptr);
}

TEST_F(AppWorldTest, WithoutTrackingPermissionNothingTracksButTheOrderHolds) {
    // All three statuses that are not authorized must lead to the same outcome as a denial: the ad
    // switch off and Tenjin opted out, with the order of calls unchanged.
    for (auto status : {TrackingAuthorizationStatus::denied, TrackingAuthorizationStatus::notDetermined,
                        TrackingAuthorizationStatus::restricted}) {
        useTracking(status);
        settings_->isOnboard = true;
        // A fresh world is built for each status. The log is emptied by the previous calls(), so
        // each iteration is checked on its own.
        auto world = makeWorld();
        runSetup(*world);

        EXPECT_EQ(calls(), (std::vector<std::string>{
                               "FirebaseApp.configure()",
                               "Tenjin.sharedInstance(ABCDEFGHIJKLMNOPQRSTUVWXYZ012345)",
                               "remoteSettings.setup, analytics off",
                               "FacebookCore.setAdvertiserTrackingEnabled(false)",
                               "YandexMetrica.activate(0f1e2d3c-4b5a-6978-8a9b-acbdcedf0123)",
                               "Tenjin.optOut()",
                               "Tenjin.registerAppForAdNetworkAttribution()",
                               "Tenjin.connect()",
                               "sounds.setup",
                               "network.setup",
                           }))
            << static_cast<int>(status);
    }
}

TEST_F(AppWorldTest, TheErrorTrackerIsInstalledBeforeTheSdksStart) {
    auto world = makeWorld();
    bool trackerAtConfigure = false;
    class Probe final : public services::FirebaseApp {
    public:
        explicit Probe(bool& seen) : seen_(seen) {}
        // The probe runs when Firebase is configured, which is the first start-up call. A tracker
        // seen here proves the tracker was installed before any SDK started.
        void configure() override { seen_ = fundrel::errorTracker() != nullptr; }

    private:
        bool& seen_;
    };
    // Copies the installed SDKs and swaps in only the Firebase entry, so every other recorder
    // stays the same.
    auto sdks = services::StartupSdks::current();
    sdks.firebaseApp = std::make_shared<Probe>(trackerAtConfigure);
    startupSdks_.replace(sdks);
    runSetup(*world);
    EXPECT_TRUE(trackerAtConfigure);

    // An error reported after start-up reaches analytics as an error event, which Metrica ignores.
    calls();
    // The error goes through analytics to both drains. ErrorDrain keeps it, and the Metrica drain
    // drops it because it is not a plain event, so the log stays empty.
    fundrel::errorTracker()->track(fundrel::Error{"io.vistrel", 3, {}, "broken"});
    EXPECT_EQ(errors_->errors, std::vector<std::string>{"io.vistrel 3 broken"});
    EXPECT_TRUE(calls().empty());
}

TEST_F(AppWorldTest, TheServicesAreBuiltOneByOneEachFromThoseBuiltBeforeIt) {
    auto services = makeWorld();
    std::vector<std::string> built;
    // Each factory ignores its arguments, records its name and returns the matching service from a
    // world that was already built. The order of built then shows the order of construction.
    auto recording = [&built](std::string name, auto value) {
        return [&built, name, value](const auto&...) {
            built.push_back(name);
            return value;
        };
    };
    std::vector<std::shared_ptr<Settings>> settingsGiven;
    std::optional<ThirdParty::Services> thirdPartyGiven;
    auto factories = AppWorld::Factories{
        recording("clock", services->clock),
        recording("settings", services->settings),
        recording("haptics", services->haptics),
        recording("sounds", services->sounds),
        recording("remoteSettings", services->remoteSettings),
        recording("analytics", services->analytics),
        recording("thirdParty", services->thirdParty),
        recording("network", services->network),
    };
    auto haptics = factories.haptics;
    // The wrappers record what settings haptics and sounds receive, then pass on to the recording
    // factory.
    factories.haptics = [&](const std::shared_ptr<Settings>& settings) {
        settingsGiven.push_back(settings);
        return haptics(settings);
    };
    auto sounds = factories.sounds;
    factories.sounds = [&](const std::shared_ptr<Settings>& settings) {
        settingsGiven.push_back(settings);
        return sounds(settings);
    };
    auto thirdParty = factories.thirdParty;
    factories.thirdParty = [&](const ThirdParty::Services& given) {
        thirdPartyGiven = given;
        return thirdParty(given);
    };
    AppWorld world(factories);
    // Eight factories are each called once, in this order. Later ones can only be given services
    // built before them.
    EXPECT_EQ(built, (std::vector<std::string>{"clock", "settings", "haptics", "sounds", "remoteSettings",
                                               "analytics", "thirdParty", "network"}));
    EXPECT_EQ(world.settings, services->settings);
    EXPECT_EQ(world.analytics, services->analytics);
    // Two entries, one from haptics and one from sounds, and both are the same settings instance
    // that the world keeps.
    EXPECT_EQ(settingsGiven, (std::vector<std::shared_ptr<Settings>>{world.settings, world.settings}));
    ASSERT_TRUE(thirdPartyGiven);
    EXPECT_EQ(thirdPartyGiven->settings, world.settings);
    EXPECT_EQ(thirdPartyGiven->analytics, world.analytics);
}

// A user who has not onboarded gets no attribution at start-up. It starts on the first change of
// the onboarded flag to true.
TEST_F(AppWorldTest, ANewUserStartsAttributionOnceWhenOnboarded) {
    auto world = makeWorld();
    runSetup(*world);
    auto startUp = calls();
    EXPECT_EQ(std::count(startUp.begin(), startUp.end(), "Tenjin.connect()"), 0);
    EXPECT_FALSE(world->thirdParty->isStarted());

    // Setting false while the flag is already false makes no call.
    settings_->isOnboard = false;
    EXPECT_TRUE(calls().empty());
    settings_->isOnboard = true;
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"Tenjin.optIn()", "Tenjin.registerAppForAdNetworkAttribution()",
                                        "Tenjin.connect()"}));
    // After attribution has started once, turning the flag true again, off, and true again does
    // not repeat opt-in, register or connect.
    settings_->isOnboard = true;
    settings_->isOnboard = false;
    settings_->isOnboard = true;
    EXPECT_TRUE(calls().empty());
}

TEST_F(AppWorldTest, TrackingIsReadAgainWhenAttributionStarts) {
    // At start-up the status is not yet determined. It becomes authorized before onboarding, and
    // attribution reads the status again when it starts, so it opts in.
    useTracking(TrackingAuthorizationStatus::notDetermined);
    auto world = makeWorld();
    runSetup(*world);
    calls();
    // The consent step asks the question, then marks the user onboarded.
    useTracking(TrackingAuthorizationStatus::authorized);
    settings_->isOnboard = true;
    EXPECT_EQ(calls().front(), "Tenjin.optIn()");
}

TEST_F(AppWorldTest, TheAnswerTakesEffectTheMomentItIsGiven) {
    for (bool allowed : {true, false}) {
        std::optional<services::StoredTrackingAuthorization::Answer> prompt;
        // Each iteration uses its own defaults file, so a stored answer from the first run cannot
        // carry into the second. The prompt only captures the answer callback, so the test decides
        // when the answer arrives.
        auto tracking = std::make_shared<services::StoredTrackingAuthorization>(
            std::make_shared<foundation::UserDefaults>(folder_ / (allowed ? "allowed.json" : "refused.json")),
            [&](auto answer) { prompt = std::move(answer); });
        auto sdks = services::StartupSdks::current();
        sdks.trackingAuthorization = tracking;
        startupSdks_.replace(sdks);
        settings_->isOnboard = false;
        auto world = makeWorld();
        runSetup(*world);
        calls();

        // The consent step asks; the switch follows the answer before the step goes on.
        std::vector<std::string> atAnswer;
        // The completion takes the log at the moment the answer lands. This shows that the
        // Facebook switch has already changed before the consent step goes on.
        tracking->requestAuthorization([&](TrackingAuthorizationStatus) { atAnswer = calls(); });
        ASSERT_TRUE(prompt.has_value());
        (*prompt)(allowed);
        EXPECT_EQ(atAnswer,
                  std::vector<std::string>{std::string("FacebookCore.setAdvertiserTrackingEnabled(") +
                                           (allowed ? "true" : "false") + ")"});
        // Onboarding after the answer opts in or out according to the stored choice, then
        // registers and connects.
        settings_->isOnboard = true;
        EXPECT_EQ(calls(), (std::vector<std::string>{allowed ? "Tenjin.optIn()" : "Tenjin.optOut()",
                                                     "Tenjin.registerAppForAdNetworkAttribution()",
                                                     "Tenjin.connect()"}));
    }
}

TEST_F(AppWorldTest, AnAnswerAfterAttributionStartedChangesTheOptInAtOnce) {
    useTracking(TrackingAuthorizationStatus::denied);
    settings_->isOnboard = true;
    auto world = makeWorld();
    runSetup(*world);
    calls();

    useTracking(TrackingAuthorizationStatus::authorized);
    // The change notification alone makes the switch and the opt-in follow the new status.
    // Attribution is already running, so register and connect are not repeated.
    foundation::NotificationCenter::defaultCenter().post(
        services::trackingAuthorizationStatusDidChangeNotification);
    EXPECT_EQ(calls(), (std::vector<std::string>{"FacebookCore.setAdvertiserTrackingEnabled(true)",
                                                 "Tenjin.optIn()"}));
    EXPECT_TRUE(world->thirdParty->isStarted());
}

TEST_F(AppWorldTest, UnderTestsSetupDoesNothing) {
    settings_->isOnboard = true;
    auto world = makeWorld();
    // With the tests flag set, setup makes no call, installs no tracker, and leaves analytics and
    // attribution off.
    foundation::ScopedReplacement underTests(fundrel::Environment::isTestsSlot(), true);
    world->setup();

    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(fundrel::errorTracker(), nullptr);
    EXPECT_FALSE(world->analytics->isEnabled());
    EXPECT_FALSE(world->thirdParty->isStarted());
}

TEST_F(AppWorldTest, AMissingOrInvalidMetricaKeySkipsActivationOnly) {
    // An empty key and a malformed key both skip only Metrica activation. The rest of start-up
    // still runs.
    for (const char* key : {"", "not-a-key"}) {
        auto world = makeWorld({kTenjinKey, key});
        runSetup(*world);
        auto startUp = calls();
        EXPECT_EQ(std::count_if(
                      startUp.begin(), startUp.end(),
                      [](const std::string& call) { return call.starts_with("YandexMetrica.activate("); }),
                  0)
            << key;
        // The six calls are Firebase configure, Tenjin sharedInstance, remote settings setup, the
        // Facebook switch, sounds setup and network setup.
        EXPECT_EQ(startUp.size(), 6u) << key;  // the user is not onboarded: no attribution yet
    }
}

TEST_F(AppWorldTest, EventsFlowToMetricaOnlyAfterStartUp) {
    auto world = makeWorld();
    // Before setup, analytics is not enabled, so this event reaches no drain.
    world->analytics->log(analytics::AnalyticsEvent::plain("Launch Event"));
    EXPECT_TRUE(calls().empty());

    runSetup(*world);
    calls();
    world->analytics->log(analytics::AnalyticsEvent::plain("Home Tab Selected", {{"Tab", "vision"}}));
    world->analytics->log(analytics::AnalyticsEvent::plain("Empty"));
    // The same event is logged twice with the trailing flag set, and the expected calls show only
    // one report for the pair.
    world->analytics->log(
        analytics::AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, true));
    world->analytics->log(
        analytics::AnalyticsEvent::plain("Tracking Permision", {{"Action", "Allowed"}}, true));
    // An error event makes no Metrica call, because the Metrica drain sends only plain events.
    world->analytics->log(analytics::AnalyticsEvent::error(fundrel::Error{"io.vistrel", 1, {}, "x"}));

    EXPECT_EQ(calls(),
              (std::vector<std::string>{"YandexMetrica.reportEvent(Home Tab Selected, {Tab=vision})",
                                        "YandexMetrica.reportEvent(Empty, {})",
                                        "YandexMetrica.reportEvent(Tracking Permision, {Action=Allowed})"}));
}

// Every URL is passed to Facebook. In the expected lines, sourceApplication comes through only
// when it holds text, and the number 7 shows as none. An annotation of 42 shows as yes.
TEST_F(AppWorldTest, OpenedUrlsGoToFacebookWithTheirTextOptionsOnly) {
    auto world = makeWorld();
    using Options = ThirdParty::OpenUrlOptions;
    EXPECT_TRUE(world->thirdParty->open("vistrel://home", {}));
    world->thirdParty->open("vistrel://a",
                            Options{{ThirdParty::sourceApplicationOption, std::string("com.example")},
                                    {ThirdParty::annotationOption, 42}});
    world->thirdParty->open("vistrel://b", Options{{ThirdParty::sourceApplicationOption, 7}});
    facebook_->takesUrls = false;
    // When Facebook does not take the URL, open returns false, yet the call is still recorded.
    EXPECT_FALSE(world->thirdParty->open("vistrel://c", {}));

    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "FacebookCore.openUrl(vistrel://home, sourceApplication=none, annotation=none)",
                           "FacebookCore.openUrl(vistrel://a, sourceApplication=com.example, annotation=yes)",
                           "FacebookCore.openUrl(vistrel://b, sourceApplication=none, annotation=none)",
                           "FacebookCore.openUrl(vistrel://c, sourceApplication=none, annotation=none)",
                       }));
}

TEST_F(AppWorldTest, FeedbackGivesTheHapticFirstThenTheSound) {
    auto world = makeWorld();
    Sound click{"click.m4a", SoundType::fx, 1, false};
    // The haptic comes before the sound within one feedback call.
    world->playFeedback(HapticEvent::impact(haptics::ImpactStyle::light), click);
    EXPECT_EQ(calls(), (std::vector<std::string>{"haptic impact(light)", "sounds.play click.m4a"}));

    // With vibration off, only the sound plays, because the preference is read at each play.
    settings_->vibrationOn = false;
    world->playFeedback(HapticEvent::impact(haptics::ImpactStyle::light), click);
    EXPECT_EQ(calls(), std::vector<std::string>{"sounds.play click.m4a"});

    settings_->vibrationOn = true;
    world->playFeedback(HapticEvent::selection(), std::nullopt);
    // A selection gives two signals: the selection itself, then the prepare for the next one.
    EXPECT_EQ(calls(), (std::vector<std::string>{"haptic selection", "haptic selection prepare"}));
    world->playFeedback(std::nullopt, std::nullopt);
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace vistrel
