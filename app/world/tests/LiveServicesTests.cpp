/*
 * Tests installLiveServices. It fills global slots so that screen density reads the current
 * screen, question tables use the localized yes and no words, the tracking prompt is the
 * application's own, and the running target reports the app's name, identifier and URL scheme. The
 * fixture clears each slot before every test and restores it afterwards.
 */
#include "world/LiveServices.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ScreenDensity.h"
#include "core/VisionTestQuestion.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/Target.h"
#include "resources/LocalizedStrings.h"
#include "services/tracking/StoredTrackingAuthorization.h"
#include "ui/hosts/Screen.h"

namespace vistrel {
namespace {

// Every slot installLiveServices() fills comes back as it was after each test.
class LiveServicesTest : public ::testing::Test {
protected:
    // Clearing the slot gives each test the uninstalled state, where density falls back to 96
    // pixels per inch.
    foundation::ScopedReplacement<ScreenDensity::Lookup> density_{ScreenDensity::lookupSlot(), nullptr};
    foundation::ScopedReplacement<VisionTestQuestion::AnswerWordsLookup> answerWords_{
        VisionTestQuestion::answerWordsSlot(), nullptr};
    foundation::ScopedReplacement<services::StoredTrackingAuthorization::Prompt> prompt_{
        services::StoredTrackingAuthorization::promptSlot(), nullptr};
    foundation::ScopedReplacement<std::optional<fundrel_ui::Target>> target_{fundrel_ui::Target::slot(),
                                                                             std::nullopt};
};

TEST_F(LiveServicesTest, LetterSizesFollowTheScreenTheWindowsShowOn) {
    EXPECT_EQ(ScreenDensity::current().pixelsPerInch, 96);  // nothing installed yet
    installLiveServices();

    // The installed lookup reads the screen slot. A 326 ppi screen at scale 2 is reported exactly
    // as given.
    foundation::ScopedReplacement screen(ui::Screen::slot(),
                                         std::make_shared<ui::Screen>(ui::Size{390, 844}, 2, 326));
    EXPECT_EQ(ScreenDensity::current().pixelsPerInch, 326);
    EXPECT_EQ(ScreenDensity::current().scale, 2);
    // Read at each call: a host that sets up another screen is seen at once.
    screen.replace(std::make_shared<ui::Screen>(ui::Size{390, 844}, 3, 460));
    EXPECT_EQ(ScreenDensity::current().pixelsPerInch, 460);
    EXPECT_EQ(ScreenDensity::current().scale, 3);
}

TEST_F(LiveServicesTest, TheQuestionTablesTakeTheirWordsFromTheStringsTable) {
    installLiveServices();
    auto installed = VisionTestQuestion::answerWordsSlot().current();
    ASSERT_TRUE(installed);
    // The installed lookup returns the same words as the strings table, checked for both yes and
    // no.
    EXPECT_EQ(installed().yes, LocalizedStrings::yes());
    EXPECT_EQ(installed().no, LocalizedStrings::no());
}

TEST_F(LiveServicesTest, TheTrackingQuestionIsPutByTheApplicationsOwnPrompt) {
    installLiveServices();
    // Only checks that a prompt was installed, not what it shows.
    EXPECT_TRUE(services::StoredTrackingAuthorization::promptSlot().current());
}

TEST_F(LiveServicesTest, TheRunningTargetIsVistrelWithItsOwnScheme) {
    // Before the launch's install the name is the executable's and no scheme is Vistrel's own.
    EXPECT_TRUE(fundrel_ui::Target::current().urlSchemes.empty());
    installLiveServices();
    auto target = fundrel_ui::Target::current();
    // After install the target name is Vistrel and its only URL scheme is "vistrel".
    EXPECT_EQ(target.name, "Vistrel");
    EXPECT_EQ(target.identifier, "io.vistrel.Vistrel");
    EXPECT_EQ(target.urlSchemes, std::vector<std::string>{"vistrel"});
}

}  // namespace
}  // namespace vistrel
