/*
 * Checks that controls turn touches into the right events and run their actions, that a Switch
 * toggles and slides its thumb, and that a Button falls back to its normal-state content and lays
 * itself out. ControlFixture puts one control on a screen shown in a headless host and gives each
 * event an action that appends the event's name to log. Tests feed touches through the host and
 * compare log with the names they expect. The fixture's actions stay registered only while their
 * handles sit in actions. host.advance runs between taps so that two taps don't count as a quick
 * repeat. The Button tests use a button that is in no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/GeometryPrinting.h"
#include "ui/animation/ViewAnimation.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Switch.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Layer.h"

namespace ui {
namespace {

// The names here are the strings that every expected log compares against, so renaming one changes
// all of those lists.
const std::vector<std::pair<ControlEvents, std::string>> kEventNames = {
    {ControlEvents::touchDown, "down"},         {ControlEvents::touchDownRepeat, "repeat"},
    {ControlEvents::touchDragInside, "inside"}, {ControlEvents::touchDragOutside, "outside"},
    {ControlEvents::touchDragEnter, "enter"},   {ControlEvents::touchDragExit, "exit"},
    {ControlEvents::touchUpInside, "upInside"}, {ControlEvents::touchUpOutside, "upOutside"},
    {ControlEvents::touchCancel, "cancel"},     {ControlEvents::valueChanged, "changed"},
};

// A screen with one control at (100, 100, 100, 50) that logs every event it sends.
template <class C>
class ControlFixture : public ::testing::Test {
protected:
    // Runs before each test. It leaves the control registered for every event in kEventNames, with
    // its handles held by the fixture.
    void SetUp() override {
        control = std::make_shared<C>();
        control->setFrame({100, 100, 100, 50});
        auto screen = ui::make<ViewController>();
        screen->view()->addSubview(control);
        host.show(screen);
        // The init-capture copies name into the lambda because C++17 lambdas cannot capture a
        // structured binding directly. The copy also outlives the loop variable.
        for (auto& [event, name] : kEventNames) {
            // addAction returns the handle that keeps the action registered. If it were not
            // stored, the logging action would stop running, as AnActionLastsAsLongAsItsHandle
            // shows.
            control
                ->addAction(event,
                            [this, name = name](Control& c, const Event*) {
                                // The highlight is read when the event is sent, so "*" records the
                                // state at that moment and not after the touch.
                                log.push_back(name + (c.isHighlighted() ? "*" : ""));
                            })
                .store(actions);
        }
    }
    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<C> control;
    std::vector<std::string> log;
    reactive::CancellableSet actions;
};

using ControlEventTable = ControlFixture<Control>;

// "*" marks events sent while the control is highlighted.
TEST_F(ControlEventTable, TouchSequencesSendTheToolkitsEvents) {
    struct Step {
        char kind;  // d down, m move, u up, c cancel
        Point at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // The centre of the control's frame: x runs 100..200 and y runs 100..150.
    const Point in{150, 125};
    // The control's bottom edge is at y 150. A move to y 210, 60 points below it, still counts as
    // inside, while y 300, 150 points below, counts as outside. So the tracking margin these cases
    // need lies between 60 and 150 points. The "begins outside" down at (10, 10) misses the
    // control, so nothing is logged even though the release lands inside.
    const std::vector<Case> cases = {
        {"tap", {{'d', in}, {'u', in}}, {"down*", "upInside"}},
        {"move inside", {{'d', in}, {'m', {160, 130}}, {'u', {160, 130}}}, {"down*", "inside*", "upInside"}},
        {"within the tracking margin",
         {{'d', in}, {'m', {150, 210}}, {'u', {150, 210}}},
         {"down*", "inside*", "upInside"}},
        {"drag out and release",
         {{'d', in}, {'m', {150, 300}}, {'u', {150, 300}}},
         {"down*", "outside", "exit", "upOutside"}},
        {"drag out and back",
         {{'d', in}, {'m', {350, 125}}, {'m', in}, {'u', in}},
         {"down*", "outside", "exit", "inside*", "enter*", "upInside"}},
        {"cancelled", {{'d', in}, {'c', in}}, {"down*", "cancel"}},
        {"begins outside", {{'d', {10, 10}}, {'u', in}}, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        for (const auto& step : c.steps) {
            switch (step.kind) {
                case 'd':
                    host.touchDown(step.at);
                    break;
                case 'm':
                    host.touchMove(step.at);
                    break;
                case 'u':
                    host.touchUp(step.at);
                    break;
                case 'c':
                    // The cancel goes straight to the window because the host offers no helper for
                    // it.
                    host.window()->touchCancel(0, 0);
                    break;
            }
        }
        // The case name is streamed in so a failure says which sequence broke.
        EXPECT_EQ(log, c.expected) << c.name;
        // Each sequence, including a cancel or a release outside, must leave the control neither
        // highlighted nor tracking. Otherwise the next case would start from a stale state.
        EXPECT_FALSE(control->isHighlighted()) << c.name;
        EXPECT_FALSE(control->isTracking()) << c.name;
        host.advance(1);  // no double taps across cases
    }
}

// The second tap follows at once, 2 points from the first, so it counts as a repeat and sends
// "repeat" after "down". Clearing the log after the first tap leaves only the second tap's events.
TEST_F(ControlEventTable, QuickSecondTapRepeats) {
    host.tap({150, 125});
    log.clear();
    host.tap({152, 126});
    EXPECT_EQ(log, (std::vector<std::string>{"down*", "repeat*", "upInside"}));
}

// The test checks that a disabled control logs nothing, lets no touch reach the view behind it,
// and reports the disabled state.
TEST_F(ControlEventTable, DisabledControlSwallowsTouchesSilently) {
    // Holds the control: it would hear touches the control passed up the responder chain.
    struct Behind : View {
        int touches = 0;
        void touchesBegan(const TouchSet&, const Event&) override { ++touches; }
        void touchesEnded(const TouchSet&, const Event&) override { ++touches; }
    };
    auto behind = std::make_shared<Behind>();
    // Behind covers the whole screen view, so the control keeps its on-screen position and (150,
    // 125) still hits it.
    behind->setFrame(control->superview()->bounds());
    control->superview()->addSubview(behind);
    behind->addSubview(control);
    control->setEnabled(false);
    host.tap({150, 125});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(behind->touches, 0);
    EXPECT_TRUE(contains(control->state(), ControlState::disabled));
}

// The fixture's logging actions also run here but write only to log, not to order.
TEST_F(ControlEventTable, RemovedActionsStopAndOthersKeepTheirOrder) {
    std::vector<int> order;
    auto first =
        control->addAction(ControlEvents::touchUpInside, [&](Control&, const Event*) { order.push_back(1); });
    auto second = control->addAction(ControlEvents::touchUpInside | ControlEvents::touchDown,
                                     [&](Control&, const Event*) { order.push_back(2); });
    host.tap({150, 125});
    // Down runs only the second action. Up-inside runs the first and then the second, so actions
    // for one event run in the order they were added.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 2}));
    first.cancel();
    order.clear();
    host.advance(1);
    host.tap({150, 125});
    EXPECT_EQ(order, (std::vector<int>{2, 2}));
}

// The handle is destroyed at the end of the inner block, which removes the action. The second tap
// then leaves runs at 1.
TEST_F(ControlEventTable, AnActionLastsAsLongAsItsHandle) {
    int runs = 0;
    {
        auto scoped =
            control->addAction(ControlEvents::touchUpInside, [&](Control&, const Event*) { ++runs; });
        host.tap({150, 125});
    }
    host.advance(1);
    host.tap({150, 125});
    EXPECT_EQ(runs, 1);
}

// Releasing the only shared_ptr must expire the weak one, which proves the control kept no strong
// reference to the target.
TEST_F(ControlEventTable, TargetsAreHeldWeakly) {
    struct Target {
        int hits = 0;
        void hit() { ++hits; }
    };
    auto target = std::make_shared<Target>();
    control->addTarget(target, &Target::hit, ControlEvents::touchUpInside);
    host.tap({150, 125});
    EXPECT_EQ(target->hits, 1);
    std::weak_ptr<Target> weak = target;
    target.reset();
    EXPECT_TRUE(weak.expired());
    host.advance(1);
    // The test passes only if this tap doesn't crash by calling into the freed target.
    host.tap({150, 125});  // must not reach the released target
}

// After the fixture drops its pointer, the view tree is the only owner. The touch-down action
// removes the control during its own dispatch, and the rest of the tap must survive that.
TEST_F(ControlEventTable, AnActionMayRemoveTheControl) {
    auto removing = control->addAction(ControlEvents::touchDown,
                                       [this](Control& c, const Event*) { c.removeFromSuperview(); });
    std::weak_ptr<Control> weak = control;
    control.reset();
    host.tap({150, 125});
    // The control was freed, so neither the action nor its handle keeps it alive.
    EXPECT_TRUE(weak.expired());
}

using SwitchTest = ControlFixture<Switch>;

// The fixture set a 100×50 frame, yet the switch reports Switch::size. A tap sends one "changed";
// setOn from code sends none, animated or not. A release at (400, 800) is far outside the switch,
// so it doesn't toggle.
TEST_F(SwitchTest, TapTogglesAndReportsCodeChangesDoNot) {
    EXPECT_EQ(control->frame().size, Switch::size);
    host.tap(HeadlessHost::centerOf(*control));
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(std::count(log.begin(), log.end(), "changed"), 1);
    log.clear();
    control->setOn(false);
    control->setOn(true, true);
    EXPECT_TRUE(log.empty());
    host.advance(1);
    host.touchDown(HeadlessHost::centerOf(*control));
    host.touchUp({400, 800});  // released far away: no toggle
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(std::count(log.begin(), log.end(), "changed"), 0);
}

// The thumb's left edge as it is on screen, in the switch's coordinates.
double shownThumbX(const Switch& toggle) {
    return Layer::frameOf(toggle.thumbView()->layer().presentation()).x();
}

TEST_F(SwitchTest, TheThumbSlidesWhenAskedToAndStandsAtItsEndAtOnceOtherwise) {
    // The thumb sits 2 points in from the left when off. When on it sits 29 points short of the
    // switch's width.
    const double offEnd = 2, onEnd = Switch::size.width - 2 - 27;
    ASSERT_DOUBLE_EQ(shownThumbX(*control), offEnd);

    control->setOn(true, true);
    EXPECT_TRUE(control->isOn()) << "the state changes at once";
    // The model frame jumps to the on end at once; only the drawn position moves over time.
    EXPECT_DOUBLE_EQ(control->thumbView()->frame().x(), onEnd);
    host.advance(Switch::slideDuration / 2);
    // Both bounds keep a 1-point gap, so a thumb stuck at either end fails.
    EXPECT_GT(shownThumbX(*control), offEnd + 1) << "half-way through the slide";
    EXPECT_LT(shownThumbX(*control), onEnd - 1);
    host.advance(Switch::slideDuration / 2);
    EXPECT_DOUBLE_EQ(shownThumbX(*control), onEnd);
    // Once the slide finishes, no presentation state is left behind.
    EXPECT_FALSE(control->thumbView()->layer().hasPresentation());

    control->setOn(false);
    EXPECT_FALSE(control->thumbView()->layer().hasPresentation()) << "no slide";
    EXPECT_DOUBLE_EQ(shownThumbX(*control), offEnd);

    // A slide under way, overtaken by a change without animation: the thumb is at the new end at once.
    control->setOn(true, true);
    host.advance(Switch::slideDuration / 2);
    // An unanimated set in the middle of a slide must drop the slide. The drawn thumb is at the
    // off end at once and stays there after the rest of the slide's time has passed.
    control->setOn(false, false);
    EXPECT_DOUBLE_EQ(shownThumbX(*control), offEnd);
    host.advance(Switch::slideDuration);
    EXPECT_DOUBLE_EQ(shownThumbX(*control), offEnd);
    EXPECT_TRUE(log.empty()) << "code changes send nothing";
}

TEST_F(SwitchTest, ATapSlidesTheThumbAndASetWithinAnAnimationBlockDoesNotSlide) {
    host.touchDown(HeadlessHost::centerOf(*control));
    host.touchUp(HeadlessHost::centerOf(*control));
    ASSERT_TRUE(control->isOn());
    // Right after the release the drawn thumb is still left of its end, so a tap animates.
    EXPECT_LT(shownThumbX(*control), control->thumbView()->frame().x()) << "still on its way";
    host.advance(Switch::slideDuration);
    EXPECT_DOUBLE_EQ(shownThumbX(*control), control->thumbView()->frame().x());

    // Even inside an animation block, setOn(false) with no animation jumps straight to the off end
    // at x 2.
    ViewAnimation::animate(1, [&] { control->setOn(false); });
    EXPECT_DOUBLE_EQ(shownThumbX(*control), 2) << "not animated means not animated, also inside a block";
}

// The highlighted state has a colour but no title, so "Start" shows there. The selected state has
// a title but no colour, so it shows black, the normal colour. Passing nullopt removes the
// selected title and brings back "Start". titleLabel picks up each change at once.
TEST(Button, StatesFallBackToNormal) {
    auto button = std::make_shared<Button>();
    button->setTitle("Start");
    button->setTitleColor(Color::black());
    button->setTitleColor(Color::red(), ControlState::highlighted);
    EXPECT_EQ(button->currentTitle(), "Start");
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "Start");
    EXPECT_EQ(button->currentTitleColor(), Color::red());
    EXPECT_EQ(button->titleLabel()->textColor(), Color::red());
    button->setHighlighted(false);
    button->setSelected(true);
    EXPECT_EQ(button->titleLabel()->textColor(), Color::black());
    button->setTitle("Stop", ControlState::selected);
    EXPECT_EQ(button->titleLabel()->text(), "Stop");
    button->setTitle(std::nullopt, ControlState::selected);
    EXPECT_EQ(button->titleLabel()->text(), "Start");
}

// Width is 10 left inset + 20 image + title + 10 right inset, that is 20 + title + 20. Height is
// the taller of the 10-point image and the title, plus 5 above and 5 below. The image starts at
// the left inset, 10, and the title right after it at 30.
TEST(Button, SizeToFitAddsContentInsetsAndLaysOutImageThenTitle) {
    auto button = std::make_shared<Button>();
    button->setTitle("Go");
    button->setImage(Image::filled(Color::black(), {20, 10}));
    button->setContentEdgeInsets({5, 10, 5, 10});
    Size title = button->titleLabel()->sizeThatFits({});
    button->sizeToFit();
    EXPECT_EQ(button->bounds().size, (Size{20 + title.width + 20, std::max(10.0, title.height) + 10}));
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->imageView()->frame().minX(), 10);
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().minX(), 30);
    EXPECT_DOUBLE_EQ(button->imageView()->frame().midY(), button->bounds().midY());
    button->setImageEdgeInsets({0, 0, 0, 8});  // moves the image 4 points left
    button->layoutIfNeeded();
    // The image's minX goes from 10 to 6, the shift the image inset comment gives.
    EXPECT_DOUBLE_EQ(button->imageView()->frame().minX(), 6);
}

}  // namespace
}  // namespace ui
