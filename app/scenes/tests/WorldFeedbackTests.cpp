/*
 * Checks which haptics and sounds WorldFeedback sends through a fake world, which records each as
 * a string in the order it happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/WorldFeedback.h"
#include "testsupport/FakeWorld.h"

namespace vistrel {
namespace {

TEST(WorldFeedback, APressIsALightTapThenTheClickAndOnlyTheClickWithoutVibration) {
    testsupport::FakeWorld world;
    auto feedback = WorldFeedback::make(world.world);
    feedback->press();
    EXPECT_EQ(world.feedback(), (std::vector<std::string>{"haptic impact(light)", "sound click"}));
    // Clearing the record lets the second check see only what the second press produced.
    world.clear();

    world.settings->vibrationOn = false;
    feedback->press();
    EXPECT_EQ(world.feedback(), std::vector<std::string>{"sound click"})
        << "the sound plays without vibration";
}

TEST(WorldFeedback, APopupWhooshesHighOnItsWayInAndLowOnItsWayOut) {
    testsupport::FakeWorld world;
    auto feedback = WorldFeedback::make(world.world);
    // True is the popup's way in and gives the high whoosh; false is the way out and gives the low
    // one.
    feedback->popupTransition(true);
    feedback->popupTransition(false);
    EXPECT_EQ(world.feedback(),
              (std::vector<std::string>{"sound whip_whoosh_high", "sound whip_whoosh_low"}));
}

}  // namespace
}  // namespace vistrel
