#include <gtest/gtest.h>

#include <memory>

#include "core/ScreenDensity.h"
#include "core/VisionTestQuestion.h"
#include "foundation/ScopedReplacement.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "testsupport/FakeWorld.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

// The launch installs the live look-ups (installLiveServices()); a screen never does it itself, so
// what a test put in the slots is what the screens use.
class LiveServicesTest : public ::testing::Test {
protected:
    foundation::ScopedReplacement<ScreenDensity::Lookup> density_{ScreenDensity::lookupSlot(), nullptr};
    foundation::ScopedReplacement<VisionTestQuestion::AnswerWordsLookup> answerWords_{
        VisionTestQuestion::answerWordsSlot(), nullptr};
    testsupport::FakeWorld world;
};

TEST_F(LiveServicesTest, MakingTheScreensInstallsNoLookUp) {
    ui::make<VisualAcuityTestViewController>(world.world);
    ui::make<VisionTestQuestionsViewController>(world.world, VisionTest::astigmatism);
    EXPECT_FALSE(ScreenDensity::lookupSlot().current());
    EXPECT_FALSE(VisionTestQuestion::answerWordsSlot().current());
}

TEST_F(LiveServicesTest, AnInstalledLookupStays) {
    answerWords_.replace([] { return VisionTestQuestion::AnswerWords{"ja", "nein"}; });
    ui::make<VisionTestQuestionsViewController>(world.world, VisionTest::astigmatism);
    auto installed = VisionTestQuestion::answerWordsSlot().current();
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed().yes, "ja");
}

}  // namespace
}  // namespace vistrel
