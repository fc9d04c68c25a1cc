/*
 * Checks the instruction values a vision test shows. Each case yields its text. Equality holds
 * only between close cases for the same eye. Accessors tell the cases apart. The test distance is
 * a single 30 cm measurement.
 */
#include <gtest/gtest.h>

#include "scenes/vision/exam/instruction/TestDistance.h"
#include "scenes/vision/exam/instruction/VisionTestInstruction.h"

namespace vistrel {
namespace {

TEST(VisionTestInstruction, Texts) {
    const struct {
        VisionTestInstruction instruction;
        const char* text;
    } cases[] = {
        {VisionTestInstruction::close(Eye::left), "Cover your left eye"},
        {VisionTestInstruction::close(Eye::right), "Cover your right eye"},
        {VisionTestInstruction::close(std::nullopt), "Keep both eyes open"},
        {VisionTestInstruction::keepAwayCM(), "Keep your phone 30 cm away from your eyes"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.instruction.text(), c.text);
}

TEST(VisionTestInstruction, CasesCompareByTheirEye) {
    EXPECT_EQ(VisionTestInstruction::close(Eye::left), VisionTestInstruction::close(Eye::left));
    EXPECT_NE(VisionTestInstruction::close(Eye::left), VisionTestInstruction::close(Eye::right));
    EXPECT_NE(VisionTestInstruction::close(std::nullopt), VisionTestInstruction::keepAwayCM());
    EXPECT_TRUE(VisionTestInstruction::keepAwayCM().isKeepAwayCM());
    EXPECT_EQ(VisionTestInstruction::close(Eye::right).asClose()->eye, Eye::right);
}

TEST(TestDistance, ThirtyCentimetresMadeOnce) {
    // The expected value is 300 mm while the next check wants centimetres, so measurements compare
    // equal by length even when their units differ.
    EXPECT_EQ(testDistance(),
              (foundation::Measurement<foundation::UnitLength>{300, foundation::UnitLength::millimeters()}));
    EXPECT_EQ(testDistance().unit, foundation::UnitLength::centimeters());
    // Taking the address twice shows testDistance() returns a reference to one stored object
    // rather than a new measurement per call.
    EXPECT_EQ(&testDistance(), &testDistance());
}

}  // namespace
}  // namespace vistrel
