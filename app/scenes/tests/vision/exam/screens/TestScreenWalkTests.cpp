/*
 * Walks whole vision tests through their screens on a headless host, one test per case. Each walk
 * runs from the first instructions, through questions answered right or wrong by reading the
 * engine's right answer, and the switch to the right eye. It ends on the result screen, with its
 * single recorded finish, and Done. A fixed-seed generator is put in the shared random slot for
 * each fixture, so every step renders alike and can be compared with a stored reference picture.
 * Fixture helpers built on TestScreenFixture hold the checks every test shares, while the walks
 * also check haptics, sounds, card colours and widths, and letter fonts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/ContrastVisionTestResult.h"
#include "core/RandomSource.h"
#include "foundation/ScopedReplacement.h"
#include "resources/Asset.h"
#include "resources/ImageAsset.h"
#include "resources/LocalizedStrings.h"
#include "scenes/vision/exam/base/VisionLossColor.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/SamePicture.h"
#include "vision/exam/base/TestScreenFixture.h"

namespace vistrel {
namespace {

using testsupport::samePicture;
using testsupport::windowFrame;

// Text of the distance instruction, which every test shows first.
const std::string keepAway = "Keep your phone 30 cm away from your eyes";

// One person taking one test on screen, from the first instruction to Done.
class TestScreenWalk : public testsupport::TestScreenFixture {
protected:
    void snapshot(const std::string& name) {
        // Renders before comparing, so the snapshot holds the current state.
        host.render();
        EXPECT_TRUE(testsupport::matchesReference(host, "scenes", name));
    }

    // The first appearance: the distance and the eye to cover, not closable, left through its button.
    void expectFirstInstructions(const std::string& cover) {
        auto popup = instructionPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(texts(*popup), (std::vector<std::string>{keepAway, cover}));
        // Not closable: these first instructions are left only through the popup's button.
        EXPECT_FALSE(popup->closable());
        leaveInstructions();
        EXPECT_FALSE(instructionPopup());
    }

    // Chooses the right card or a wrong one; returns the card.
    std::shared_ptr<VisionTestOptionButton> chooseRight(const VisionTestViewController& screen, bool right) {
        // The engine's current right answer picks the card; for a wrong choice the first card with
        // another value is taken, and if no card differs the right value stays.
        auto expected = screen.engine().rightAnswer();
        EXPECT_TRUE(expected.has_value());
        std::string value = expected.value_or("");
        if (!right)
            for (const auto& option : cardValues(screen))
                if (option != value) {
                    value = option;
                    break;
                }
        return choose(screen, value);
    }
    void answerRight(const VisionTestViewController& screen, bool right) {
        chooseRight(screen, right);
        // Waiting out the answer delay lets the engine move to the next question before the next
        // choice.
        waitAnswerDelay();
    }

    // The eye-switch instruction, closable, asking to cover the left eye; then the eyes of the bar.
    void expectEyeSwitch(const VisionTestViewController& screen, const std::string& snapshotName) {
        auto popup = instructionPopup();
        ASSERT_TRUE(popup) << "the switch to the right eye asks to cover the left one";
        EXPECT_EQ(texts(*popup), std::vector<std::string>{"Cover your left eye"});
        EXPECT_TRUE(popup->closable());
        // The bar already shows the left eye closed while the popup is still up.
        EXPECT_EQ(screen.bar()->closedEye(), Eye::left);
        snapshot(snapshotName);
        leaveInstructions();

        // Tapping the bar's centre reopens the current instruction, which must still ask to cover
        // the left eye.
        host.tap(windowFrame(*screen.bar()).center());
        settle();
        ASSERT_TRUE(instructionPopup());
        EXPECT_EQ(texts(*instructionPopup()), std::vector<std::string>{"Cover your left eye"});
        leaveInstructions();
    }

    // The result on screen, the one record, then Done.
    void expectResultThenDone(const std::string& test, const std::string& loss, const std::string& left,
                              const std::string& right, ui::Color leftColour, ui::Color rightColour,
                              const std::string& snapshotName) {
        auto result = topAs<VisionTestResultViewController>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->leftEyeValue(), left);
        EXPECT_EQ(result->rightEyeValue(), right);
        EXPECT_EQ(result->leftEyeColor(), leftColour);
        EXPECT_EQ(result->rightEyeColor(), rightColour);
        snapshot(snapshotName);

        // Finished events are counted here and again after Done, so a count still at 1 shows Done
        // records nothing more.
        auto finished = events("Test Finished");
        ASSERT_EQ(finished.size(), 1u);
        EXPECT_EQ(finished[0].params, (analytics::AnalyticsEvent::Params{{"Test", test}, {"Loss", loss}}));
        // Exactly one finished test is stored, and its raw value is the same name as in the event.
        ASSERT_EQ(world.settings->finishedTests.value().size(), 1u);
        EXPECT_EQ(rawValue(*world.settings->finishedTests.value().begin()), test);

        host.tap(*result->doneButton());
        settle();
        // Done dismisses the test back to the presenter once and asks for one review.
        EXPECT_EQ(top(), presenter);
        EXPECT_EQ(presenter->dismissals, 1);
        EXPECT_EQ(review->requests, 1) << "asked for a review while \"ask to rate\" is on";
        EXPECT_EQ(events("Test Finished").size(), 1u);
    }

    // Every card in the options stack must have this width: 60 for letters and plates, 135 for the
    // two-card questions.
    void expectCardWidths(const VisionTestViewController& screen, double width) {
        for (const auto& view : screen.answerBar()->optionsStackView()->arrangedSubviews())
            EXPECT_DOUBLE_EQ(windowFrame(*view).width(), width);
    }

private:
    // The letters, options and plates drawn the same way at every run, so that each step's picture
    // can be held to its reference. The generator's state is shared: the slot hands out copies.
    static RandomSource::Generator fixedDraws() {
        // Without the shared_ptr, each copy of the closure would carry its own engine and replay
        // the same first draws.
        auto engine = std::make_shared<std::mt19937_64>(20240611);
        return [engine] { return (*engine)(); };
    }
    // Made with the fixture, so the fixed draws are in the slot before any screen is built.
    foundation::ScopedReplacement<RandomSource::Generator> fixedDraws_{RandomSource::generatorSlot(),
                                                                       fixedDraws()};
};

TEST_F(TestScreenWalk, Contrast) {
    auto screen = ui::make<ContrastVisionTestViewController>(world.world);
    start(screen);
    expectFirstInstructions("Cover your right eye");

    const auto& question = *screen->viewModel()->question.value();
    EXPECT_EQ(screen->letterView()->text(), question.letter);
    EXPECT_EQ(screen->letterView()->textColor(), ui::Color::white(0, question.opacity));
    // The letter is white with the question's opacity as alpha, and the first question's alpha is
    // 0.5.
    EXPECT_DOUBLE_EQ(screen->letterView()->textColor().a, 0.5);
    EXPECT_EQ(cardValues(*screen), question.options);
    expectCardWidths(*screen, 60);
    EXPECT_EQ(screen->answerBar()->question(), "What do you see?");
    snapshot("contrast-first-question");

    // Left eye: three letters read, then mistakes end it.
    for (int i = 0; i < 3; ++i) answerRight(*screen, true);
    // Clearing first leaves only the feedback of the wrong choice: a light impact, the error
    // notification, then a prepare entry.
    world.clear();
    chooseRight(*screen, false);
    EXPECT_EQ(world.haptics(),
              (std::vector<std::string>{"impact(light)", "notification(error)", "notification prepare"}));
    EXPECT_EQ(world.sounds(), std::vector<std::string>{"click"});
    snapshot("contrast-answered-wrong");
    waitAnswerDelay();
    while (screen->viewModel()->eye.value() == Eye::left) answerRight(*screen, false);
    expectEyeSwitch(*screen, "contrast-eye-switch");

    // Right eye: every letter, down to the faintest.
    world.clear();
    auto right = chooseRight(*screen, true);
    // A right choice turns its card grass-coloured.
    EXPECT_EQ(right->cardView()->backgroundColor(), Asset::grass().color());
    EXPECT_EQ(world.haptics(),
              (std::vector<std::string>{"impact(light)", "notification(success)", "notification prepare"}));
    waitAnswerDelay();
    while (!screen->engine().isFinished()) {
        // Even the faintest letters, under 0.011 alpha, must carry their exact opacity.
        if (auto q = screen->viewModel()->question.value(); q && q->opacity < 0.011) {
            EXPECT_EQ(screen->letterView()->textColor(), ui::Color::white(0, q->opacity));
        }
        answerRight(*screen, true);
    }

    // Expected texts and colours come from the view model's result, and the reported loss is the
    // worse of the two eyes.
    ContrastVisionTestResult result{screen->viewModel()->result.value()};
    expectResultThenDone(
        "contrast-vision", std::string(rawValue(worse(result.loss(Eye::left), result.loss(Eye::right)))),
        result.valueText(Eye::left), result.valueText(Eye::right), visionLossColor(result.loss(Eye::left)),
        visionLossColor(result.loss(Eye::right)), "contrast-result");
}

TEST_F(TestScreenWalk, VisualAcuity) {
    auto screen = ui::make<VisualAcuityTestViewController>(world.world);
    start(screen);
    expectFirstInstructions("Cover your right eye");

    // 0.1 at 30 cm on 460 pixels per inch at scale 3: 4.29626 mm, 25.935 points of letter height;
    // Inter's capitals are 2048 of its 2816 units per em high.
    EXPECT_NEAR(screen->letterView()->font().size(), 25.935 * 2816 / 2048, 0.01);
    EXPECT_EQ(screen->letterView()->textColor(), Asset::ash().color());
    EXPECT_EQ(screen->letterView()->text(), screen->viewModel()->currentQuestion.value()->letter);
    expectCardWidths(*screen, 60);
    snapshot("visual-acuity-first-question");

    // Left eye: 0.1 to 0.5 read, then three wrong letters.
    double previous = screen->letterView()->font().size();
    // Five right answers pass levels 0.1 to 0.5 and leave 0.6 on screen, each level smaller than
    // the last.
    for (int i = 0; i < 5; ++i) {
        answerRight(*screen, true);
        double size = screen->letterView()->font().size();
        EXPECT_LT(size, previous) << "each level draws smaller letters";
        previous = size;
    }
    EXPECT_NEAR(previous, VisualAcuityTestViewController::fontSize(0.6), 1e-9);
    chooseRight(*screen, false);
    snapshot("visual-acuity-answered-wrong");
    waitAnswerDelay();
    EXPECT_DOUBLE_EQ(screen->letterView()->font().size(), previous) << "a mistake keeps the level";
    // With the wrong choice above, these make three wrong letters, which end the left eye.
    answerRight(*screen, false);
    answerRight(*screen, false);
    expectEyeSwitch(*screen, "visual-acuity-eye-switch");

    // Right eye: every level; 0.7 needs two right answers at one size.
    while (!screen->engine().isFinished()) {
        // Each level's font must match fontSize of its acuity, including the 0.7 level asked
        // twice.
        double acuity = screen->viewModel()->currentQuestion.value()->acuity;
        EXPECT_NEAR(screen->letterView()->font().size(), VisualAcuityTestViewController::fontSize(acuity),
                    1e-9);
        answerRight(*screen, true);
    }
    // The left eye read up to 0.5, so it grades severe in tomato; the right read every level, so
    // 1.5 in grass; the worse eye makes the loss severe.
    expectResultThenDone("visual-acuity", "severe", "0.5(50%)", "1.5(100%)", Asset::tomato().color(),
                         Asset::grass().color(), "visual-acuity-result");
}

// One questions test to walk: its picture asset, the answers for each eye, and the loss, values
// and colours expected.
struct QuestionWalk {
    VisionTest test;
    std::string picture;
    std::vector<bool> left;  // right or wrong per question
    std::vector<bool> right;
    std::string loss;
    std::string leftValue;
    std::string rightValue;
    ui::Color leftColour;
    ui::Color rightColour;
};

TEST_F(TestScreenWalk, VisualFieldAndAstigmatism) {
    // Visual field: left wrong then right gives 50% and medium; astigmatism: one question per eye,
    // right then wrong, gives 100% and 0% with severe overall.
    const std::vector<QuestionWalk> walks{
        {VisionTest::visualField,
         "amsler-grid",
         {false, true},
         {true, true},
         "medium",
         "50%",
         "100%",
         Asset::citrus().color(),
         Asset::grass().color()},
        {VisionTest::astigmatism,
         "astigmatism-image",
         {true},
         {false},
         "severe",
         "100%",
         "0%",
         Asset::grass().color(),
         Asset::tomato().color()},
    };
    for (const auto& walk : walks) {
        std::string name(rawValue(walk.test));
        SCOPED_TRACE(name);
        // Resets what the previous walk left, so each walk sees one finished event, one stored
        // test, a new presenter and no review requests.
        world.analytics->events.clear();
        world.settings->finishedTests = {};
        presenter = ui::make<testsupport::PresentingScreen>();
        review->requests = 0;

        auto screen = ui::make<VisionTestQuestionsViewController>(world.world, walk.test);
        start(screen);
        expectFirstInstructions("Cover your right eye");

        EXPECT_TRUE(samePicture(screen->imageView()->image(), ImageAsset{walk.picture}.image()));
        auto box = windowFrame(*screen->imageView());
        EXPECT_DOUBLE_EQ(box.width(), box.height()) << "a centred square";
        EXPECT_DOUBLE_EQ(box.width(), 340);
        EXPECT_FALSE(screen->answerBar()->hasNothingOption());
        EXPECT_EQ(screen->answerBar()->questionLines(), 3);
        EXPECT_EQ(screen->answerBar()->question(), screen->viewModel()->question.value()->question);
        EXPECT_EQ(cardValues(*screen), (std::vector<std::string>{"Yes", "No"}));
        expectCardWidths(*screen, 135);
        snapshot(name + "-first-question");

        // Only the last left answer is snapshotted before its delay, catching the answered state
        // just before the eye switch.
        for (std::size_t i = 0; i < walk.left.size(); ++i) {
            if (i + 1 == walk.left.size()) {
                chooseRight(*screen, walk.left[i]);
                snapshot(name + "-answered");
                waitAnswerDelay();
            } else {
                answerRight(*screen, walk.left[i]);
            }
        }
        expectEyeSwitch(*screen, name + "-eye-switch");
        for (bool right : walk.right) answerRight(*screen, right);

        expectResultThenDone(name, walk.loss, walk.leftValue, walk.rightValue, walk.leftColour,
                             walk.rightColour, name + "-result");
    }
}

TEST_F(TestScreenWalk, ColorBlindness) {
    auto screen = ui::make<ColorBlindnessTestViewController>(world.world);
    // Ten plates, matching the ten choices made below.
    ASSERT_EQ(screen->viewModel()->items.size(), 10u);
    start(screen);
    expectFirstInstructions("Keep both eyes open");
    EXPECT_FALSE(screen->bar()->closedEye().has_value());

    auto plate = screen->imageView();
    auto box = windowFrame(*plate);
    EXPECT_DOUBLE_EQ(box.width(), box.height());
    EXPECT_EQ(plate->backgroundColor(), ui::Color::white());
    EXPECT_DOUBLE_EQ(plate->layer().borderWidth(), 6);
    EXPECT_EQ(plate->layer().borderColor(), ui::Color::white());
    EXPECT_DOUBLE_EQ(plate->layer().shadowRadius(), 10);
    EXPECT_EQ(plate->layer().shadowOffset(), (ui::Size{0, 5}));
    EXPECT_TRUE(
        samePicture(plate->image(), ImageAsset{screen->viewModel()->currentItem.value()->asset}.image()));
    EXPECT_EQ(cardValues(*screen), screen->viewModel()->currentOptions.value());
    expectCardWidths(*screen, 60);
    snapshot("color-blindness-first-question");

    // Tapping the bar repeats the both-eyes instruction.
    host.tap(windowFrame(*screen->bar()).center());
    settle();
    ASSERT_TRUE(instructionPopup());
    EXPECT_EQ(texts(*instructionPopup()), std::vector<std::string>{"Keep both eyes open"});
    leaveInstructions();

    // Eight plates right, among them the blank one through "Nothing" wherever the shuffle put it;
    // two others wrong, early enough that the last one is right; no eye switch on the way.
    int wrong = 0;
    int blanks = 0;
    std::shared_ptr<VisionTestOptionButton> last;
    for (std::size_t i = 0; i < 10; ++i) {
        // An empty right answer marks the blank plate, which is answered through the Nothing
        // button.
        auto blank = screen->engine().rightAnswer() == std::string();
        // Plates at i = 1, 4 and 7 are chosen wrong until two are wrong, unless the blank falls
        // there; i = 9 (9 % 3 == 0) is always right.
        bool right = blank || wrong == 2 || i % 3 != 1;
        if (!right) ++wrong;
        last = chooseRight(*screen, right);
        if (blank) {
            ++blanks;
            EXPECT_EQ(last, screen->answerBar()->nothingButton());
            EXPECT_EQ(last->cardView()->backgroundColor(), Asset::grass().color());
        }
        if (i == 0) snapshot("color-blindness-answered");
        waitAnswerDelay();
        // After the tenth plate the result screen follows, so popup and plate are checked only for
        // i < 9.
        if (i < 9) {
            EXPECT_FALSE(instructionPopup());
            EXPECT_TRUE(samePicture(plate->image(),
                                    ImageAsset{screen->viewModel()->currentItem.value()->asset}.image()));
        }
    }
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(wrong, 2);
    EXPECT_EQ(last->cardView()->backgroundColor(), Asset::grass().color())
        << "the last card keeps its colour";
    // Eight of ten right gives 80% and slight, the same for both eyes, since the plates are graded
    // once.
    expectResultThenDone("color-blindness", "slight", "80%", "80%", Asset::grass().color(),
                         Asset::grass().color(), "color-blindness-result");
}

}  // namespace
}  // namespace vistrel
