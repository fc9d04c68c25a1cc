// The vibration switch of the settings screen reaches the other screens: a test answered after
// it was turned off gives no haptic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/settings/SettingsScene.h"
#include "scenes/settings/view/SettingsSwitchCellControl.h"
#include "vision/exam/base/FakeTestScreen.h"
#include "vision/exam/base/TestScreenFixture.h"

namespace vistrel {
namespace {

// Uses the test-screen fixture so the settings scene and a fake test screen share one world and
// one host.
class VibrationSwitchTest : public testsupport::TestScreenFixture {};

TEST_F(VibrationSwitchTest, TurnedOffOnTheSettingsScreenTestAnswersGiveNoHaptic) {
    auto settings = ui::make<SettingsScene>(world.world);
    host.show(settings);
    host.runUntilIdle();
    const auto& rows = settings->cellsStackView()->arrangedSubviews();
    // The first row is the vibration row. One tap on its switch turns the preference off.
    auto vibration = std::dynamic_pointer_cast<SettingsSwitchCellControl>(rows.front());
    ASSERT_TRUE(vibration);
    host.tap(*vibration->switcher());
    ASSERT_FALSE(world.settings->vibrationOn.value());

    // A fake run with two items, both answered "A".
    auto run = std::make_shared<testsupport::FakeRun>(std::vector<std::string>{"A", "B"}, true);
    auto screen = ui::make<testsupport::FakeTestScreen>(world.world, run);
    start(screen);
    leaveInstructions();
    // Drops the feedback recorded so far, so only the answers' feedback is checked.
    world.clear();
    answer(*screen, "A");
    answer(*screen, "A");
    EXPECT_EQ(run->given, (std::vector<std::string>{"A", "A"}));
    // The answers give no haptic once vibration is off, yet their sounds still play.
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_FALSE(world.sounds().empty()) << "the cards still click";
}

}  // namespace
}  // namespace vistrel
