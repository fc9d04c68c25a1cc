/*
 * Tests gesture recognizers driven through HeadlessHost, which synthesises touches at window
 * points. The window routes those touches to the hit view and to recognizers on it or its
 * ancestors. The fixture builds a panel at (50, 100) with a touch-logging view over its top 100
 * points and a button at panel y 200. Window point (100, 150) therefore lands on the logging view
 * and (100, 325) on the button. Each attached recognizer's action appends the state it reports, so
 * tests check when it ends, fails or cancels, what the views underneath still receive, and how pan
 * translation is measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testsupport/GeometryPrinting.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/input/PanGestureRecognizer.h"
#include "ui/input/ScreenEdgePanGestureRecognizer.h"
#include "ui/input/TapGestureRecognizer.h"

namespace ui {
namespace {

using State = GestureRecognizer::State;

// A recognizer hears touches from the window's router alone, which also resets it; its kinds keep
// those hooks protected too.
template <class R>
concept OpensRecognizerHooks = requires(R& r, const TouchSet& touches, const Event& event) {
    // The concept holds if any one hook or reset can be called from outside, so each static_assert
    // below requires that none of them is public on that class.
    r.touchesBegan(touches, event);
}
|| requires(R& r, const TouchSet& touches, const Event& event) {
    r.touchesMoved(touches, event);
}
|| requires(R& r, const TouchSet& touches, const Event& event) {
    r.touchesEnded(touches, event);
}
|| requires(R& r, const TouchSet& touches, const Event& event) {
    r.touchesCancelled(touches, event);
}
|| requires(R& r) {
    r.reset();
};
static_assert(!OpensRecognizerHooks<GestureRecognizer>);
static_assert(!OpensRecognizerHooks<TapGestureRecognizer>);
static_assert(!OpensRecognizerHooks<PanGestureRecognizer>);
static_assert(!OpensRecognizerHooks<ScreenEdgePanGestureRecognizer>);

// A view that logs the touches it gets.
struct TouchLog : View {
    std::vector<std::string> log;
    void touchesBegan(const TouchSet&, const Event&) override { log.push_back("began"); }
    void touchesMoved(const TouchSet&, const Event&) override { log.push_back("moved"); }
    void touchesEnded(const TouchSet&, const Event&) override { log.push_back("ended"); }
    void touchesCancelled(const TouchSet&, const Event&) override { log.push_back("cancelled"); }
};

// A screen with a panel at (50, 100, 300, 300) holding a touch-logging view and a button.
class GestureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto screen = ui::make<ViewController>();
        // The panel's frame is in the screen view's coordinates, while the leaf's and button's
        // frames are in the panel's. The leaf covers window y 100 to 200, and the button covers x
        // 50 to 150, y 300 to 350.
        panel = std::make_shared<View>(Rect{50, 100, 300, 300});
        leaf = std::make_shared<TouchLog>();
        leaf->setFrame({0, 0, 300, 100});
        button = std::make_shared<Button>(Rect{0, 200, 100, 50});
        // Each addAction result is kept in actions, which lives as long as the fixture, as the
        // callbacks capturing this do.
        button
            ->addAction(ControlEvents::touchUpInside,
                        [this](Control&, const Event*) { events.push_back("tap"); })
            .store(actions);
        button
            ->addAction(ControlEvents::touchCancel,
                        [this](Control&, const Event*) { events.push_back("cancel"); })
            .store(actions);
        panel->addSubview(leaf);
        panel->addSubview(button);
        screen->view()->addSubview(panel);
        host.show(screen);
    }
    // Records each state the recognizer reports.
    template <class R>
    std::shared_ptr<R> attach(std::shared_ptr<R> recognizer, View& view) {
        // Every action call pushes the recognizer's current state, so states lists the reported
        // transitions in order.
        recognizer->addAction([this](GestureRecognizer& r) { states.push_back(r.state()); }).store(actions);
        view.addGestureRecognizer(recognizer);
        return recognizer;
    }

    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<View> panel;
    std::shared_ptr<TouchLog> leaf;
    std::shared_ptr<Button> button;
    std::vector<State> states;
    std::vector<std::string> events;
    reactive::CancellableSet actions;
};

TEST_F(GestureFixture, TapRecognizesOnceAndReportsWhereItHappened) {
    auto tap = attach(std::make_shared<TapGestureRecognizer>(), *panel);
    host.tap({100, 150});
    EXPECT_EQ(states, std::vector<State>{State::ended});
    // The location is in panel coordinates: window (100, 150) minus the panel's origin (50, 100)
    // gives (50, 50).
    EXPECT_EQ(tap->location(panel.get()), (Point{50, 50}));
    EXPECT_EQ(tap->state(), State::possible);  // ready for the next gesture
    // By default a recognized tap cancels the view's touch, so the leaf sees cancelled instead of
    // ended.
    EXPECT_EQ(leaf->log, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(GestureFixture, TapFailsWhenTheFingerTravels) {
    attach(std::make_shared<TapGestureRecognizer>(), *panel);
    // A 50-point travel fails the tap, so no action fires and the leaf's touch ends normally.
    host.drag({100, 150}, {100, 200});
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(leaf->log.back(), "ended");
}

TEST_F(GestureFixture, DelegateRefusalFailsTheGesture) {
    struct Refuse : GestureRecognizerDelegate {
        int asked = 0;
        // The delegate is asked once per gesture; returning false fails the tap before it can
        // report ended.
        bool gestureRecognizerShouldBegin(GestureRecognizer&) override {
            ++asked;
            return false;
        }
    };
    auto refuse = std::make_shared<Refuse>();
    auto tap = attach(std::make_shared<TapGestureRecognizer>(), *panel);
    tap->setDelegate(refuse);
    host.tap({100, 150});
    EXPECT_EQ(refuse->asked, 1);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(leaf->log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(GestureFixture, AControlTakesItsTapBeforeAnAncestorsRecognizer) {
    auto tap = attach(std::make_shared<TapGestureRecognizer>(), *panel);
    tap->setCancelsTouchesInView(false);
    // The button's touchUpInside fires and the panel's tap never reports. (300, 325) is inside the
    // panel but right of the button, so the tap recognizes there.
    host.tap({100, 325});  // on the button
    EXPECT_EQ(events, std::vector<std::string>{"tap"});
    EXPECT_TRUE(states.empty());
    host.tap({300, 325});  // beside it
    EXPECT_EQ(states, std::vector<State>{State::ended});
}

TEST_F(GestureFixture, TouchesStayWithTheViewWhenTheRecognizerDoesNotCancelThem) {
    auto tap = attach(std::make_shared<TapGestureRecognizer>(), *panel);
    tap->setCancelsTouchesInView(false);
    host.tap({100, 150});
    EXPECT_EQ(states, std::vector<State>{State::ended});
    // With cancelling turned off, the recognizer ends and the leaf still gets its ended.
    EXPECT_EQ(leaf->log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(GestureFixture, PanReportsItsTranslationThroughItsStates) {
    auto pan = attach(std::make_shared<PanGestureRecognizer>(), *panel);
    std::vector<Point> translations;
    auto translated = pan->addAction([&](GestureRecognizer& r) {
        translations.push_back(static_cast<PanGestureRecognizer&>(r).translation(panel.get()));
    });
    host.touchDown({100, 150});
    // A 5-point move does not begin the pan, while the move to 120 does. Translation is counted
    // from there, so began reports (0, 0) and the move to (140, 170) reports (20, 20). ended
    // repeats the last value. The leaf got the early move before recognition cancelled it.
    host.touchMove({105, 150});  // within the hysteresis
    EXPECT_TRUE(states.empty());
    host.touchMove({120, 150});
    host.touchMove({140, 170});
    host.touchUp({140, 170});
    EXPECT_EQ(states, (std::vector<State>{State::began, State::changed, State::ended}));
    EXPECT_EQ(translations, (std::vector<Point>{{0, 0}, {20, 20}, {20, 20}}));
    EXPECT_EQ(leaf->log, (std::vector<std::string>{"began", "moved", "cancelled"}));
}

TEST_F(GestureFixture, SetTranslationRebasesTheMeasure) {
    auto pan = attach(std::make_shared<PanGestureRecognizer>(), *panel);
    std::vector<Point> translations;
    auto rebased = pan->addAction([&](GestureRecognizer& r) {
        auto& p = static_cast<PanGestureRecognizer&>(r);
        translations.push_back(p.translation(nullptr));
        // Resetting to zero in each action makes each report the movement since the previous one.
        // Began gives (0, 0), the move to 130 gives (10, 0), and the move to (131, 155) gives (1,
        // 5). Ended gives (0, 0), since the touch did not move again.
        p.setTranslation({}, nullptr);
    });
    host.touchDown({100, 150});
    host.touchMove({120, 150});
    host.touchMove({130, 150});
    host.touchMove({131, 155});
    host.touchUp({131, 155});
    EXPECT_EQ(translations, (std::vector<Point>{{0, 0}, {10, 0}, {1, 5}, {0, 0}}));
}

TEST_F(GestureFixture, TranslationIsMeasuredInTheGivenViewsCoordinates) {
    // With the panel scaled by 2, the pan begins at x 220. The further 20 window points to 240
    // come out as 10 in the panel's coordinates.
    panel->setTransform(Transform::scale(2));
    auto pan = attach(std::make_shared<PanGestureRecognizer>(), *panel);
    Point last;
    auto translated = pan->addAction(
        [&](GestureRecognizer& r) { last = static_cast<PanGestureRecognizer&>(r).translation(panel.get()); });
    host.touchDown({200, 250});
    host.touchMove({220, 250});
    host.touchMove({240, 250});
    host.touchUp({240, 250});
    EXPECT_EQ(last, (Point{10, 0}));
}

TEST_F(GestureFixture, CancelledTouchesCancelARunningPan) {
    attach(std::make_shared<PanGestureRecognizer>(), *panel);
    host.touchDown({100, 150});
    host.touchMove({130, 150});
    // The single move past the hysteresis began the pan without a changed, so cancelling touch 0
    // reports cancelled straight after began.
    host.window()->touchCancel(0, host.clock().now());
    EXPECT_EQ(states, (std::vector<State>{State::began, State::cancelled}));
}

TEST_F(GestureFixture, ScreenEdgePanBeginsOnlyFromItsEdge) {
    auto edge = attach(std::make_shared<ScreenEdgePanGestureRecognizer>(), *host.window());
    // A drag from x 5 inward begins and ends the pan. A drag starting mid-screen, or one running
    // mostly along the edge, reports nothing. Once the edge is set to right, a leftward drag from
    // x 385 begins it.
    host.drag({5, 300}, {100, 300});
    EXPECT_EQ(states.front(), State::began);
    EXPECT_EQ(states.back(), State::ended);
    states.clear();
    host.drag({200, 300}, {300, 300});  // from the middle
    host.drag({5, 300}, {10, 400});     // along the edge
    EXPECT_TRUE(states.empty());
    edge->setEdge(ScreenEdgePanGestureRecognizer::Edge::right);
    host.drag({385, 300}, {300, 300});
    EXPECT_EQ(states.front(), State::began);
}

TEST_F(GestureFixture, TheFirstToRecognizeFailsTheOthers) {
    // The pan on the panel recognizes the 100-point drag and fails the leaf's tap. The tap reports
    // nothing, so states starts with the pan's began, and the tap is reset to possible.
    auto tap = attach(std::make_shared<TapGestureRecognizer>(), *leaf);
    auto pan = attach(std::make_shared<PanGestureRecognizer>(), *panel);
    host.drag({100, 150}, {200, 150});
    EXPECT_EQ(states.front(), State::began);
    EXPECT_EQ(tap->state(), State::possible);  // reset after failing
}

TEST_F(GestureFixture, DelayedTouchesReachTheViewOnlyIfTheRecognizerFails) {
    auto pan = attach(std::make_shared<PanGestureRecognizer>(), *panel);
    // With delaysTouchesBegan, the leaf gets began only once the pan fails, as on the tap. When
    // the pan recognizes during the drag, the leaf gets nothing at all.
    pan->setDelaysTouchesBegan(true);
    host.tap({100, 150});
    EXPECT_EQ(leaf->log, (std::vector<std::string>{"began", "ended"}));
    leaf->log.clear();
    host.drag({100, 150}, {200, 150});
    EXPECT_TRUE(leaf->log.empty());
}

TEST_F(GestureFixture, RemovedRecognizersStopWatching) {
    auto tap = attach(std::make_shared<TapGestureRecognizer>(), *panel);
    // Removal clears the recognizer's view, and the later tap on the panel no longer reaches it.
    panel->removeGestureRecognizer(*tap);
    EXPECT_EQ(tap->view(), nullptr);
    host.tap({100, 150});
    EXPECT_TRUE(states.empty());
}

}  // namespace
}  // namespace ui
