/*
 * Checks the vision tab's grid of five test cards and the path from a card to its description, its
 * test screen and its result. Tests call showGrid() to show the tab inside the home screen and tap
 * through the host. They settle() before reading the top screen, recorded haptics and sounds,
 * analytics events (as "name: value" from testEvents()) and review requests. CountingVisionScene's
 * dismissals count shows how many dismissals ended screens. The stored finished set decides which
 * cards carry a check mark.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/TweakStore.h"
#include "core/Tweaks.h"
#include "foundation/ScopedReplacement.h"
#include "resources/ImageAsset.h"
#include "resources/LocalizedStrings.h"
#include "resources/VisionTestImages.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "scenes/vision/exam/screens/ColorBlindnessTestViewController.h"
#include "scenes/vision/exam/screens/ContrastVisionTestViewController.h"
#include "scenes/vision/exam/screens/VisionTestQuestionsViewController.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/SamePicture.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/geometry/Color.h"
#include "vision/VisionSceneFixture.h"

namespace vistrel {
namespace {

using testsupport::samePicture;
using testsupport::windowFrame;

class VisionSceneTest : public testsupport::VisionSceneFixture {
protected:
    // Renders first so the comparison sees the current frame.
    void snapshot(const std::string& name) {
        host.render();
        EXPECT_TRUE(testsupport::matchesReference(host, "scenes", name));
    }
    // The tests whose cards carry the check mark.
    std::set<VisionTest> marked() const {
        // A test counts as marked only when its card exists and the card's accessory view holds an
        // image.
        std::set<VisionTest> out;
        for (VisionTest test : allVisionTests())
            if (auto cell = card(test); cell && cell->accessoryView()->image()) out.insert(test);
        return out;
    }
};

TEST_F(VisionSceneTest, TheGridShowsFiveCardsTwoARowInTheOrderOfTheTests) {
    showGrid();
    // The title band spans y 47 to 107, centred at x 195, which leaves 25 points above the first
    // card row at 132.
    auto titleFrame = windowFrame(*list().titleLabel());
    EXPECT_EQ(list().titleLabel()->text(), "Vision Tests");
    EXPECT_DOUBLE_EQ(titleFrame.y(), 47);
    EXPECT_DOUBLE_EQ(titleFrame.height(), 60);
    EXPECT_DOUBLE_EQ(titleFrame.midX(), 195);

    // 390 wide less the insets of 25 and the spacing of 20: two cards of 160, each 200 high.
    const std::vector<ui::Point> origins{{25, 132}, {205, 132}, {25, 352}, {205, 352}, {25, 572}};
    // Rows step by 220 (200 high plus 20 spacing): 132, 352, 572. The second column starts at 25 +
    // 160 + 20 = 205, so the fifth card sits alone on the left of row three.
    for (std::size_t i = 0; i < allVisionTests().size(); ++i) {
        VisionTest test = allVisionTests()[i];
        SCOPED_TRACE(std::string(rawValue(test)));
        auto cell = card(test);
        ASSERT_TRUE(cell);
        auto frame = windowFrame(*cell);
        EXPECT_EQ(frame, (ui::Rect{origins[i], {160, 200}}));
        // The card's height is 1.25 times its width: 160 wide gives 200 high.
        EXPECT_DOUBLE_EQ(frame.height(), frame.width() * 1.25);
        EXPECT_EQ(cell->titleLabel()->text(), title(test));
        EXPECT_TRUE(samePicture(cell->artworkView()->image(), artwork(test)));
        EXPECT_EQ(cell->startColor(), Asset::grass().color()) << "every Start button is grass";
        EXPECT_EQ(cell->startButton()->title(ui::ControlState::normal), "Start");
        EXPECT_FALSE(cell->accessoryView()->image()) << "nothing finished yet";

        // The card: white, rounded, the faint shadow; its parts where they belong.
        const auto& content = *cell->contentView();
        EXPECT_EQ(content.backgroundColor(), ui::Color::white());
        EXPECT_DOUBLE_EQ(content.layer().cornerRadius(), 20);
        EXPECT_EQ(content.layer().shadowColor(), ui::Color::black().withAlpha(0.025));
        EXPECT_DOUBLE_EQ(content.layer().shadowRadius(), 10);
        EXPECT_EQ(content.layer().shadowOffset(), (ui::Size{0, 5}));
        // In a 160-wide card the 96-wide title (32 + 96 + 32) and the 80-wide Start button (40 +
        // 80 + 40) are centred. The 140-wide picture keeps 10 points on each side and lies between
        // them, from y 58 to 142.
        EXPECT_EQ(windowFrame(*cell->titleLabel()), (ui::Rect{frame.x() + 32, frame.y() + 10, 96, 40}));
        EXPECT_EQ(windowFrame(*cell->startButton()), (ui::Rect{frame.x() + 40, frame.y() + 150, 80, 30}));
        EXPECT_EQ(windowFrame(*cell->artworkView()), (ui::Rect{frame.x() + 10, frame.y() + 58, 140, 84}));
    }
    snapshot("vision-grid");
}

TEST_F(VisionSceneTest, AFinishedSetStoredBeforeTheGridIsBuiltShowsItsMarksOnFirstDisplay) {
    // Stored before the grid is built, so the marks must come from the initial read.
    world.settings->finishedTests = {VisionTest::visualAcuity, VisionTest::astigmatism};
    showGrid();
    EXPECT_EQ(marked(), (std::set<VisionTest>{VisionTest::visualAcuity, VisionTest::astigmatism}));
    auto cell = card(VisionTest::astigmatism);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(samePicture(cell->accessoryView()->image(), ImageAsset{"success-check-icon"}.image()));
    auto frame = windowFrame(*cell);
    // The 24-point mark sits at maxX - 34 and y + 10, so it keeps 10 points from the card's right
    // and top edges.
    EXPECT_EQ(windowFrame(*cell->accessoryView()), (ui::Rect{frame.maxX() - 34, frame.y() + 10, 24, 24}))
        << "the mark in the top right corner, at its own size";
    snapshot("vision-grid-marks");
}

TEST_F(VisionSceneTest, ACardOpensItsDescriptionWithTheSelectionHapticOnlyWhileVibrationIsOn) {
    showGrid();
    world.clear();
    tapCard(VisionTest::astigmatism);
    ASSERT_TRUE(about());
    EXPECT_EQ(about()->test(), VisionTest::astigmatism);
    EXPECT_EQ(about()->delegate(), scene);
    // A tap on the picture gives the selection haptic and its prepare step, with no sound.
    EXPECT_EQ(world.haptics(), (std::vector<std::string>{"selection", "selection prepare"}));
    EXPECT_TRUE(world.sounds().empty());

    world.clear();
    // The description's close button gives the press feedback and logs the close after the open.
    host.tap(*about()->closeButton());
    settle();
    EXPECT_EQ(top(), home);
    EXPECT_EQ(world.haptics(), std::vector<std::string>{"impact(light)"}) << "the close button's feedback";
    EXPECT_EQ(world.sounds(), std::vector<std::string>{"click"});
    EXPECT_EQ(testEvents(),
              (std::vector<std::string>{"Test About Opened: astigmatism", "Test About Closed: astigmatism"}));

    // With vibration off, the next card opens its description silently.
    world.settings->vibrationOn = false;
    world.clear();
    tapCard(VisionTest::visualField);
    ASSERT_TRUE(about());
    EXPECT_EQ(about()->test(), VisionTest::visualField);
    EXPECT_TRUE(world.haptics().empty());
}

TEST_F(VisionSceneTest, StartOnACardGivesThePressFeedbackAndNoSelectionHaptic) {
    showGrid();
    world.clear();
    tapStart(VisionTest::contrastVision);
    ASSERT_TRUE(about());
    EXPECT_EQ(about()->test(), VisionTest::contrastVision);
    // Start gives the light impact and click of a press instead of the selection haptic, plus one
    // open event.
    EXPECT_EQ(world.haptics(), std::vector<std::string>{"impact(light)"});
    EXPECT_EQ(world.sounds(), std::vector<std::string>{"click"});
    EXPECT_EQ(testEvents(), std::vector<std::string>{"Test About Opened: contrast-vision"});
}

TEST_F(VisionSceneTest, TwoStartsPressedTogetherOpenOneDescriptionAndLogOnlyIt) {
    showGrid();
    auto first = card(VisionTest::colorBlindness), second = card(VisionTest::visualAcuity);
    ASSERT_TRUE(first && second);
    auto a = host.centerOf(*first->startButton()), b = host.centerOf(*second->startButton());
    // Two fingers press both Start buttons before either lifts. Only the color-blindness card,
    // pressed and lifted first, opens its description.
    host.touchDown(a, 0);
    host.touchDown(b, 1);
    host.touchUp(a, 0);
    host.touchUp(b, 1);
    settle();
    ASSERT_TRUE(about());
    EXPECT_EQ(about()->test(), VisionTest::colorBlindness);
    EXPECT_EQ(testEvents(), std::vector<std::string>{"Test About Opened: color-blindness"})
        << "the second description never opens, so it is not logged";

    // Start pressed twice on the description before the test screen covers it: one test starts.
    auto start = about()->startButton();
    // Two fingers press the description's Start button at once. Only one Started event may follow.
    host.touchDown(host.centerOf(*start), 0);
    host.touchDown(host.centerOf(*start), 1);
    host.touchUp(host.centerOf(*start), 0);
    host.touchUp(host.centerOf(*start), 1);
    settle();
    EXPECT_EQ(testEvents(), (std::vector<std::string>{"Test About Opened: color-blindness",
                                                      "Test Started: color-blindness"}));
}

// Start on each description shows that test's screen over the description; a confirmed close
// removes both at once, records nothing and asks for a review.
TEST_F(VisionSceneTest, StartOpensTheScreenOfEachTest) {
    showGrid();
    using Check = std::function<bool(const VisionTestViewController&)>;
    // Each test paired with a check of its screen's class. Visual field and astigmatism share the
    // questions screen.
    const std::vector<std::pair<VisionTest, Check>> cases{
        {VisionTest::colorBlindness,
         [](const auto& s) { return dynamic_cast<const ColorBlindnessTestViewController*>(&s) != nullptr; }},
        {VisionTest::visualAcuity,
         [](const auto& s) { return dynamic_cast<const VisualAcuityTestViewController*>(&s) != nullptr; }},
        {VisionTest::contrastVision,
         [](const auto& s) { return dynamic_cast<const ContrastVisionTestViewController*>(&s) != nullptr; }},
        {VisionTest::visualField,
         [](const auto& s) { return dynamic_cast<const VisionTestQuestionsViewController*>(&s) != nullptr; }},
        {VisionTest::astigmatism,
         [](const auto& s) { return dynamic_cast<const VisionTestQuestionsViewController*>(&s) != nullptr; }},
    };
    // Each confirmed close adds one dismissal and one review request, so both counts track this
    // counter.
    int reviews = 0;
    for (const auto& [test, isItsScreen] : cases) {
        std::string name(rawValue(test));
        SCOPED_TRACE(name);
        // Clears the events so each case sees only its own.
        world.analytics->events.clear();
        tapCard(test);
        auto description = about();
        ASSERT_TRUE(description);
        host.tap(*description->startButton());
        settle();

        // The test screen is presented by the description, not by the home screen.
        auto screen =
            std::dynamic_pointer_cast<VisionTestViewController>(description->presentedViewController());
        ASSERT_TRUE(screen) << "the test lies over the description";
        EXPECT_TRUE(isItsScreen(*screen));
        EXPECT_EQ(screen->engine().test(), test);
        EXPECT_EQ(screen->delegate(), scene);
        EXPECT_EQ(testEvents(),
                  (std::vector<std::string>{"Test About Opened: " + name, "Test Started: " + name}));

        // Leaves the instructions so the bar's close button can be reached, then confirms the
        // alert with yes.
        leaveInstructions();
        host.tap(*screen->bar()->closeButton());
        settle();
        tapAlertButton(LocalizedStrings::yes());
        settle();
        EXPECT_EQ(top(), home);
        EXPECT_EQ(scene->dismissals, ++reviews);
        EXPECT_EQ(review->requests, reviews);
        // A closed test is not recorded as finished.
        EXPECT_TRUE(world.settings->finishedTests.value().empty());
        EXPECT_EQ(testEvents().size(), 2u) << "an abandoned test sends nothing more";
    }
}

TEST_F(VisionSceneTest, AFinishedTestIsMarkedAtOnceAndDoneClosesEverythingInOneDismissal) {
    showGrid();
    tapCard(VisionTest::visualField);
    host.tap(*about()->startButton());
    settle();
    // Home presents the description, which presents the test screen: two levels to unwind.
    auto shownDescription =
        std::dynamic_pointer_cast<VisionTestAboutViewController>(home->presentedViewController());
    ASSERT_TRUE(shownDescription);
    auto screen =
        std::dynamic_pointer_cast<VisionTestViewController>(shownDescription->presentedViewController());
    ASSERT_TRUE(screen);

    finishTest(*screen);
    auto result = topAs<VisionTestResultViewController>();
    ASSERT_TRUE(result);
    // The mark appears as soon as the test finishes, before the grid is uncovered.
    EXPECT_EQ(marked(), std::set<VisionTest>{VisionTest::visualField})
        << "the card shows its mark while the screens still cover the grid";
    snapshot("vision-walk-result");

    host.tap(*result->doneButton());
    // One dismissal takes the description, the test and the result away together.
    EXPECT_EQ(scene->dismissals, 1);
    EXPECT_TRUE(shownDescription->isBeingDismissed());
    // The review request waits for the dismissal to finish.
    EXPECT_EQ(review->requests, 0) << "the review waits for the dismissal to end";
    settle();
    EXPECT_EQ(top(), home);
    EXPECT_FALSE(shownDescription->presentedViewController());
    EXPECT_EQ(review->requests, 1) << "asked for while \"ask to rate\" is on";
    EXPECT_EQ(testEvents(),
              (std::vector<std::string>{"Test About Opened: visual-field", "Test Started: visual-field",
                                        "Test Finished: visual-field"}));
    EXPECT_EQ(marked(), std::set<VisionTest>{VisionTest::visualField});
    snapshot("vision-grid-after-test");
}

// Right after Done the grid lies still while the dismissed screens slide away under the bottom
// edge: a tap on a card then is not lost.
TEST_F(VisionSceneTest, ACardTappedWhileTheFinishedTestSlidesAwayOpensItsDescription) {
    showGrid();
    tapCard(VisionTest::visualField);
    host.tap(*about()->startButton());
    settle();
    auto description =
        std::dynamic_pointer_cast<VisionTestAboutViewController>(home->presentedViewController());
    ASSERT_TRUE(description);
    auto screen = std::dynamic_pointer_cast<VisionTestViewController>(description->presentedViewController());
    ASSERT_TRUE(screen);
    finishTest(*screen);
    auto result = topAs<VisionTestResultViewController>();
    ASSERT_TRUE(result);
    host.tap(*result->doneButton());
    // 0.2 s in, the dismissal is still running when the card is tapped.
    host.advance(0.2);
    ASSERT_TRUE(host.window()->isTransitioning()) << "the dismissal has not ended by itself yet";

    auto cell = card(VisionTest::colorBlindness);
    ASSERT_TRUE(cell);
    host.tap(*cell->artworkView());
    settle();
    ASSERT_TRUE(about()) << "the tap reached the card";
    EXPECT_EQ(about()->test(), VisionTest::colorBlindness);
    // Settling lets the dismissal end and send its review request alongside the new description.
    EXPECT_EQ(review->requests, 1) << "the dismissal ended, with its review request";
}

TEST_F(VisionSceneTest, WithAskToRateOffNeitherDoneNorAConfirmedCloseAsksForAReview) {
    // A tweak store with askToRate set to false. The replacement installs it for this test's scope
    // only.
    auto tweaks =
        std::make_shared<TweakStore>("Tweaks", std::vector<TweakDescription>{describe(Tweaks::askToRate())},
                                     /*enabled=*/true);
    tweaks->setValue(Tweaks::askToRate(), false);
    foundation::ScopedReplacement<std::shared_ptr<const TweakStore>> noRating(Tweaks::storeSlot(), tweaks);
    showGrid();

    // The test screen over the description of `test`.
    auto start = [&](VisionTest test) {
        tapCard(test);
        auto description = about();
        // Returns an empty pointer when no description appears, so the caller's ASSERT fails.
        if (!description) return std::shared_ptr<VisionTestViewController>();
        host.tap(*description->startButton());
        settle();
        return std::dynamic_pointer_cast<VisionTestViewController>(description->presentedViewController());
    };

    auto screen = start(VisionTest::astigmatism);
    ASSERT_TRUE(screen);
    finishTest(*screen);
    auto result = topAs<VisionTestResultViewController>();
    ASSERT_TRUE(result);
    host.tap(*result->doneButton());
    settle();
    EXPECT_EQ(top(), home);
    EXPECT_EQ(scene->dismissals, 1);
    // Done with rating off asks for no review, though the dismissal still counts.
    EXPECT_EQ(review->requests, 0) << "after Done";

    screen = start(VisionTest::contrastVision);
    ASSERT_TRUE(screen);
    leaveInstructions();
    host.tap(*screen->bar()->closeButton());
    settle();
    tapAlertButton(LocalizedStrings::yes());
    settle();
    EXPECT_EQ(top(), home);
    EXPECT_EQ(scene->dismissals, 2);
    // A confirmed close with rating off asks for no review either.
    EXPECT_EQ(review->requests, 0) << "after a confirmed close";
}

TEST_F(VisionSceneTest, ADragThatBeginsOnAStartButtonScrollsTheGridAndCancelsTheButton) {
    showGrid();
    auto cell = card(VisionTest::contrastVision);
    ASSERT_TRUE(cell);
    auto button = cell->startButton();
    std::vector<std::string> buttonEvents;
    auto up = button->addAction(ui::ControlEvents::touchUpInside,
                                [&](ui::Control&, const ui::Event*) { buttonEvents.push_back("up"); });
    auto cancel = button->addAction(ui::ControlEvents::touchCancel, [&](ui::Control&, const ui::Event*) {
        buttonEvents.push_back("cancel");
    });
    const auto& grid = *list().collectionView();
    world.clear();

    ui::Point start = ui::HeadlessHost::centerOf(*button);
    host.touchDown(start);
    // Touch-down highlights the button and gives the light impact before any drag.
    EXPECT_TRUE(button->isHighlighted()) << "the button reacts at once";
    EXPECT_EQ(world.haptics(), std::vector<std::string>{"impact(light)"});
    // Ten moves of 8 points carry the finger 80 points up. By the end the grid has taken the touch
    // and the button has seen only a cancel.
    for (int step = 1; step <= 10; ++step) host.touchMove({start.x, start.y - 8.0 * step});
    EXPECT_EQ(buttonEvents, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_GT(grid.contentOffset().y, 0) << "the grid follows the finger";
    host.touchUp({start.x, start.y - 80});
    settle();
    EXPECT_EQ(buttonEvents, std::vector<std::string>{"cancel"});
    EXPECT_EQ(top(), home) << "no description opened";
    EXPECT_TRUE(testEvents().empty());
    // A second lets the grid bounce back to its minimum offset.
    host.advance(1);
    EXPECT_DOUBLE_EQ(grid.contentOffset().y, grid.minimumContentOffset().y) << "and bounces back";
}

TEST_F(VisionSceneTest, ASelectedRowWithoutAModelIsAProgrammerErrorAndDoesNothing) {
    showGrid();
    auto& listController = *scene->testListViewController();
    // Item 5 of section 0 lies past the five models, so the list has no model for it.
    listController.didSelectItem(*listController.collectionView(), ui::IndexPath{0, 5});
    // Exactly one debug assertion is raised, and no screen, haptic or event follows it.
    ASSERT_EQ(assertions.size(), 1u);
    EXPECT_EQ(assertions[0].message, "vision tests list no model at index path");
    settle();
    EXPECT_EQ(top(), home);
    EXPECT_TRUE(world.haptics().empty());
    EXPECT_TRUE(testEvents().empty());
}

TEST_F(VisionSceneTest, TheSceneIsMadeWithoutArgumentsAndOwnsItsList) {
    auto made = ui::make<VisionScene>(world.world);
    ASSERT_TRUE(made->testListViewController());
    // The five models exist before the view loads. loadViewIfNeeded then makes the list a child
    // whose delegate is the scene.
    EXPECT_EQ(made->testListViewController()->models().size(), 5u);
    made->loadViewIfNeeded();
    EXPECT_EQ(made->testListViewController()->parent(), made.get());
    EXPECT_EQ(made->testListViewController()->delegate(), made);
    EXPECT_EQ(made->view()->backgroundColor(), ui::Color::clear()) << "no colour of its own";
}

}  // namespace
}  // namespace vistrel
