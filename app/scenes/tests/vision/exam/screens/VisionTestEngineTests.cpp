/*
 * Drives each test engine straight through its view model, with no screens. A helper gives the
 * engine its own right answer or a wrong letter. Each test checks when the left eye ends and the
 * right begins, when the test finishes, and the values and losses its grade gives for each eye.
 * The colour-blindness engine has no eye and one grade for both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ContrastVisionTestResult.h"
#include "core/VisualAcuityTestQuestion.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestEngine.h"
#include "scenes/vision/exam/screens/ContrastVisionTestEngine.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsEngine.h"
#include "scenes/vision/exam/screens/VisualAcuityTestEngine.h"

namespace vistrel {
namespace {

// Answers the item on screen right, or with a letter that is surely wrong.
void answer(VisionTestEngine& engine, bool right) {
    // An ASSERT in a void helper returns only from the helper; the calling test carries on.
    ASSERT_TRUE(engine.rightAnswer().has_value());
    engine.answer(right ? *engine.rightAnswer() : std::string("?"));
}

TEST(VisualAcuityTestEngine, EndsAfterTheRightEyeAndShowsAcuityWithItsPercentage) {
    auto viewModel = std::make_shared<VisualAcuityTestViewModel>();
    VisualAcuityTestEngine engine(viewModel);
    EXPECT_EQ(engine.test(), VisionTest::visualAcuity);
    EXPECT_EQ(engine.rightAnswer(), viewModel->currentQuestion.value()->letter);

    // Left eye: levels 0.1 to 0.5 read, then three mistakes end it.
    for (int i = 0; i < 5; ++i) answer(engine, true);
    for (int i = 0; i < 3; ++i) answer(engine, false);
    EXPECT_EQ(engine.eye(), Eye::right);
    EXPECT_FALSE(engine.isFinished()) << "the left eye's end is only the switch to the right eye";

    // Right eye: every level read (18 answers).
    for (int i = 0; i < 18; ++i) answer(engine, true);
    EXPECT_TRUE(engine.isFinished());
    // Once finished there is no right answer, which the helper would fail on.
    EXPECT_FALSE(engine.rightAnswer().has_value());

    auto grade = engine.grade();
    EXPECT_EQ(grade.leftValue, "0.5(50%)");
    EXPECT_EQ(grade.rightValue, "1.5(100%)");
    EXPECT_EQ(grade.leftLoss, VisionLoss::severe);
    EXPECT_EQ(grade.rightLoss, VisionLoss::none);
    EXPECT_EQ(grade.overallLoss(), VisionLoss::severe);
    // The acuity engine restores the answered card's look, unlike the colour-blindness engine
    // below.
    EXPECT_TRUE(engine.restoresAnsweredCard());
}

TEST(ContrastVisionTestEngine, GradesEachEyeOnItsOwn) {
    auto viewModel = std::make_shared<ContrastVisionTestViewModel>(11);
    ContrastVisionTestEngine engine(viewModel);
    EXPECT_EQ(engine.test(), VisionTest::contrastVision);
    EXPECT_EQ(engine.rightAnswer(), viewModel->question.value()->letter);

    // Left eye: the first letter only; right eye: every letter.
    answer(engine, true);
    while (engine.eye() == Eye::left) answer(engine, false);
    EXPECT_FALSE(engine.isFinished());
    while (!engine.isFinished()) answer(engine, true);

    ContrastVisionTestResult result{viewModel->result.value()};
    auto grade = engine.grade();
    EXPECT_EQ(grade.leftValue, result.valueText(Eye::left));
    EXPECT_EQ(grade.rightValue, result.valueText(Eye::right));
    EXPECT_EQ(grade.leftLoss, result.loss(Eye::left));
    EXPECT_EQ(grade.rightLoss, result.loss(Eye::right));
    // The values differ because the left eye read one letter and the right eye all of them.
    EXPECT_NE(grade.leftValue, grade.rightValue);
    EXPECT_EQ(grade.rightLoss, VisionLoss::none);
}

TEST(VisionTestQuestionsEngine, RecordsItsOwnTestAndGradesEachEye) {
    for (auto test : {VisionTest::visualField, VisionTest::astigmatism}) {
        // Each test's question list feeds the view model and sets the loop counts, one pass per
        // eye.
        const auto& questions = test == VisionTest::visualField ? VisionTestQuestion::visualField()
                                                                : VisionTestQuestion::astigmatism();
        auto viewModel = std::make_shared<VisionTestQuestionsViewModel>(questions);
        VisionTestQuestionsEngine engine(test, viewModel);
        EXPECT_EQ(engine.test(), test);

        // Left eye wrong throughout, right eye right throughout.
        for (std::size_t i = 0; i < questions.size(); ++i) answer(engine, false);
        EXPECT_EQ(engine.eye(), Eye::right);
        EXPECT_FALSE(engine.isFinished());
        for (std::size_t i = 0; i < questions.size(); ++i) answer(engine, true);
        EXPECT_TRUE(engine.isFinished());

        auto grade = engine.grade();
        // All wrong grades 0% and severe; all right grades 100% and none.
        EXPECT_EQ(grade.leftValue, "0%");
        EXPECT_EQ(grade.rightValue, "100%");
        EXPECT_EQ(grade.leftLoss, VisionLoss::severe);
        EXPECT_EQ(grade.rightLoss, VisionLoss::none);
    }
}

TEST(ColorBlindnessTestEngine, OneGradeForBothEyesAndTheAnsweredCardKeepsItsColour) {
    auto viewModel = std::make_shared<ColorBlindnessTestViewModel>(10);
    ColorBlindnessTestEngine engine(viewModel);
    EXPECT_EQ(engine.test(), VisionTest::colorBlindness);
    // Colour blindness tests both eyes at once, so there is neither an eye nor an eye publisher.
    EXPECT_FALSE(engine.eye().has_value());
    EXPECT_FALSE(engine.eyePublisher().has_value());
    EXPECT_FALSE(engine.restoresAnsweredCard());

    for (int i = 0; i < 7; ++i) answer(engine, true);
    for (int i = 0; i < 2; ++i) answer(engine, false);
    EXPECT_FALSE(engine.isFinished());
    // The tenth answer finishes the test: 8 right of 10 gives 80%, slight.
    answer(engine, true);
    EXPECT_TRUE(engine.isFinished());
    EXPECT_FALSE(engine.rightAnswer().has_value());

    auto grade = engine.grade();
    EXPECT_EQ(grade.leftValue, "80%");
    EXPECT_EQ(grade.rightValue, "80%");
    EXPECT_EQ(grade.leftLoss, VisionLoss::slight);
    EXPECT_EQ(grade.rightLoss, VisionLoss::slight);
}

TEST(ColorBlindnessTestEngine, TheBlankPlatesRightAnswerIsNothing) {
    auto viewModel = std::make_shared<ColorBlindnessTestViewModel>(1);
    ColorBlindnessTestEngine engine(viewModel);
    // With one plate, the plate shown is the blank one, whose right answer is the empty string.
    EXPECT_EQ(engine.rightAnswer(), std::string());
}

}  // namespace
}  // namespace vistrel
