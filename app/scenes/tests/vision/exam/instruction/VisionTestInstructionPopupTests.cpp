/*
 * Checks VisionTestInstructionPopup on its own: the card's layout for one, two or no instructions,
 * paging by button and by swipe, the page dots, the eye pages' hand and its bounce, closing by a
 * tap outside, touch feedback and snapshots. InstructionPopupTest shows a plain screen in a
 * headless phone host as the fixture is built. Its present method puts each popup over that screen
 * and waits one second of manual clock through settle. isShown then tells whether the popup is
 * still the screen's presented controller, and inCard measures subviews in the card's own
 * coordinates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/Bounce.h"
#include "resources/Asset.h"
#include "resources/LocalizedStrings.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/instruction/VisionTestInstructionPopup.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/PlainScreen.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"
#include "vision/exam/instruction/VisionTestInstructionDistancePageView.h"
#include "vision/exam/instruction/VisionTestInstructionEyesPageView.h"

namespace vistrel {
namespace {

using testsupport::windowFrame;

class InstructionPopupTest : public ::testing::Test {
protected:
    std::shared_ptr<VisionTestInstructionPopup> present(std::vector<VisionTestInstruction> instructions,
                                                        bool closable) {
        // Feedback comes from the test's fake world, so haptics and sounds can be read back from
        // it.
        auto popup = ui::make<VisionTestInstructionPopup>(WorldFeedback::make(world.world),
                                                          std::move(instructions), closable);
        screen->present(popup, true);
        settle();
        return popup;
    }
    // Lets transitions, scrolling and the run loop finish.
    void settle() { host.advance(1.0); }
    bool isShown(const std::shared_ptr<VisionTestInstructionPopup>& popup) const {
        return screen->presentedViewController() == popup;
    }
    ui::Rect inCard(const VisionTestInstructionPopup& popup, const ui::View& view) const {
        // Frames are measured in the card, the popup's content view, rather than in the window.
        return view.convert(view.bounds(), popup.contentView().get());
    }
    std::shared_ptr<VisionTestInstructionEyesPageView> eyesPage(const VisionTestInstructionPopup& popup,
                                                                std::size_t index) const {
        // at throws for a missing page, and the cast gives null when the page is not an eyes page.
        return std::dynamic_pointer_cast<VisionTestInstructionEyesPageView>(popup.pageViews().at(index));
    }

    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    // Members initialise in declaration order, so host already exists when this lambda shows the
    // screen.
    std::shared_ptr<testsupport::PlainScreen> screen = [this] {
        auto plain = ui::make<testsupport::PlainScreen>();
        host.show(plain);
        return plain;
    }();
};

TEST_F(InstructionPopupTest, OneInstructionShowsOnePageAndOk) {
    auto popup = present({VisionTestInstruction::close(Eye::right)}, true);

    // The card is 320 wide and centred in the 390-point screen, (390 - 320) / 2 = 35; a single
    // page makes it 330 tall, so it starts at y = 257.
    EXPECT_EQ(windowFrame(*popup->contentView()), (ui::Rect{35, (844 - 330) / 2.0, 320, 330}));
    EXPECT_EQ(inCard(*popup, *popup->scrollView()), (ui::Rect{0, 30, 320, 200}));
    // The button sits 30 above the card's bottom: 330 - 30 - 50 = 250.
    EXPECT_EQ(inCard(*popup, *popup->nextButton()), (ui::Rect{60, 330 - 30 - 50, 200, 50}));
    EXPECT_EQ(popup->nextButton()->currentTitle(), LocalizedStrings::ok());
    // A single page shows no dots.
    EXPECT_FALSE(popup->pageControl()->showsDots());

    ASSERT_EQ(popup->pageViews().size(), 1u);
    auto page = eyesPage(*popup, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->message(), "Cover your right eye");
    EXPECT_EQ(page->frame(), (ui::Rect{0, 0, 320, 200}));
    EXPECT_EQ(page->messageLabel()->frame(), (ui::Rect{30, 0, 260, 50}));
    // The eyes 10 apart around the centre, 65 above the bottom; the hand over the right one.
    EXPECT_EQ(page->leftEyeView()->frame(), (ui::Rect{160 - 5 - 64, 200 - 65 - 40, 64, 40}));
    // The left eye is at x 91 and the right eye at x 165, both at y 95 on the 200-tall page.
    EXPECT_EQ(page->rightEyeView()->frame(), (ui::Rect{160 + 5, 200 - 65 - 40, 64, 40}));
    EXPECT_EQ(page->handView()->superview(), page.get());
    // The hand starts 15 below the top of the eyes and is centred on the covered eye.
    EXPECT_EQ(page->handView()->frame().y(), page->leftEyeView()->frame().y() + 15);
    EXPECT_EQ(page->handView()->frame().midX(), page->rightEyeView()->frame().midX());

    host.tap(*popup->nextButton());
    settle();
    EXPECT_FALSE(isShown(popup));
}

TEST_F(InstructionPopupTest, TwoInstructionsPageThroughWithNext) {
    auto popup =
        present({VisionTestInstruction::keepAwayCM(), VisionTestInstruction::close(Eye::left)}, false);

    // A second page adds 30 to the card, making it 360 tall, to leave room for the dots.
    EXPECT_EQ(windowFrame(*popup->contentView()), (ui::Rect{35, (844 - 360) / 2.0, 320, 360}));
    EXPECT_EQ(inCard(*popup, *popup->scrollView()), (ui::Rect{0, 30, 320, 200}));
    EXPECT_EQ(inCard(*popup, *popup->nextButton()), (ui::Rect{60, 360 - 30 - 50, 200, 50}));
    auto dots = inCard(*popup, *popup->pageControl());
    // The dots span 230 to 270, just below the scroll view, which ends at 30 + 200 = 230, and
    // above the button at 360 - 30 - 50 = 280.
    EXPECT_EQ(dots.maxY(), 360 - 90);
    EXPECT_EQ(dots.height(), 40);
    EXPECT_DOUBLE_EQ(dots.midX(), 160);
    EXPECT_TRUE(popup->pageControl()->showsDots());
    EXPECT_EQ(popup->pageControl()->numberOfPages(), 2);
    EXPECT_EQ(popup->pageControl()->currentPageIndicatorTintColor(), Asset::sky().color());
    EXPECT_EQ(popup->pageControl()->dotRadius(), 5);
    EXPECT_EQ(popup->pageControl()->dotSpacing(), 14);
    EXPECT_EQ(popup->nextButton()->currentTitle(), LocalizedStrings::next());

    ASSERT_EQ(popup->pageViews().size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<VisionTestInstructionDistancePageView>(popup->pageViews()[0]));
    EXPECT_EQ(popup->pageViews()[0]->message(), "Keep your phone 30 cm away from your eyes");
    // The pages lie side by side, 320 apart, so the content is 2 × 320 wide.
    EXPECT_EQ(popup->pageViews()[1]->frame(), (ui::Rect{320, 0, 320, 200}));
    EXPECT_EQ(popup->scrollView()->contentSize(), (ui::Size{640, 200}));

    host.tap(*popup->nextButton());
    settle();
    EXPECT_TRUE(isShown(popup));
    // Next scrolls by one page width, and the dot progress counts pages, so the second page gives
    // 1.
    EXPECT_EQ(popup->scrollView()->contentOffset(), (ui::Point{320, 0}));
    EXPECT_DOUBLE_EQ(popup->pageControl()->progress(), 1);
    EXPECT_EQ(popup->nextButton()->currentTitle(), LocalizedStrings::next());  // chosen once
    auto page = eyesPage(*popup, 1);
    EXPECT_EQ(page->message(), "Cover your left eye");
    EXPECT_EQ(page->handView()->frame().midX(), page->leftEyeView()->frame().midX());

    host.tap(*popup->nextButton());
    settle();
    EXPECT_FALSE(isShown(popup));
}

TEST_F(InstructionPopupTest, ADotFollowsAScrollHalfWay) {
    auto popup =
        present({VisionTestInstruction::keepAwayCM(), VisionTestInstruction::close(Eye::left)}, false);
    // 160 is half of the 320-point page, so the dots follow the scroll between pages and not only
    // at page stops.
    popup->scrollView()->setContentOffset({160, 0});
    EXPECT_DOUBLE_EQ(popup->pageControl()->progress(), 0.5);
}

TEST_F(InstructionPopupTest, AfterASwipeToTheLastPageTheButtonCloses) {
    auto popup =
        present({VisionTestInstruction::keepAwayCM(), VisionTestInstruction::close(Eye::right)}, false);
    auto scroll = windowFrame(*popup->scrollView());
    // A right-to-left drag across the scroll view pages forward without using the button.
    host.drag({scroll.maxX() - 20, scroll.midY()}, {scroll.minX() + 20, scroll.midY()});
    settle();
    ASSERT_EQ(popup->scrollView()->contentOffset(), (ui::Point{320, 0}));
    // The button closes according to where the scroll stands, so it also closes after a swipe.
    host.tap(*popup->nextButton());
    settle();
    EXPECT_FALSE(isShown(popup));
}

TEST_F(InstructionPopupTest, WithoutAnEyeBothStayOpenAndNoHandShows) {
    auto popup = present({VisionTestInstruction::close(std::nullopt)}, true);
    auto page = eyesPage(*popup, 0);
    EXPECT_EQ(page->message(), "Keep both eyes open");
    // With no eye, the hand is never added and carries no animation.
    EXPECT_EQ(page->handView()->superview(), nullptr);
    EXPECT_TRUE(page->handView()->layer().animationKeys().empty());
}

TEST_F(InstructionPopupTest, ATapOutsideClosesOnlyAClosablePopup) {
    for (bool closable : {false, true}) {
        SCOPED_TRACE(closable);
        auto popup = present({VisionTestInstruction::close(Eye::right)}, closable);
        // On the card: nothing.
        host.tap(windowFrame(*popup->contentView()).center());
        settle();
        EXPECT_TRUE(isShown(popup));
        // Above the card.
        host.tap({195, 120});
        settle();
        // Only the closable popup goes away after a tap above the card.
        EXPECT_EQ(isShown(popup), !closable);
        if (isShown(popup)) {
            host.tap(*popup->nextButton());  // the button works either way
            settle();
            EXPECT_FALSE(isShown(popup));
        }
    }
}

TEST_F(InstructionPopupTest, WithoutInstructionsTheOkButtonCloses) {
    auto popup = present({}, false);
    // Without instructions, the card keeps the one-page size.
    EXPECT_EQ(windowFrame(*popup->contentView()).size, (ui::Size{320, 330}));
    EXPECT_EQ(popup->nextButton()->currentTitle(), LocalizedStrings::ok());
    EXPECT_TRUE(popup->pageViews().empty());
    host.tap(*popup->nextButton());
    settle();
    EXPECT_FALSE(isShown(popup));
}

TEST_F(InstructionPopupTest, TheHandBouncesWhileInAWindow) {
    // The popup is built but not presented, so its page is not in a window yet.
    auto popup = ui::make<VisionTestInstructionPopup>(
        WorldFeedback::make(world.world), std::vector{VisionTestInstruction::close(Eye::left)}, true);
    auto page = eyesPage(*popup, 0);
    auto& hand = page->handView()->layer();
    EXPECT_EQ(hand.animation(bounceKey), nullptr);  // not in a window yet

    screen->present(popup, false);
    host.runUntilIdle();
    auto running = hand.animation(bounceKey);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(hand.animationKeys().size(), 1u);

    // The presentation layer's ty is the hand's offset as drawn at the current clock.
    auto translation = [&] { return hand.presentation().transform.ty; };
    const double start = translation();
    host.advance(0.75);  // half a cycle: 25 points down
    EXPECT_NEAR(translation() - start, 25, 1);
    host.advance(0.75);  // back up
    EXPECT_NEAR(translation() - start, 0, 1);
    // A further hundred full cycles of 1.5 s go by and the same animation is still running, so the
    // bounce repeats without end.
    host.advance(1.5 * 100);  // and on, without end
    EXPECT_EQ(hand.animation(bounceKey), running);

    // Back in a window: a new bounce replaces the old one.
    auto superview = page->superview();
    // Leaving the window and rejoining it adds a fresh bounce under the same key, so only one
    // animation runs.
    page->removeFromSuperview();
    superview->addSubview(page);
    EXPECT_NE(hand.animation(bounceKey), running);
    EXPECT_EQ(hand.animationKeys().size(), 1u);
}

TEST_F(InstructionPopupTest, TouchDownOnTheButtonGivesFeedback) {
    auto popup = present({VisionTestInstruction::close(Eye::right)}, false);
    world.clear();
    // A touch down with no release: the feedback comes at the press, before any tap completes.
    host.touchDown(ui::HeadlessHost::centerOf(*popup->nextButton()));
    EXPECT_EQ(world.haptics(), (std::vector<std::string>{"impact(light)"}));
    EXPECT_EQ(world.sounds(), (std::vector<std::string>{"click"}));
}

TEST_F(InstructionPopupTest, Snapshots) {
    auto one = present({VisionTestInstruction::close(Eye::right)}, true);
    // Compared with stored reference images in the scenes group.
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "instruction-popup-cover-right"));
    host.tap(*one->nextButton());
    settle();

    auto two =
        present({VisionTestInstruction::keepAwayCM(), VisionTestInstruction::close(std::nullopt)}, false);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "instruction-popup-distance"));
    // Next on the two-page popup scrolls to its second page, the both-eyes-open one.
    host.tap(*two->nextButton());
    settle();
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "instruction-popup-both-eyes-open"));
}

TEST_F(InstructionPopupTest, ASecondPressWhileClosingLeavesTheScreenBelowAlone) {
    // A second screen sits between the plain screen and the popup, to show whether extra presses
    // reach past the popup.
    auto test = ui::make<testsupport::PlainScreen>();
    screen->present(test, false);
    host.runUntilIdle();
    auto popup = ui::make<VisionTestInstructionPopup>(
        WorldFeedback::make(world.world), std::vector{VisionTestInstruction::close(Eye::right)}, true);
    test->present(popup, true);
    settle();

    host.tap(*popup->nextButton());
    // 0.05 s into the popup's dismissal, the button and the backdrop are pressed again.
    host.advance(0.05);
    host.tap(*popup->nextButton());
    host.tap({195, 100});  // and outside
    settle();
    // Only the popup has left; the test screen is still presented.
    EXPECT_EQ(test->presentedViewController(), nullptr);
    EXPECT_EQ(screen->presentedViewController(), test);
}

}  // namespace
}  // namespace vistrel
