/*
 * Runs a vision test screen over a fake engine through its whole flow, checking the instruction
 * popups, the layout, the answer delay, the eye switch, the result and the close confirmation.
 * VisionTestFlowTest builds each run with startRun. startRun replaces the presenter, makes a
 * FakeRun of the items "A" then "B" and a FakeTestScreen on it, presents the screen through the
 * fixture and, by default, leaves the opening instructions. Answers then go through the fixture's
 * choose and answer, which move the manual clock. VisionTestEndDuringTheDelayTest stops each test
 * inside the delay of the run's last answer, so a close confirmation, the eyes instruction or a
 * removal of the screen races the end of the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fundrel_ui/AlertController.h"
#include "resources/Asset.h"
#include "resources/LocalizedStrings.h"
#include "testsupport/GeometryPrinting.h"
#include "vision/exam/base/FakeTestScreen.h"
#include "vision/exam/base/TestScreenFixture.h"

namespace vistrel {
namespace {

using testsupport::FakeRun;
using testsupport::FakeTestScreen;
using testsupport::windowFrame;

// The first opening instruction of every run, whether eye by eye or with both eyes open.
const std::string keepAway = "Keep your phone 30 cm away from your eyes";

// The common flow over a fake engine: two items, "A" then "B", for each eye.
class VisionTestFlowTest : public testsupport::TestScreenFixture {
protected:
    // eyeByEye false gives one pass over both items with both eyes open; leaveFirstInstructions
    // false keeps the opening popup on top so the test can inspect it.
    void startRun(bool eyeByEye = true, bool leaveFirstInstructions = true) {
        // A fresh presenter for each run lets the looping tests start every case on an empty
        // presentation stack, with dismissals counted from zero.
        presenter = ui::make<testsupport::PresentingScreen>();
        run = std::make_shared<FakeRun>(std::vector<std::string>{"A", "B"}, eyeByEye);
        screen = ui::make<FakeTestScreen>(world.world, run);
        start(screen);
        if (leaveFirstInstructions) leaveInstructions();
    }
    // Answers right up to the last item of the run, leaving the eye-switch instruction.
    void answerAllButTheLast() {
        answer(*screen, "A");
        answer(*screen, "B");
        // Eye by eye, the left eye's pair is followed by the eye-switch popup, which must be left
        // before the right eye's first item; three answers are then given.
        if (run->eyeByEye()) {
            leaveInstructions();
            answer(*screen, "A");
        }
    }
    // Null unless the result screen is the topmost presented screen.
    std::shared_ptr<VisionTestResultViewController> result() const {
        return topAs<VisionTestResultViewController>();
    }

    std::shared_ptr<FakeRun> run;
    std::shared_ptr<FakeTestScreen> screen;
};

TEST_F(VisionTestFlowTest, TheLoadedScreenShowsTheFirstItemAndAsksToCoverTheRightEye) {
    startRun(true, false);

    auto popup = instructionPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(texts(*popup), (std::vector<std::string>{keepAway, "Cover your right eye"}));
    EXPECT_FALSE(popup->closable());
    // The opening popup is not closable, so a tap above its card leaves it in place, unlike the
    // eye-switch popup later on.
    host.tap({20, 120});  // outside the card
    settle();
    EXPECT_EQ(instructionPopup(), popup) << "the first instruction is left only through its button";

    EXPECT_EQ(cardValues(*screen), (std::vector<std::string>{"A", "B"}));
    // Nothing is answered yet, and the bar shows closed the right eye that the popup asks to
    // cover.
    EXPECT_EQ(screen->bar()->progress().value, 0);
    EXPECT_EQ(screen->bar()->closedEye(), Eye::right);

    leaveInstructions();
    EXPECT_EQ(top(), screen) << "no eye-switch instruction for the starting eye";
}

TEST_F(VisionTestFlowTest, TheFramePlacesTheBarsInTheSafeAreaAndTheContentBetween) {
    startRun();
    // The top bar starts at the phone profile's safe-area top of 47 and spans the full 390-point
    // width.
    EXPECT_EQ(windowFrame(*screen->bar()), (ui::Rect{0, 47, 390, 65}));
    // The answer bar sits on the bottom safe inset: 844 - 34 - 200 = 610.
    EXPECT_EQ(windowFrame(*screen->answerBar()), (ui::Rect{0, 844 - 34 - 200, 390, 200}));
    // The content is inset 25 on each side (390 - 50 = 340), from 47 + 65 + 25 = 137 down to 25
    // above the answer bar: 610 - 25 - 137 = 448 tall.
    EXPECT_EQ(windowFrame(*screen->content), (ui::Rect{25, 47 + 65 + 25, 340, 610 - 25 - 137}));
    EXPECT_EQ(screen->view()->backgroundColor(), ui::Color::white());
}

TEST_F(VisionTestFlowTest, AnAnswerColoursItsCardBlocksInputForTheDelayThenGoesToTheEngine) {
    struct Case {
        std::string chosen;
        bool vibrationOn;
        ui::Color colour;
        std::vector<std::string> haptics;
    };
    // "A" is the first item asked, so choosing it is right and choosing "B" is wrong; with
    // vibration off, no notification haptic is sent.
    const std::vector<Case> cases{
        {"A", true, Asset::grass().color(), {"notification(success)", "notification prepare"}},
        {"B", true, Asset::tomato().color(), {"notification(error)", "notification prepare"}},
        {"B", false, Asset::tomato().color(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen + (c.vibrationOn ? ", vibration on" : ", vibration off"));
        startRun();
        world.settings->vibrationOn = c.vibrationOn;
        // Clearing after startRun drops the signals from presenting and leaving the instructions,
        // so only the choice's haptics are compared.
        world.clear();

        auto button = choose(*screen, c.chosen);
        EXPECT_EQ(button->cardView()->backgroundColor(), c.colour);
        EXPECT_EQ(hapticsOf("notification"), c.haptics);
        EXPECT_FALSE(screen->answerBar()->isUserInteractionEnabled());

        // 0.45 s here plus the later 0.05 s make the 0.5 s answer delay this test relies on; just
        // before it ends, the card keeps its colour and the bar stays locked.
        host.advance(0.45);
        EXPECT_TRUE(run->given.empty()) << "the engine hears of the answer only after the delay";
        EXPECT_FALSE(screen->answerBar()->isUserInteractionEnabled());
        EXPECT_EQ(button->cardView()->backgroundColor(), c.colour);

        host.advance(0.05);
        settle();
        EXPECT_EQ(run->given, std::vector<std::string>{c.chosen});
        EXPECT_TRUE(screen->answerBar()->isUserInteractionEnabled());
        // Once the delay is over and the engine has the answer, the card returns to sky.
        EXPECT_EQ(button->cardView()->backgroundColor(), Asset::sky().color());

        // Calling the base dismiss leaves the presenter's counter alone and clears the screen
        // before the next case.
        presenter->ui::ViewController::dismiss(false);
        settle();
    }
}

TEST_F(VisionTestFlowTest, ASecondTapWithinTheDelayIsIgnored) {
    startRun();
    choose(*screen, "A");
    // 0.25 s is still inside the delay, while the answer bar takes no input.
    host.advance(0.25);
    choose(*screen, "B");
    waitAnswerDelay();
    EXPECT_EQ(run->given, std::vector<std::string>{"A"});
}

TEST_F(VisionTestFlowTest, TheEyeSwitchAsksOnceToCoverTheLeftEye) {
    startRun();
    answer(*screen, "A");
    EXPECT_EQ(top(), screen);
    answer(*screen, "B");

    auto popup = instructionPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(texts(*popup), std::vector<std::string>{"Cover your left eye"});
    EXPECT_TRUE(popup->closable());
    EXPECT_EQ(screen->bar()->closedEye(), Eye::left);
    // Two of the four items are answered, so progress is 2 / 4 = 0.5, and the bar now shows the
    // left eye closed.
    EXPECT_DOUBLE_EQ(screen->bar()->progress().value, 0.5);

    host.tap({20, 120});  // outside the card closes it
    settle();
    EXPECT_EQ(top(), screen);

    run->eye = Eye::right;  // the same eye again
    // Changing the run's eye without an answer must not bring the instruction back.
    settle();
    EXPECT_EQ(top(), screen);
}

TEST_F(VisionTestFlowTest, TheEyesOfTheBarRepeatTheCurrentInstruction) {
    struct Case {
        bool eyeByEye;
        std::string text;
    };
    for (const auto& c : {Case{true, "Cover your right eye"}, Case{false, "Keep both eyes open"}}) {
        SCOPED_TRACE(c.text);
        startRun(c.eyeByEye);
        // A tap on the bar's centre reaches its eyes, which reopen the current instruction as a
        // closable popup.
        host.tap(windowFrame(*screen->bar()).center());
        settle();
        auto popup = instructionPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(texts(*popup), std::vector<std::string>{c.text});
        EXPECT_TRUE(popup->closable());
        leaveInstructions();
        presenter->ui::ViewController::dismiss(false);
        settle();
    }
}

TEST_F(VisionTestFlowTest, WithBothEyesOpenThereIsNoEyeSwitchAndTheLastCardKeepsItsColour) {
    startRun(false, false);
    // With both eyes open, the opening popup names no eye and the bar shows no closed eye.
    EXPECT_EQ(texts(*instructionPopup()), (std::vector<std::string>{keepAway, "Keep both eyes open"}));
    leaveInstructions();
    EXPECT_FALSE(screen->bar()->closedEye().has_value());

    answer(*screen, "A");
    EXPECT_EQ(top(), screen);
    auto last = choose(*screen, "A");  // wrong: "B" was asked
    waitAnswerDelay();
    ASSERT_TRUE(result());
    // The last card stays tomato under the result here, while the eye-by-eye end below turns it
    // back to sky.
    EXPECT_EQ(last->cardView()->backgroundColor(), Asset::tomato().color());
    // With both eyes open, one score serves both sides: one of two right gives 1/2 for each eye.
    EXPECT_EQ(result()->leftEyeValue(), "1/2");
    EXPECT_EQ(result()->rightEyeValue(), "1/2");
}

TEST_F(VisionTestFlowTest, TheEndShowsTheResultRecordsOnceAndDoneRemovesEverything) {
    startRun();
    int publications = 0;
    // Counts every value the finished-tests set publishes.
    auto counting =
        world.settings->finishedTests.publisher().sink([&](const std::set<VisionTest>&) { ++publications; });
    // Zeroed after subscribing so that a value delivered at subscription is not counted; only the
    // end's publication should be.
    publications = 0;

    answerAllButTheLast();
    // The left eye went 2/2; the right eye gets "A" right and this "A" wrong, hence 1/2.
    auto last = choose(*screen, "A");  // wrong: the right eye misses its last item
    // Nothing is recorded while the last answer's delay runs.
    EXPECT_TRUE(events("Test Finished").empty());
    waitAnswerDelay();

    auto shown = result();
    ASSERT_TRUE(shown);
    EXPECT_EQ(last->cardView()->backgroundColor(), Asset::sky().color()) << "back to sky under the result";
    EXPECT_EQ(shown->leftEyeValue(), "2/2");
    EXPECT_EQ(shown->rightEyeValue(), "1/2");
    EXPECT_EQ(shown->leftEyeColor(), Asset::grass().color());
    EXPECT_EQ(shown->rightEyeColor(), Asset::tomato().color());

    auto finished = events("Test Finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].params,
              (analytics::AnalyticsEvent::Params{{"Test", "visual-field"}, {"Loss", "severe"}}));
    EXPECT_EQ(world.settings->finishedTests.value(), std::set<VisionTest>{VisionTest::visualField});
    EXPECT_EQ(publications, 1);
    // The store review is requested when the user leaves, not when the result appears.
    EXPECT_EQ(review->requests, 0);

    host.tap(*host.findText(LocalizedStrings::done()));
    settle();
    // A single dismissal of the presenter removes the test and the result together.
    EXPECT_EQ(presenter->dismissals, 1);
    EXPECT_EQ(top(), presenter) << "test and result leave together";
    // Either the screen never loaded its view, or its view has left the window.
    EXPECT_FALSE(screen->isViewLoaded() && screen->view()->window());
    EXPECT_EQ(review->requests, 1);
    // Leaving does not record the run a second time or publish again.
    EXPECT_EQ(events("Test Finished").size(), 1u);
    EXPECT_EQ(publications, 1);
}

TEST_F(VisionTestFlowTest, YesInTheCloseConfirmationAbandonsTheTestWithoutARecord) {
    startRun();
    answer(*screen, "A");
    host.tap(*screen->bar()->closeButton());
    settle();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), LocalizedStrings::areYouSure());
    EXPECT_EQ(alert()->message(), "You'll lose all progress");

    tapAlertButton(LocalizedStrings::yes());
    settle();
    EXPECT_EQ(top(), presenter);
    EXPECT_EQ(presenter->dismissals, 1);
    // Abandoning the test requests a review just as Done does, but records nothing.
    EXPECT_EQ(review->requests, 1);
    EXPECT_TRUE(events("Test Finished").empty());
    EXPECT_TRUE(world.settings->finishedTests.value().empty());
}

TEST_F(VisionTestFlowTest, CancelInTheCloseConfirmationLeavesTheTestRunning) {
    startRun();
    answer(*screen, "A");
    host.tap(*screen->bar()->closeButton());
    settle();
    tapAlertButton(LocalizedStrings::cancel());
    settle();
    EXPECT_EQ(top(), screen);
    EXPECT_EQ(presenter->dismissals, 0);
    EXPECT_EQ(review->requests, 0);

    answer(*screen, "B");
    EXPECT_EQ(run->given, (std::vector<std::string>{"A", "B"}));
    // The popup after "B" is the eye switch, which shows that the run went on after Cancel.
    EXPECT_TRUE(instructionPopup()) << "the run goes on to the right eye";
}

// The last answer's delay is the window in which the close button and the eyes still work: the
// end must neither be lost under what they show nor be recorded when the user abandons the test.
class VisionTestEndDuringTheDelayTest : public VisionTestFlowTest {
protected:
    // Three answers are given when the last one is chosen. It is right, since "B" is asked, and
    // the engine hears it only when the delay ends, which takes run->given to four.
    void SetUp() override {
        VisionTestFlowTest::SetUp();
        startRun();
        answerAllButTheLast();
        choose(*screen, "B");  // the last answer; its delay begins
    }
    void expectRecordedOnce() {
        EXPECT_EQ(events("Test Finished").size(), 1u);
        EXPECT_EQ(world.settings->finishedTests.value(), std::set<VisionTest>{VisionTest::visualField});
    }
    void expectNothingRecorded() {
        EXPECT_TRUE(events("Test Finished").empty());
        EXPECT_TRUE(world.settings->finishedTests.value().empty());
    }
};

TEST_F(VisionTestEndDuringTheDelayTest, TheResultGoesOverTheCloseConfirmationAndIsRecordedOnceShown) {
    host.tap(*screen->bar()->closeButton());
    // The confirmation has been arriving for 0.1 s, and the last answer's delay is still running.
    host.advance(0.1);
    ASSERT_TRUE(alert());
    expectNothingRecorded();

    // The end of the delay presents the result over the alert and records the run, with the alert
    // left beneath the result.
    waitAnswerDelay();
    ASSERT_TRUE(result()) << "the result stands above the confirmation";
    expectRecordedOnce();

    host.tap(*host.findText(LocalizedStrings::done()));
    settle();
    EXPECT_EQ(top(), presenter) << "Done removes the test, the confirmation and the result together";
    EXPECT_EQ(review->requests, 1);
    expectRecordedOnce();
}

TEST_F(VisionTestEndDuringTheDelayTest, TheResultGoesOverTheEyesInstruction) {
    host.tap(windowFrame(*screen->bar()).center());
    host.advance(0.1);
    ASSERT_TRUE(instructionPopup());
    waitAnswerDelay();
    ASSERT_TRUE(result());
    expectRecordedOnce();
}

TEST_F(VisionTestEndDuringTheDelayTest, YesBeforeTheDelayEndsLeavesNothingRecorded) {
    host.tap(*screen->bar()->closeButton());
    settle();
    tapAlertButton(LocalizedStrings::yes());
    settle();
    // Yes during the delay drops the pending answer: after the delay and a further second, there
    // is no result, no record, and given stays at three.
    waitAnswerDelay();
    host.advance(1);
    EXPECT_EQ(top(), presenter);
    EXPECT_FALSE(screen->resultViewController());
    expectNothingRecorded();
    EXPECT_EQ(run->given.size(), 3u) << "the pending answer never reached the engine";
    EXPECT_EQ(review->requests, 1);
}

TEST_F(VisionTestEndDuringTheDelayTest, YesWhileTheConfirmationIsLeavingStillWins) {
    host.tap(*screen->bar()->closeButton());
    // 0.35 s plus 0.16 s is 0.51 s after the last choice, just past the 0.5 s delay, while the
    // alert is being dismissed after Yes.
    host.advance(0.35);
    tapAlertButton(LocalizedStrings::yes());
    host.advance(0.16);  // the delay ends while the confirmation leaves
    ASSERT_TRUE(alert() && alert()->isBeingDismissed());
    // The engine did get the last answer, yet Yes came first, so nothing is shown or recorded.
    EXPECT_EQ(run->given.size(), 4u);
    settle();
    host.advance(1);
    EXPECT_EQ(top(), presenter);
    expectNothingRecorded();
}

TEST_F(VisionTestEndDuringTheDelayTest, CancelWhileTheConfirmationIsLeavingThenTheResult) {
    host.tap(*screen->bar()->closeButton());
    host.advance(0.35);
    tapAlertButton(LocalizedStrings::cancel());
    host.advance(0.16);
    ASSERT_TRUE(alert() && alert()->isBeingDismissed());
    // The run has ended but its result waits behind the leaving alert, and the record is made only
    // when the result is shown.
    EXPECT_EQ(run->given.size(), 4u);
    expectNothingRecorded();
    settle();
    host.advance(0.1);  // the next frame after the confirmation left
    settle();
    ASSERT_TRUE(result()) << "the result waits for the confirmation to leave, then comes";
    expectRecordedOnce();
}

TEST_F(VisionTestEndDuringTheDelayTest, TheResultComesInTheFrameTheConfirmationHasLeftAndNothingPollsBefore) {
    host.tap(*screen->bar()->closeButton());
    host.advance(0.35);
    tapAlertButton(LocalizedStrings::cancel());
    host.advance(0.16);
    auto leaving = alert();
    ASSERT_TRUE(leaving && leaving->isBeingDismissed());
    ASSERT_EQ(run->given.size(), 4u) << "the run has ended while the confirmation leaves";
    // Up to 120 frames of 1/60 s, two seconds in all, for as long as the leaving alert is still on
    // top.
    for (int frame = 0; frame < 120 && top() == leaving; ++frame) {
        // No timer is pending during the wait, so the result has to follow the dismissal's
        // completion rather than a poll.
        EXPECT_FALSE(host.queue()->nextDeadline()) << "nothing is scheduled to look again, frame " << frame;
        host.advance(1.0 / 60);
    }
    ASSERT_NE(top(), leaving) << "the confirmation never left";
    EXPECT_TRUE(result()) << "the result is presented as the confirmation's dismissal completes";
    settle();
    expectRecordedOnce();
}

TEST_F(VisionTestEndDuringTheDelayTest, AScreenRemovedMeanwhileIgnoresThePendingAnswer) {
    // The test is removed with an animated base dismiss while its delay still runs.
    presenter->ui::ViewController::dismiss(true);
    settle();
    waitAnswerDelay();
    EXPECT_EQ(top(), presenter);
    // Once the screen was gone, the pending answer never reached the engine.
    EXPECT_EQ(run->given.size(), 3u);
    expectNothingRecorded();
}

TEST_F(VisionTestFlowTest, TheResultIsShownAtMostOnce) {
    startRun();
    answerAllButTheLast();
    answer(*screen, "B");
    auto shown = result();
    ASSERT_TRUE(shown);
    // Calling showResult again and repeating the last advance after the end must keep the same
    // result screen and a single Test Finished event.
    screen->showResult();
    screen->advance(nullptr, "B");
    settle();
    EXPECT_EQ(result(), shown);
    EXPECT_EQ(events("Test Finished").size(), 1u);
}

}  // namespace
}  // namespace vistrel
