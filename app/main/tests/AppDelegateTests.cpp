/*
 * Tests the application delegate against a fake world placed in the process's shared slot and a
 * Facebook core that counts and records its calls. Each ScopedReplacement restores its slot when
 * the fixture ends. One test checks that under tests the launch sets nothing up but becoming
 * active still clears the badge and, in a child process, makes an un-started world. Another checks
 * that an opened URL returns exactly the Facebook core's answer, and the last pins the declared
 * name, schemes and identifier.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Environment.h"
#include "main/AppDelegate.h"
#include "services/startup/StartupSdks.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryFolder.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/HeadlessHost.h"
#include "world/AppWorld.h"

namespace vistrel {
namespace {

// The Facebook core as the delegate reaches it: answers open-URL calls as told and keeps them.
class AnsweringFacebookCore final : public services::FacebookCore {
public:
    // Counts tracking switches whatever the value; the launch under tests must leave it at 0.
    void setAdvertiserTrackingEnabled(bool) override { ++switches; }
    bool applicationDidFinishLaunching(const std::map<std::string, std::string>&) override {
        ++launches;
        return true;
    }
    bool openUrl(const std::string& url, const std::optional<std::string>& sourceApplication,
                 const std::any&) override {
        // Each call is kept as "url from source", with "-" when no source application came, so a
        // check sees both the URL and the source passed through.
        opened.push_back(url + " from " + sourceApplication.value_or("-"));
        // Every open-URL call answers this; the test flips it to show the delegate returns the
        // answer unchanged.
        return takes;
    }
    bool takes = false;
    int switches = 0;
    int launches = 0;
    std::vector<std::string> opened;
};

class AppDelegateTest : public ::testing::Test {
protected:
    testsupport::FakeWorld world;
    // The process's world, as the launch reads it.
    foundation::ScopedReplacement<std::shared_ptr<AppWorld>> sharedWorld_{AppWorld::slot(), world.world};
    ui::HeadlessHost host;
    std::shared_ptr<AnsweringFacebookCore> facebook = std::make_shared<AnsweringFacebookCore>();
    std::shared_ptr<AppDelegate> delegate = std::make_shared<AppDelegate>();
    // The start-up SDKs carry only this Facebook core; the other three are null.
    foundation::ScopedReplacement<std::optional<services::StartupSdks>> startupSdks_{
        services::StartupSdks::slot(), services::StartupSdks{nullptr, facebook, nullptr, nullptr}};
};

TEST_F(AppDelegateTest,
       UnderTestsTheLaunchSetsNothingUpAndMakesNoWindowButBecomingActiveStillResetsTheBadge) {
    // Sets the tests flag for this test alone, so didFinishLaunching returns at its first check.
    foundation::ScopedReplacement underTests(fundrel::Environment::isTestsSlot(), true);
    // A non-zero badge beforehand shows that the 0 read later comes from didBecomeActive.
    ui::Application::shared().setApplicationIconBadgeNumber(7);
    EXPECT_TRUE(delegate->didFinishLaunching(ui::Application::shared(), {}));
    EXPECT_EQ(delegate->window(), nullptr);
    EXPECT_EQ(ui::Application::shared().keyWindow(), nullptr);
    // The fake's analytics stays disabled unless the world's setup runs.
    EXPECT_FALSE(world.analytics->isEnabled()) << "the world's start-up did not run";
    EXPECT_FALSE(world.world->thirdParty->isStarted());
    EXPECT_EQ(facebook->switches, 0);
    EXPECT_EQ(facebook->launches, 0);

    delegate->didBecomeActive(ui::Application::shared());
    EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 0);

    // From a process without a world: the launch makes none, becoming active makes it without
    // starting it up. The live world it makes lives for the process, so it is made in a process of
    // its own, over a data folder of the test's.
    testsupport::TemporaryFolder data;
    // The block runs in a child process. Codes 1, 2 and 3 each stand for one failed step, with its
    // message on stderr, and only 0 passes.
    EXPECT_EXIT(
        {
            testsupport::ScopedEnvironment dataHome("XDG_DATA_HOME", data.path().string());
            foundation::ScopedReplacement<std::shared_ptr<AppWorld>> noWorld(AppWorld::slot(), nullptr);
            auto fresh = std::make_shared<AppDelegate>();
            fresh->didFinishLaunching(ui::Application::shared(), {});
            if (AppWorld::slot().current()) {
                std::fputs("the launch made a world\n", stderr);
                std::exit(1);
            }
            fresh->didBecomeActive(ui::Application::shared());
            auto made = AppWorld::slot().current();
            if (!made) {
                std::fputs("becoming active made no world\n", stderr);
                std::exit(2);
            }
            if (made->analytics->isEnabled() || made->thirdParty->isStarted()) {
                std::fputs("becoming active started the world up\n", stderr);
                std::exit(3);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(AppDelegateTest, AnOpenedUrlGetsExactlyTheAnswerOfTheOutsideSdks) {
    ui::Application::shared().setDelegate(delegate);
    // Both answers, true then false, must come back as given, so the delegate adds no answer of
    // its own.
    for (bool takes : {true, false}) {
        facebook->takes = takes;
        EXPECT_EQ(ui::Application::shared().handleOpenURL("vistrel://home",
                                                          {{"source-application", "org.example"}}),
                  takes);
    }
    // One recorded call per answer, each with the source-application option arriving as the
    // source.
    EXPECT_EQ(facebook->opened, (std::vector<std::string>{"vistrel://home from org.example",
                                                          "vistrel://home from org.example"}));
}

TEST_F(AppDelegateTest, DeclaresItsNameAndScheme) {
    auto info = AppDelegate::info();
    EXPECT_EQ(info.name, "Vistrel");
    EXPECT_EQ(info.urlSchemes, std::vector<std::string>{"vistrel"});
    // The queried schemes are the ones PromotedApp declares.
    EXPECT_EQ(info.queriedURLSchemes, std::vector<std::string>{"instagram"});
    EXPECT_EQ(info.identifier, "io.vistrel.Vistrel");
}

}  // namespace
}  // namespace vistrel
