/*
 * Tests how an acuity result grades each eye from the highest level it passed, how acuity is
 * clamped for text and grading, and how letter sizes follow from acuity, viewing distance and
 * screen density. The `LetterSizeTest` fixture replaces the assertion handler so that failed
 * assertions are collected as messages. It also holds a replacement for the screen density lookup
 * that its tests can set. Both replacements last as long as the fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ScreenDensity.h"
#include "core/VisualAcuityTestQuestion.h"
#include "core/VisualAcuityTestResult.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"

using namespace vistrel;

TEST(VisualAcuityTestResultTest, GradesAndTextsFollowTheHighestLevelPassed) {
    struct Row {
        std::optional<double> passed;
        const char* acuityText;
        const char* valueText;
        VisionLoss loss;
    };
    const auto& levels = VisualAcuityTestQuestion::acuityLevels();
    // An eye without an entry reads like level 0.1. Only 0.8 grades medium, and 0.9 and above
    // grade none. Level 1.5 shows "1.5" while its value text stops at 100%.
    const std::vector<Row> table{
        {std::nullopt, "0.1", "10%", VisionLoss::severe}, {levels[0], "0.1", "10%", VisionLoss::severe},
        {levels[1], "0.2", "20%", VisionLoss::severe},    {levels[2], "0.3", "30%", VisionLoss::severe},
        {levels[3], "0.4", "40%", VisionLoss::severe},    {levels[4], "0.5", "50%", VisionLoss::severe},
        {levels[5], "0.6", "60%", VisionLoss::severe},    {levels[6], "0.7", "70%", VisionLoss::severe},
        {levels[7], "0.8", "80%", VisionLoss::medium},    {levels[8], "0.9", "90%", VisionLoss::none},
        {levels[9], "1.0", "100%", VisionLoss::none},     {levels[10], "1.5", "100%", VisionLoss::none},
    };
    for (const auto& [passed, acuityText, valueText, loss] : table) {
        VisualAcuityTestResult result;
        if (passed) result.acuities[Eye::right] = *passed;
        SCOPED_TRACE(acuityText);
        EXPECT_EQ(result.acuityText(Eye::right), acuityText);
        EXPECT_EQ(result.valueText(Eye::right), valueText);
        EXPECT_EQ(result.loss(Eye::right), loss);
        // The left eye is never given an entry, so it grades severe in every row.
        EXPECT_EQ(result.loss(Eye::left), VisionLoss::severe);  // no entry
    }
}

// 0.0 is raised to 0.1 for both text and normalised value. 3.0 shows as "2.0" but normalises to
// 1.0, so text and grading clamp differently.
TEST(VisualAcuityTestResultTest, ClampsTheAcuityBeforeGrading) {
    VisualAcuityTestResult result{{{Eye::left, 0.0}, {Eye::right, 3.0}}};
    EXPECT_EQ(result.acuityText(Eye::left), "0.1");
    EXPECT_EQ(result.normalizedAcuity(Eye::left), 0.1);
    EXPECT_EQ(result.acuityText(Eye::right), "2.0");
    EXPECT_EQ(result.normalizedAcuity(Eye::right), 1.0);
}

class LetterSizeTest : public ::testing::Test {
protected:
    std::vector<std::string> failures;
    const Length thirtyCentimetres{30, foundation::UnitLength::centimeters()};
    foundation::ScopedReplacement<ScreenDensity::Lookup> density{ScreenDensity::lookupSlot()};

private:
    // Collects each assertion message in `failures` instead of stopping, so a test can count
    // messages after its calls.
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& failure) { failures.push_back(failure.message); }};
};

TEST_F(LetterSizeTest, OpticalSizeAtThirtyCentimetres) {
    struct Row {
        double acuity;
        double millimetres;
    };
    // Size falls as acuity rises: 0.1 gives ten times the size for 1.0 (4.29626 against 0.42963),
    // and 1.5 gives two thirds of it.
    for (auto [acuity, millimetres] : {Row{1.0, 0.42963}, Row{0.1, 4.29626}, Row{1.5, 0.28642}}) {
        auto size = VisualAcuityTestQuestion::opticalSize(acuity, thirtyCentimetres);
        EXPECT_EQ(size.unit, foundation::UnitLength::millimeters());
        EXPECT_NEAR(size.value, millimetres, 0.000005) << acuity;
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(LetterSizeTest, TheStandardChartDistanceGivesTheStandardLetter) {
    auto size = VisualAcuityTestQuestion::opticalSize(1.0, VisualAcuityTestQuestion::standardDistance());
    EXPECT_DOUBLE_EQ(size.value, 8.73);
    // Halving the acuity at 609.6 cm doubles the 8.73 mm of the standard distance, which is 17.46.
    auto twentyFeet =
        VisualAcuityTestQuestion::opticalSize(0.5, Length{609.6, foundation::UnitLength::centimeters()});
    EXPECT_NEAR(twentyFeet.value, 17.46, 1e-9);
}

TEST_F(LetterSizeTest, ANonPositiveAcuityOrDistanceAssertsAndGivesTheStandardSize) {
    for (auto [acuity, distance] : {std::pair{0.0, thirtyCentimetres}, std::pair{-1.0, thirtyCentimetres},
                                    std::pair{1.0, Length{0, foundation::UnitLength::centimeters()}},
                                    std::pair{1.0, Length{-30, foundation::UnitLength::centimeters()}}}) {
        // A bad acuity or distance does not throw: it reports an assertion and returns the 8.73 mm
        // standard size.
        auto size = VisualAcuityTestQuestion::opticalSize(acuity, distance);
        EXPECT_EQ(size, (Length{8.73, foundation::UnitLength::millimeters()}));
    }
    // One message per call, so four calls give four identical messages.
    EXPECT_EQ(failures, std::vector<std::string>(4, "optical size should vary from 0.1 to 1.0"));
}

TEST_F(LetterSizeTest, PointSizeUsesTheScreensPixelDensityAndScale) {
    // 0.42963 mm is 0.016914 inches; times 460 ppi that is 7.7806 pixels, and divided by scale 3
    // it is 2.5935 points.
    density.replace([] { return ScreenDensity{460, 3}; });
    EXPECT_NEAR(VisualAcuityTestQuestion::pointSize(1.0, thirtyCentimetres), 2.5935, 0.00005);
    // With the default, the same 0.016914 inches times 96 gives 1.62378.
    density.replace(nullptr);
    // The default until the window reports its screen: 96 ppi at scale 1.
    EXPECT_NEAR(VisualAcuityTestQuestion::pointSize(1.0, thirtyCentimetres), 1.62378, 0.00001);
}
