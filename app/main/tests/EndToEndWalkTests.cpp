/*
 * Walks through a whole first use of the application and then a second start over the same
 * folders, using Launch. It then compares the analytics events the application logged, and the SDK
 * calls written to the event log, with lists built here. The fixture's helpers find screens at the
 * top of the presentation stack, tap through the host and advance its clock until no transition
 * runs. takeTest and useEverySettingsRow build on these for one card's test and one pass through
 * settings. Store review, the URL opener, the scheme lookup and the pasteboard are replaced for
 * the fixture's life, and launch() puts a fresh RecordedAnalytics into each world before the
 * application starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Launch.h"
#include "analytics/Analytics.h"
#include "analytics_drains/FacebookAnalyticsDrain.h"
#include "analytics_drains/FirebaseAnalyticsDrain.h"
#include "analytics_drains/TenjinAnalyticsDrain.h"
#include "core/Tweaks.h"
#include "core/VisionTest.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/StoreURL.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "resources/LinkSettings.h"
#include "scenes/hearing/HearingScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/home/HomeTabBarItemView.h"
#include "scenes/home/HomeTabBarView.h"
#include "scenes/settings/SettingsScene.h"
#include "scenes/settings/view/SettingsSwitchCellControl.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "scenes/vision/exam/base/VisionTestViewController.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "scenes/vision/list/VisionTestCollectionViewCell.h"
#include "scenes/vision/list/VisionTestListViewController.h"
#include "scenes/vision/list/VisionTestTitle.h"
#include "service_screens/documents/DocumentViewController.h"
#include "service_screens/sharing/ShareSheetViewController.h"
#include "services/storereview/LoggingStoreReview.h"
#include "services/storereview/StoreReview.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/RecordingPasteboard.h"
#include "testsupport/RecordingURLOpener.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/Pasteboard.h"
#include "ui/hosts/URLOpener.h"
#include "ui/hosts/URLSchemeHandlers.h"
#include "world/TrackingPrompt.h"
#include "world/YandexMetricaAnalyticsDrain.h"

namespace vistrel {
namespace {

// The application's analytics pipeline with the live drains (each SDK call goes to the test's SDK
// event log), keeping what the application logged, in order, whether or not it passed the switch
// and the one-shot gate.
class RecordedAnalytics final : public analytics::Analytics {
public:
    // The drains are built with the arguments given here and passed to the base in this order; the
    // test reads only what reaches the SDK log.
    explicit RecordedAnalytics(std::shared_ptr<foundation::UserDefaults> storage)
        : Analytics(std::move(storage),
                    {std::make_shared<analytics::FirebaseAnalyticsDrain>(),
                     std::make_shared<analytics::FacebookAnalyticsDrain>(false),
                     std::make_shared<analytics::TenjinAnalyticsDrain>(
                         analytics::TenjinAnalyticsDrain::PurchasesTrackingMode::transaction, 1),
                     std::make_shared<YandexMetricaAnalyticsDrain>()}) {}

    using Analytics::log;
    // Only plain events are kept, as the name then " key=value" for each parameter in the params'
    // own order; a plain "Test Started" with Test=acuity becomes "Test Started Test=acuity".
    void log(const analytics::AnalyticsEvent& event) override {
        if (auto plain = event.asPlain()) {
            std::string line = plain->name;
            for (const auto& [key, value] : plain->params) line += " " + key + "=" + value;
            events.push_back(line);
        }
        // Recording comes before the base call, so an event the base holds back is still in
        // events.
        Analytics::log(event);
    }

    std::vector<std::string> events;
};

// A person's whole first use of the application, from a fresh installation through every screen to
// quitting, then the next start over the same folders. Everything outside the program is the
// test's: the folders, the SDK event log, the store, the browser, the clipboard, the desktop's URL
// handlers (none).
class EndToEndWalk : public ::testing::Test {
protected:
    // Runs frames until no presentation or dismissal is under way.
    static void settle(Launch& launch) {
        // Pending work runs first, so a transition that has just started is seen.
        launch.host.runUntilIdle();
        // At most 600 frames of 1/60 s, ten seconds of host time, so a transition that never ends
        // cannot hang the walk.
        for (int frame = 0; frame < 600 && launch.host.window()->isTransitioning(); ++frame)
            launch.host.advance(1.0 / 60);
        // Handles work queued by the last frame, such as a completion after a dismissal.
        launch.host.runUntilIdle();
    }
    static std::shared_ptr<HomeScene> home(const Launch& launch) {
        // Null until the scene has swapped its blank root for home.
        return std::dynamic_pointer_cast<HomeScene>(launch.appScene()->rootViewController());
    }
    static std::shared_ptr<ui::ViewController> top(const Launch& launch) {
        // The last controller presented over the app scene, or the scene itself when nothing is
        // presented, which the walk's checks against appScene() rely on.
        return fundrel_ui::topPresentedViewController(*launch.appScene());
    }
    template <class T>
    static std::shared_ptr<T> topAs(const Launch& launch) {
        return std::dynamic_pointer_cast<T>(top(launch));
    }

    static void selectTab(Launch& launch, std::size_t index) {
        // The walk uses index 1 for hearing and 2 for settings, which the expected events log as
        // Tab=profile.
        auto bar = std::dynamic_pointer_cast<HomeTabBarView>(home(launch)->tabsController()->tabBarView());
        ASSERT_TRUE(bar);
        auto item = std::dynamic_pointer_cast<HomeTabBarItemView>(bar->items().at(index));
        ASSERT_TRUE(item);
        launch.host.tap(*item);
        launch.host.advance(1);  // the cursor's spring
        settle(launch);
    }

    // Only visible cells are searched, so a card scrolled out of the grid counts as missing.
    static std::shared_ptr<VisionTestCollectionViewCell> card(const Launch& launch, VisionTest test) {
        const auto& grid = home(launch)->visionScene()->testListViewController()->collectionView();
        for (const auto& cell : grid->visibleCells())
            if (auto card = std::dynamic_pointer_cast<VisionTestCollectionViewCell>(cell);
                card && card->title() == title(test))
                return card;
        // The failure is non-fatal and the search returns null.
        ADD_FAILURE() << "no card for " << rawValue(test);
        return nullptr;
    }
    // The tests whose cards carry the check mark.
    static std::set<VisionTest> marked(const Launch& launch) {
        std::set<VisionTest> out;
        for (VisionTest test : allVisionTests())
            if (auto cell = card(launch, test); cell && cell->accessoryView()->image()) out.insert(test);
        return out;
    }

    // Leaves an instruction popup on top through its button, page by page.
    static void leaveInstructions(Launch& launch) {
        // Up to five pages are tapped through; a popup still on top after that fails the test.
        for (int page = 0; page < 5; ++page) {
            auto popup = topAs<VisionTestInstructionPopup>(launch);
            // With no popup on top there is nothing to leave; this also ends the loop once the
            // last page is gone.
            if (!popup) return;
            launch.host.tap(*popup->nextButton());
            launch.host.advance(0.5);
            settle(launch);
        }
        ADD_FAILURE() << "the instruction popup does not go away";
    }

    // The card of the right answer ("" is the Nothing card), tapped, and the answer delay waited out.
    static void answerRight(Launch& launch, const VisionTestViewController& screen) {
        // An engine with no right answer gives "", which picks the Nothing button when the bar
        // offers one; an option whose value matches is found later in the loop and wins.
        auto value = screen.engine().rightAnswer().value_or("");
        const auto& bar = *screen.answerBar();
        std::shared_ptr<ui::View> button;
        if (value.empty() && bar.hasNothingOption()) button = bar.nothingButton();
        for (const auto& view : bar.optionsStackView()->arrangedSubviews())
            if (auto option = std::dynamic_pointer_cast<VisionTestOptionButton>(view);
                option && option->value() == value)
                button = option;
        ASSERT_TRUE(button) << "no card \"" << value << "\"";
        launch.host.tap(*button);
        // The clock moves by the answer idle time the tweak store gives, so the next item is up
        // before the next answer.
        launch.host.advance(Tweaks::value(Tweaks::answerIdle()));
        settle(launch);
    }

    // From the card on the grid through its description and both eyes (one go for the colour
    // plates) to the result, then Done back to the grid.
    void takeTest(Launch& launch, VisionTest test) {
        std::string name(rawValue(test));
        SCOPED_TRACE(name);
        launch.host.tap(*card(launch, test)->artworkView());
        settle(launch);
        auto about = topAs<VisionTestAboutViewController>(launch);
        ASSERT_TRUE(about);
        EXPECT_EQ(about->test(), test);
        launch.host.tap(*about->startButton());
        settle(launch);
        auto screen = topAs<VisionTestViewController>(launch);
        // When the test screen is not the top controller seen from the scene, it is taken from the
        // about screen's presented controller.
        if (!screen)
            screen = std::dynamic_pointer_cast<VisionTestViewController>(about->presentedViewController());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->engine().test(), test);

        std::set<Eye> eyes;
        leaveInstructions(launch);
        // 200 items bound the loop, so an engine that never finishes fails the next check instead
        // of looping.
        for (int item = 0; item < 200 && !screen->engine().isFinished(); ++item) {
            // An item with no eye adds nothing, so the colour plates, run as one go, leave the set
            // empty.
            if (auto eye = screen->engine().eye()) eyes.insert(*eye);
            answerRight(launch, *screen);
            leaveInstructions(launch);
        }
        ASSERT_TRUE(screen->engine().isFinished());
        EXPECT_EQ(eyes.size(), test == VisionTest::colorBlindness ? 0u : 2u);

        auto result = topAs<VisionTestResultViewController>(launch);
        ASSERT_TRUE(result);
        // The result screen must match the stored reference image named after the test.
        EXPECT_TRUE(testsupport::matchesReference(launch.host, "app", "walk-result-" + name));
        launch.host.tap(*result->doneButton());
        settle(launch);
        EXPECT_EQ(top(launch), launch.appScene()) << "Done closes the description, the test and the result";
        // Done must also leave this test's card marked.
        EXPECT_TRUE(marked(launch).count(test));
    }

    // Every row of the settings screen, top to bottom: the switch flipped, each action row tapped
    // and what it opened closed again.
    void useEverySettingsRow(Launch& launch) {
        auto settings =
            std::dynamic_pointer_cast<SettingsScene>(home(launch)->tabsController()->tabs()[2].controller);
        ASSERT_TRUE(settings);
        const auto& rows = settings->cellsStackView()->arrangedSubviews();
        const auto& models = settings->cellModels();
        // Rows and models are matched by index, and each row's kind comes from its model.
        ASSERT_EQ(rows.size(), 6u);
        ASSERT_EQ(models.size(), 6u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(rawValue(models[i]->cell)));
            switch (models[i]->cell) {
                case SettingsCell::vibration: {
                    auto row = std::dynamic_pointer_cast<SettingsSwitchCellControl>(rows[i]);
                    ASSERT_TRUE(row);
                    // Vibration starts on in a fresh installation; one tap stores it off, which
                    // the second start checks.
                    ASSERT_TRUE(row->switcher()->isOn());
                    launch.host.tap(*row->switcher());
                    EXPECT_FALSE(launch.world.settings->vibrationOn.value());
                    break;
                }
                // Both rows open a URL through the recording opener and present nothing.
                case SettingsCell::instagram:
                case SettingsCell::rateUs:
                    launch.host.tap(*rows[i]);
                    settle(launch);
                    EXPECT_EQ(top(launch), launch.appScene()) << "it leaves for the browser";
                    break;
                case SettingsCell::shareApp: {
                    launch.host.tap(*rows[i]);
                    settle(launch);
                    auto sheet = topAs<services::ShareSheetViewController>(launch);
                    ASSERT_TRUE(sheet);
                    launch.host.tap(*sheet->copyButton());
                    settle(launch);
                    // The copy button puts exactly the sheet's shared text on the recording
                    // pasteboard, once.
                    EXPECT_EQ(pasteboard->copied, std::vector<std::string>{sheet->sharedText()});
                    break;
                }
                case SettingsCell::privacy:
                case SettingsCell::eula: {
                    launch.host.tap(*rows[i]);
                    settle(launch);
                    auto page = topAs<services::DocumentViewController>(launch);
                    ASSERT_TRUE(page);
                    launch.host.tap(*page->doneButton());
                    settle(launch);
                    break;
                }
            }
            // After every row the app scene is on top again, so the next row can be tapped.
            EXPECT_EQ(top(launch), launch.appScene());
        }
        const auto links = LinkSettings::shared();
        // The opener gets the instagram page because the scheme lookup refuses every scheme, and
        // "" stands in the list when storeRateURL gives no URL.
        EXPECT_EQ(opener->opened,
                  (std::vector<std::string>{links->instagramWebPage(),
                                            fundrel_ui::storeRateURL(links->appStoreId()).value_or("")}))
            << "the instagram page (no application for its scheme here) and the store's rating page";
    }

    // Starts the application over the test's folders with the analytics pipeline in its world.
    std::unique_ptr<Launch> launch() {
        // Each call makes a new Launch over the same folder and log, so a second start reads what
        // the first left; the hook runs before the application starts, so it starts with this
        // analytics.
        return std::make_unique<Launch>(folder.path(), log, [this](testsupport::FakeWorld& world) {
            analytics = std::make_shared<RecordedAnalytics>(world.defaults());
            auto& services = *world.world;
            services.analytics = analytics;
            // The outside SDKs start the analytics they are built with.
            services.thirdParty =
                ThirdParty::make(ThirdPartyKeys{}, {services.remoteSettings, analytics, services.settings});
        });
    }

    // Every call in the SDK event log, as "Service.operation" with the argument that tells calls apart.
    std::vector<std::string> sdkLog() const {
        // One JSON object per line; a line that is not valid JSON makes parse throw and fails the
        // test.
        std::ifstream in(folder / "sdk-events.jsonl");
        std::vector<std::string> calls;
        for (std::string line; std::getline(in, line);) {
            auto entry = nlohmann::json::parse(line);
            std::string call =
                entry["service"].get<std::string>() + "." + entry["operation"].get<std::string>();
            const auto& arguments = entry["arguments"];
            // An "enabled" argument is shown as on or off and a string "name" appended, so a call
            // with enabled false reads "FacebookCore.setAdvertiserTrackingEnabled off".
            if (arguments.contains("enabled")) call += arguments["enabled"].get<bool>() ? " on" : " off";
            if (arguments.contains("name") && arguments["name"].is_string())
                call += " " + arguments["name"].get<std::string>();
            calls.push_back(call);
        }
        return calls;
    }

    testsupport::TemporaryFolder folder;
    // Written by both launches and read back whole by sdkLog.
    std::shared_ptr<services::SdkEventLog> log =
        std::make_shared<services::SdkEventLog>(folder / "sdk-events.jsonl");
    std::shared_ptr<testsupport::RecordingURLOpener> opener =
        std::make_shared<testsupport::RecordingURLOpener>();
    std::shared_ptr<testsupport::RecordingPasteboard> pasteboard =
        std::make_shared<testsupport::RecordingPasteboard>();
    std::shared_ptr<RecordedAnalytics> analytics;

private:
    // Review requests are written to the same SDK log as the other calls.
    foundation::ScopedReplacement<std::shared_ptr<services::StoreReview>> review_{
        services::StoreReview::slot(), std::make_shared<services::LoggingStoreReview>(log)};
    foundation::ScopedReplacement<std::shared_ptr<ui::URLOpener>> opener_{
        ui::Application::shared().urlOpenerSlot(), opener};
    // No scheme has a handler, so every link goes to the recording opener.
    foundation::ScopedReplacement<ui::URLSchemeHandlers::Lookup> handlers_{
        ui::URLSchemeHandlers::lookupSlot(), [](const std::string&) { return false; }};
    foundation::ScopedReplacement<std::shared_ptr<ui::Pasteboard>> pasteboard_{ui::Pasteboard::slot(),
                                                                               pasteboard};
};

TEST_F(EndToEndWalk, AFreshInstallationThroughEveryScreenThenTheNextStart) {
    std::vector<std::string> firstEvents;
    {
        auto launched = launch();
        Launch& first = *launched;
        // One second of host time lets the tracking prompt come up before it is checked.
        first.host.advance(1);
        ASSERT_TRUE(first.prompt());
        first.answer(TrackingPrompt::allow);
        ASSERT_TRUE(home(first));
        settle(first);
        // A fresh installation has no card marked.
        EXPECT_TRUE(marked(first).empty());

        std::set<VisionTest> done;
        for (VisionTest test : allVisionTests()) {
            takeTest(first, test);
            done.insert(test);
            // Each finished test adds exactly its own mark and no other.
            EXPECT_EQ(marked(first), done);
        }
        EXPECT_TRUE(testsupport::matchesReference(first.host, "app", "walk-grid-all-done"));

        selectTab(first, 1);
        EXPECT_NE(
            std::dynamic_pointer_cast<HearingScene>(home(first)->tabsController()->selectedTab()->controller),
            nullptr);
        EXPECT_TRUE(testsupport::matchesReference(first.host, "app", "walk-hearing"));
        selectTab(first, 2);
        useEverySettingsRow(first);
        EXPECT_TRUE(testsupport::matchesReference(first.host, "app", "walk-settings"));
        // Copied inside the scope, since the second launch points analytics at a new recorder.
        firstEvents = analytics->events;
    }
    {
        auto launched = launch();
        Launch& second = *launched;
        second.host.advance(1);
        // The onboard flag stored by the first start takes the second straight to home.
        ASSERT_TRUE(home(second)) << "straight to home";
        // No tracking prompt on the second start; the stored answer is used.
        EXPECT_EQ(second.appScene()->presentedViewController(), nullptr);
        settle(second);
        // Every mark survives the restart, read from the shared preferences file.
        EXPECT_EQ(marked(second), std::set<VisionTest>(allVisionTests().begin(), allVisionTests().end()));
        EXPECT_FALSE(second.world.settings->vibrationOn.value()) << "vibration as left";
        EXPECT_TRUE(testsupport::matchesReference(second.host, "app", "walk-second-start"));
        // A start alone logs no event through this recorder.
        EXPECT_TRUE(analytics->events.empty());
    }

    // What the application logged, in order, and nothing else.
    std::vector<std::string> expected{"Tracking Permision Action=Allowed"};
    for (VisionTest test : allVisionTests()) {
        std::string name(rawValue(test));
        expected.push_back("Test About Opened Test=" + name);
        expected.push_back("Test Started Test=" + name);
        // Loss=none, since every answer given was the right one.
        expected.push_back("Test Finished Loss=none Test=" + name);
    }
    expected.push_back("Home Tab Selected Tab=hearing");
    expected.push_back("Home Tab Selected Tab=profile");
    // Vibration is a switch and logs no press; the other five rows follow in screen order.
    for (const char* row : {"instagram", "shareApp", "rateUs", "privacy", "eula"})
        expected.push_back(std::string("Settings Cell Pressed Value=") + row);
    EXPECT_EQ(firstEvents, expected);

    // What reached the outside SDKs, in order, and nothing else: the start-up, the answer, each
    // event through the three analytics SDKs, a review request after each test; then the second
    // start, tracking as answered.
    auto sent = [](std::vector<std::string>& calls, const std::string& event) {
        // Firebase gets the name with spaces as underscores ("Test Started" as "Test_Started"),
        // while AppEvents and YandexMetrica get it as logged; the parameters are not part of the
        // line.
        std::string underscored = event;
        for (char& c : underscored)
            if (c == ' ') c = '_';
        calls.push_back("FirebaseAnalytics.logEvent " + underscored);
        calls.push_back("AppEvents.logEvent " + event);
        calls.push_back("YandexMetrica.reportEvent " + event);
    };
    // On the first start tracking is off until the prompt is answered, with the Facebook launch
    // call in between.
    std::vector<std::string> calls{
        "Firebase.configure", "Tenjin.sharedInstance", "FacebookCore.setAdvertiserTrackingEnabled off",
        "FacebookCore.applicationDidFinishLaunching", "FacebookCore.setAdvertiserTrackingEnabled on"};
    sent(calls, "Tracking Permision");
    calls.insert(calls.end(),
                 {"Tenjin.optIn", "Tenjin.registerAppForAdNetworkAttribution", "Tenjin.connect"});
    for (std::size_t test = 0; test < allVisionTests().size(); ++test) {
        for (const char* event : {"Test About Opened", "Test Started", "Test Finished"}) sent(calls, event);
        // One review request after each finished test, after its three events.
        calls.push_back("StoreKit.requestReview");
    }
    for (int tab = 0; tab < 2; ++tab) sent(calls, "Home Tab Selected");
    for (int row = 0; row < 5; ++row) sent(calls, "Settings Cell Pressed");
    // On the second start tracking is switched on from the stored answer before Tenjin connects,
    // and the Facebook launch call comes last.
    calls.insert(calls.end(), {"Firebase.configure", "Tenjin.sharedInstance",
                               "FacebookCore.setAdvertiserTrackingEnabled on", "Tenjin.optIn",
                               "Tenjin.registerAppForAdNetworkAttribution", "Tenjin.connect",
                               "FacebookCore.applicationDidFinishLaunching"});
    // The log must hold exactly these calls in this order, across both starts.
    EXPECT_EQ(sdkLog(), calls);
}

}  // namespace
}  // namespace vistrel
