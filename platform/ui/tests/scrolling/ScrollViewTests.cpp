/*
 * Drives a ScrollView through a HeadlessHost with simulated touches, wheel deltas and clock
 * advances, then checks the content offsets, delegate callbacks and control events that result.
 * The fixture puts a button at the top of 1000 points of content in a 400-point-high scroll view.
 * It records delegate calls in ScrollLog and button actions in buttonEvents, and each test
 * compares those logs with the sequence it expects. Tests advance the host's clock between steps
 * so that delays, decelerations, springs and animations have time to run. The standalone tests
 * build their own trees to cover cancelling controls, paging and safe-area insets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testsupport/GeometryPrinting.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/scrolling/ScrollView.h"

namespace ui {
namespace {

// Turns delegate callbacks into data the tests can compare: each didScroll appends the current
// offset and each lifecycle callback appends a fixed name, so one vector comparison checks the
// order of events.
struct ScrollLog : ScrollViewDelegate {
    std::vector<Point> offsets;
    std::vector<std::string> events;
    void scrollViewDidScroll(ScrollView& s) override { offsets.push_back(s.contentOffset()); }
    void scrollViewWillBeginDragging(ScrollView&) override { events.push_back("begin drag"); }
    // The decelerate flag picks one of two names, which is how the tests tell a release with a
    // fling from a still release.
    void scrollViewDidEndDragging(ScrollView&, bool decelerate) override {
        events.push_back(decelerate ? "end drag, decelerate" : "end drag");
    }
    void scrollViewDidEndDecelerating(ScrollView&) override { events.push_back("end decelerating"); }
    void scrollViewDidEndScrollingAnimation(ScrollView&) override { events.push_back("end animation"); }
};

// A 300 x 400 scroll view at (40, 100) with 1000 points of content and a button at the top of
// the content, on a flat screen.
class ScrollFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto screen = ui::make<ViewController>();
        scroll = std::make_shared<ScrollView>(Rect{40, 100, 300, 400});
        scroll->setContentSize({300, 1000});
        scroll->setDelegate(log);
        button = std::make_shared<Button>(Rect{0, 0, 300, 100});
        // Each pair maps a control event to the name the tests expect; each action captures the
        // fixture and appends its name to buttonEvents, and the registrations are stored in
        // buttonActions.
        for (auto [event, name] : {std::pair{ControlEvents::touchDown, "down"},
                                   {ControlEvents::touchUpInside, "up"},
                                   {ControlEvents::touchCancel, "cancel"}})
            button
                ->addAction(event,
                            [this, name = name](Control&, const Event*) { buttonEvents.push_back(name); })
                .store(buttonActions);
        // At offset zero, screen point (190, 150) maps to content point (150, 50), which is inside
        // this button; the touch tests rely on that.
        scroll->addSubview(button);
        screen->view()->addSubview(scroll);
        host.show(screen);
    }
    // A drag whose moves are `dt` apart, so the release speed is known.
    void slowDrag(Point from, Point to, int steps, double dt) {
        // Interpolates linearly in `steps` equal moves, each dt seconds after the last; with 10
        // steps over 200 points, the finger moves 20 points every 0.05 s.
        host.touchDown(from);
        for (int i = 1; i <= steps; ++i) {
            double t = double(i) / steps;
            host.advance(dt);
            host.touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        host.advance(0.2);  // a pause before the release: no fling
        host.touchUp(to);
    }

    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<Button> button;
    std::shared_ptr<ScrollLog> log = std::make_shared<ScrollLog>();
    std::vector<std::string> buttonEvents;
    // Members are destroyed in reverse order, so this set goes before buttonEvents, the vector its
    // actions append to.
    reactive::CancellableSet buttonActions;
};

TEST_F(ScrollFixture, ADragMovesTheContentWithTheFinger) {
    // The finger rises 200 points in ten 20-point moves; the first move only starts the drag, so
    // the content travels 200 − 20 = 180.
    slowDrag({190, 450}, {190, 250}, 10, 0.05);
    // The move that makes it a drag (20 points) only decides that it is one.
    EXPECT_NEAR(scroll->contentOffset().y, 180, 1e-6);
    EXPECT_EQ(log->events, (std::vector<std::string>{"begin drag", "end drag"}));
    EXPECT_FALSE(log->offsets.empty());
    // The 0.2 s pause in slowDrag leaves no release speed, so the drag ends without deceleration
    // and without the decelerate flag.
    EXPECT_FALSE(scroll->isDecelerating());
}

TEST_F(ScrollFixture, AFlingDeceleratesToAStop) {
    // Five quick moves over 150 points leave the finger moving at release, so the view keeps
    // scrolling on its own.
    host.drag({190, 450}, {190, 300}, 5);
    EXPECT_TRUE(scroll->isDecelerating());
    double released = scroll->contentOffset().y;
    host.advance(4);
    EXPECT_GT(scroll->contentOffset().y, released + 50);
    // The fling may stop short of the maximum offset, but it is checked not to pass it.
    EXPECT_LE(scroll->contentOffset().y, scroll->maximumContentOffset().y);
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(log->events.back(), "end decelerating");
}

TEST_F(ScrollFixture, PullingPastTheTopRubberBandsAndSpringsBack) {
    // The touch starts inside the scroll view (y 100 to 500) at offset zero, so pulling down can
    // only go above the top.
    host.touchDown({190, 200});
    host.touchMove({190, 215});
    host.touchMove({190, 415});
    double pulled = scroll->contentOffset().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // less than the finger travelled
    // The pause removes the release speed, so only the spring acts, and two seconds bring the
    // content exactly back to the top.
    host.advance(0.2);
    host.touchUp({190, 415});
    host.advance(2);
    EXPECT_EQ(scroll->contentOffset(), (Point{0, 0}));
}

TEST_F(ScrollFixture, WithoutBounceTheContentStopsAtItsEdge) {
    // This is the same pull as in the rubber-band test, but here the offset is held at 0 instead
    // of going negative.
    scroll->setBounces(false);
    host.touchDown({190, 200});
    host.touchMove({190, 215});
    host.touchMove({190, 415});
    EXPECT_EQ(scroll->contentOffset().y, 0);
    host.touchUp({190, 415});
}

TEST_F(ScrollFixture, AnimatedOffsetReportsEveryStepAndItsEnd) {
    // An animated set leaves the offset unchanged until the clock moves; 0.35 s in total is enough
    // for it to reach 300.
    scroll->setContentOffset({0, 300}, true);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    host.advance(0.15);
    EXPECT_NEAR(scroll->contentOffset().y, 150, 1e-2);  // ease-in-out is halfway at half time
    host.advance(0.2);
    EXPECT_EQ(scroll->contentOffset().y, 300);
    // The delegate hears each intermediate offset and a single end-of-animation event, and no drag
    // events, since no finger was involved.
    EXPECT_GE(log->offsets.size(), 9u);
    EXPECT_EQ(log->events, std::vector<std::string>{"end animation"});
}

TEST_F(ScrollFixture, TheWheelStepsWithinTheContent) {
    // Point (190, 300) lies inside the scroll view; a delta of two wheel steps moves the content
    // 80 points, and the result tells whether a scroll view took the delta.
    ASSERT_TRUE(ScrollView::routeScrollWheel(*host.window(), {190, 300}, {0, 2 * ScrollView::wheelStep}));
    EXPECT_EQ(scroll->contentOffset().y, 80);
    // A 5000-point delta is clamped to the maximum offset, 1000 − 400 = 600.
    ScrollView::routeScrollWheel(*host.window(), {190, 300}, {0, 5000});
    EXPECT_EQ(scroll->contentOffset().y, 600);
    EXPECT_FALSE(ScrollView::routeScrollWheel(*host.window(), {190, 300}, {0, 40}));  // at the end
    EXPECT_FALSE(ScrollView::routeScrollWheel(*host.window(), {10, 10}, {0, -40}));   // beside it
}

TEST_F(ScrollFixture, ContentTouchesWaitBrieflyForADrag) {
    // At (190, 150) the finger is on the button, but the scroll view holds the touch back for
    // contentTouchDelay to see whether a drag starts; only after that does the button get
    // touchDown and its highlight.
    host.touchDown({190, 150});
    EXPECT_TRUE(buttonEvents.empty());
    EXPECT_FALSE(button->isHighlighted());
    host.advance(ScrollView::contentTouchDelay + 0.02);
    EXPECT_EQ(buttonEvents, std::vector<std::string>{"down"});
    EXPECT_TRUE(button->isHighlighted());
    host.touchUp({190, 150});
    EXPECT_EQ(buttonEvents, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ScrollFixture, AQuickTapStillReachesAButton) {
    // A tap released before the delay still delivers both the held-back touchDown and the
    // touchUpInside.
    host.tap({190, 150});
    EXPECT_EQ(buttonEvents, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ScrollFixture, ADragThatStartsOnAButtonScrollsAtOnceWhenItHasNotTheTouchYet) {
    // The drag begins before the delay ends, so the scroll view keeps the touch: the button hears
    // nothing, and the 100-point move minus the 20-point start gives an offset of 80.
    host.drag({190, 150}, {190, 50}, 5);
    EXPECT_TRUE(buttonEvents.empty());
    EXPECT_EQ(scroll->contentOffset().y, 80);
}

TEST_F(ScrollFixture, ATrackingControlKeepsItsTouchByDefault) {
    // With delays off, the button takes the touch at once and a plain ScrollView does not take it
    // back, so the content stays put and the button sees a full press.
    scroll->setDelaysContentTouches(false);
    host.drag({190, 150}, {190, 50}, 5);
    EXPECT_EQ(scroll->contentOffset().y, 0);
    EXPECT_EQ(buttonEvents, (std::vector<std::string>{"down", "up"}));
}

// The vision list's collection lets a drag take the touch from its Start buttons.
struct CancellingScrollView : ScrollView {
    using ScrollView::ScrollView;
    bool touchesShouldCancel(View& view) override {
        // Any Control gives up its touch to a drag; other views get the base class's answer.
        return dynamic_cast<Control*>(&view) || ScrollView::touchesShouldCancel(view);
    }
};

TEST(ScrollCancelTest, ADragThatStartsOnAButtonScrollsAndCancelsTheButton) {
    HeadlessHost host{DeviceProfile::flat()};
    auto screen = ui::make<ViewController>();
    auto scroll = std::make_shared<CancellingScrollView>(Rect{40, 100, 300, 400});
    scroll->setContentSize({300, 1000});
    scroll->setDelaysContentTouches(false);
    auto button = std::make_shared<Button>(Rect{0, 0, 300, 100});
    std::vector<std::string> events;
    // The three registrations live in locals until the test ends; their lambdas append to `events`
    // by reference, and `events` is declared first, so it outlives them.
    auto down = button->addAction(ControlEvents::touchDown,
                                  [&](Control&, const Event*) { events.push_back("down"); });
    auto up = button->addAction(ControlEvents::touchUpInside,
                                [&](Control&, const Event*) { events.push_back("up"); });
    auto cancel = button->addAction(ControlEvents::touchCancel,
                                    [&](Control&, const Event*) { events.push_back("cancel"); });
    scroll->addSubview(button);
    screen->view()->addSubview(scroll);
    host.show(screen);

    host.touchDown({190, 150});
    EXPECT_EQ(events, std::vector<std::string>{"down"});  // the press feedback comes at once
    host.touchMove({190, 145});                           // within the slop: still the button's
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    // Thirty points from the start exceeds the slop, so the scroll view takes the touch: the
    // button gets touchCancel and loses its highlight.
    host.touchMove({190, 120});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_FALSE(button->isHighlighted());
    host.touchMove({190, 60});
    host.touchUp({190, 60});
    // No touchUpInside follows the cancel, and the content has moved at least 60 of the 90 points
    // the finger travelled.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "cancel"}));
    EXPECT_GE(scroll->contentOffset().y, 60);
}

TEST(ScrollPagingTest, ReleasingSnapsToTheNearestPageOrTheFlickedOne) {
    HeadlessHost host{DeviceProfile::flat()};
    auto screen = ui::make<ViewController>();
    // The view is 300 points wide over 900 points of content, so pages sit at offsets 0, 300 and
    // 600.
    auto scroll = std::make_shared<ScrollView>(Rect{45, 200, 300, 200});
    scroll->setContentSize({900, 200});
    scroll->setPagingEnabled(true);
    screen->view()->addSubview(scroll);
    host.show(screen);

    // Ten horizontal moves 0.05 s apart, then a 0.2 s pause so the release has no speed, then one
    // second for the snap to finish.
    auto slow = [&](Point from, Point to) {
        host.touchDown(from);
        for (int i = 1; i <= 10; ++i) {
            host.advance(0.05);
            host.touchMove({from.x + (to.x - from.x) * i / 10, from.y});
        }
        host.advance(0.2);
        host.touchUp(to);
        host.advance(1);
    };
    // A 200-point drag passes the 150-point half page, so the release snaps forward to 300.
    slow({300, 300}, {100, 300});  // more than half a page
    EXPECT_EQ(scroll->contentOffset(), (Point{300, 0}));
    slow({300, 300}, {250, 300});  // less than half: back
    EXPECT_EQ(scroll->contentOffset(), (Point{300, 0}));
    // Three quick moves over only 50 points leave speed at release, and that speed alone turns the
    // page from 300 to 600.
    host.drag({300, 300}, {250, 300}, 3);  // a flick turns the page
    host.advance(1);
    EXPECT_EQ(scroll->contentOffset(), (Point{600, 0}));
    // A fast 240-point drag to the right from 600 lands at 300, one page from where it started,
    // not at 0.
    host.drag({100, 300}, {340, 300}, 3);  // no further than the first page
    host.advance(1);
    EXPECT_EQ(scroll->contentOffset(), (Point{300, 0}));
}

TEST(ScrollInsetTest, TheSafeAreaAddsToTheContentInsetAndTheContentStartsBelowIt) {
    HeadlessHost host{DeviceProfile::phone()};
    auto screen = ui::make<ViewController>();
    auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 390, 844});
    scroll->setContentSize({390, 2000});
    scroll->setContentInset({10, 0, 0, 0});
    screen->view()->addSubview(scroll);
    host.show(screen);
    // The adjusted inset adds the phone's safe area to the content inset: top 10 + 47 = 57 and
    // bottom 0 + 34 = 34. The first offset of −57 puts the top of the content just under it.
    EXPECT_EQ(scroll->adjustedContentInset(), (EdgeInsets{57, 0, 34, 0}));
    EXPECT_EQ(scroll->contentOffset(), (Point{0, -57}));
    // The bottom inset extends the scroll range past the content: 2000 + 34 − 844 = 1190.
    EXPECT_EQ(scroll->maximumContentOffset().y, 2000 + 34 - 844);
    scroll->setContentInsetAdjustmentBehavior(ContentInsetAdjustmentBehavior::never);
    host.runUntilIdle();
    // With adjustment set to never, only the content inset remains, and the offset follows it from
    // −57 to −10.
    EXPECT_EQ(scroll->adjustedContentInset(), (EdgeInsets{10, 0, 0, 0}));
    EXPECT_EQ(scroll->contentOffset(), (Point{0, -10}));
}

}  // namespace
}  // namespace ui
