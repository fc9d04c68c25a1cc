/*
 * Checks the colour maths against known values. It covers CIEDE2000 against published rows of test
 * data in both argument orders, the sRGB transfer curve, Lab white and hex parsing. It also checks
 * that both dichromacy simulations keep neutrals and blue unchanged and make red and green look
 * alike.
 */
#include <gtest/gtest.h>

#include "assetgen/Color.h"
#include "assetgen/CvdSimulation.h"

namespace assetgen {
namespace {

// One published case: two Lab colours and the difference expected between them.
struct DeltaECase {
    Lab x;
    Lab y;
    double expected;
};

// Rows of Sharma, Wu and Dalal's published test data, chosen to cross the hue-angle branches.
class DeltaE2000Test : public ::testing::TestWithParam<DeltaECase> {};

TEST_P(DeltaE2000Test, MatchesPublishedValue) {
    const auto& c = GetParam();
    EXPECT_NEAR(deltaE2000(c.x, c.y), c.expected, 1e-4);
    // Swapping the arguments must give the same value, so the formula is checked for symmetry.
    EXPECT_NEAR(deltaE2000(c.y, c.x), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Sharma, DeltaE2000Test,
    ::testing::Values(DeltaECase{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                      DeltaECase{{50, -1, 2}, {50, 0, 0}, 2.3669},
                      DeltaECase{{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
                      DeltaECase{{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                      DeltaECase{{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                      DeltaECase{{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
                      DeltaECase{{2.0776, 0.0795, -1.135}, {0.9033, -0.0636, -0.5514}, 0.9082}));

TEST(ColorTest, SrgbRoundTripsThroughLinearLight) {
    // Converting to linear light and back must return the same value to within 1e-12 across the
    // range.
    for (double v = 0; v <= 1.0; v += 0.05) EXPECT_NEAR(linearToSrgb(srgbToLinear(v)), v, 1e-12);
    // A mid-grey of 0.5 in sRGB is about 0.214 in linear light, which checks the curve itself and
    // not only the round trip.
    EXPECT_NEAR(srgbToLinear(0.5), 0.21404, 1e-5);
}

TEST(ColorTest, WhiteIsLightness100AndNeutral) {
    // Linear white must map to L of 100 with a and b near zero.
    const Lab white = toLab({1, 1, 1});
    EXPECT_NEAR(white.l, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 0.01);
    EXPECT_NEAR(white.b, 0, 0.01);
}

TEST(ColorTest, HexParsesAndRejectsMalformed) {
    const Srgb c = srgbFromHex("#2D3142");
    // Each channel is its hex byte divided by 255, so 0x2D gives about 0.176.
    EXPECT_NEAR(c.r, 0x2D / 255.0, 1e-12);
    EXPECT_NEAR(c.b, 0x42 / 255.0, 1e-12);
    // A missing '#' and a non-hex digit ('G') must both throw.
    EXPECT_THROW(srgbFromHex("2D3142"), std::invalid_argument);
    EXPECT_THROW(srgbFromHex("#2D31G2"), std::invalid_argument);
}

class CvdSimulationTest : public ::testing::TestWithParam<Dichromacy> {};

TEST_P(CvdSimulationTest, KeepsWhiteBlueAndGreysUnchanged) {
    const CvdSimulation simulate(GetParam());
    for (const LinearRgb c :
         {LinearRgb{1, 1, 1}, LinearRgb{0, 0, 1}, LinearRgb{0.3, 0.3, 0.3}, LinearRgb{0, 0, 0}}) {
        // White, blue, a grey and black must all pass through the simulation unchanged to within
        // 1e-9.
        const LinearRgb s = simulate(c);
        EXPECT_NEAR(s.r, c.r, 1e-9);
        EXPECT_NEAR(s.g, c.g, 1e-9);
        EXPECT_NEAR(s.b, c.b, 1e-9);
    }
}

TEST_P(CvdSimulationTest, MakesRedAndGreenOfEqualLightnessLookAlike) {
    const CvdSimulation simulate(GetParam());
    // A pair that only differs for the red-green channel: large for normal vision, small for both.
    const LinearRgb orange = toLinear(srgbFromHex("#F1B36A"));
    // These are the two hex colours of the "apricot on leaf" palette.
    const LinearRgb green = toLinear(srgbFromHex("#A5CB6E"));
    // The pair must differ by more than 25 for normal vision and by less than 4 once simulated.
    EXPECT_GT(deltaE2000(toLab(orange), toLab(green)), 25);
    EXPECT_LT(deltaE2000(toLab(simulate(orange)), toLab(simulate(green))), 4);
}

TEST_P(CvdSimulationTest, CollapsesRedAndGreenPrimariesOntoOneHue) {
    const CvdSimulation simulate(GetParam());
    // A dichromat's red and green channels become the same mixture of the two.
    for (const auto& row : {simulate.matrix()[0], simulate.matrix()[1]})
        EXPECT_NEAR(row[0] + row[1], 1, 1e-6);
    // Rows 0 and 1 have the same first entry and both sum to 1, so they are the same row and the
    // red and green outputs always match.
    EXPECT_NEAR(simulate.matrix()[0][0], simulate.matrix()[1][0], 1e-6);
}

INSTANTIATE_TEST_SUITE_P(BothDichromacies, CvdSimulationTest,
                         ::testing::Values(Dichromacy::protanopia, Dichromacy::deuteranopia));

}  // namespace
}  // namespace assetgen
