/*
 * Tests the animation stack on a headless host whose clock moves only through advance. It checks
 * timing curves and damped springs as pure functions, then ViewAnimation blocks, key-frame
 * animations and PropertyAnimator on a single view. Fixture tests compare the model value, which
 * changes at once, with the presentation state that shows the value in flight. They also check
 * completion calls and whether the frame scheduler is still active.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/MainQueue.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/DampedSpring.h"
#include "ui/animation/FrameScheduler.h"
#include "ui/animation/KeyframeAnimation.h"
#include "ui/animation/PropertyAnimator.h"
#include "ui/animation/TimingFunction.h"
#include "ui/animation/ViewAnimation.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

// Curves ---------------------------------------------------------------------------------------

TEST(TimingFunctionTest, CurvesMatchTheirBezierShapes) {
    struct Case {
        TimingFunction f;
        double t, expected;
    };
    const std::vector<Case> cases = {
        {TimingFunction::linear(), 0.3, 0.3},
        {TimingFunction::easeInEaseOut(), 0.5, 0.5},
        // (0.42, 0, 0.58, 1) at a quarter of the time has covered about an eighth of the way.
        {TimingFunction::easeInEaseOut(), 0.25, 0.129},
        {TimingFunction::easeInEaseOut(), 0.75, 0.871},
        {TimingFunction::easeIn(), 0.5, 0.315},
        {TimingFunction::easeOut(), 0.5, 0.685},
        {TimingFunction::easeInEaseOut(), -1, 0},
        {TimingFunction::easeInEaseOut(), 2, 1},
    };
    // The 2e-3 tolerance covers the rounded expectations; t of -1 and 2 check that results are
    // clamped to 0 and 1.
    for (const auto& c : cases) EXPECT_NEAR(c.f.value(c.t), c.expected, 2e-3) << "t " << c.t;
    EXPECT_EQ(TimingFunction::forCurve(AnimationCurve::easeInOut), TimingFunction(0.42, 0, 0.58, 1));
}

TEST(TimingFunctionTest, EaseInOutRisesMonotonically) {
    auto f = TimingFunction::easeInEaseOut();
    double last = 0;
    for (int i = 1; i <= 1000; ++i) {
        double v = f.value(i / 1000.0);
        // A slack of 1e-12 allows for rounding in the curve solver.
        EXPECT_GE(v, last - 1e-12);
        last = v;
    }
    EXPECT_DOUBLE_EQ(last, 1);
}

TEST(DampedSpringTest, UnderdampedOvershootsAndSettlesAtTheDuration) {
    // Arguments are damping ratio, initial velocity and duration, in the order the later case
    // table names them.
    DampedSpring spring(0.6, 0.5, 0.35);
    double peak = 0;
    // Samples every millisecond across the 0.35 second duration to find the overshoot peak.
    for (int i = 0; i <= 350; ++i) peak = std::max(peak, spring.value(i / 1000.0));
    EXPECT_GT(peak, 1.05);
    EXPECT_LT(peak, 1.2);
    EXPECT_NEAR(spring.value(0.349), 1, 1.5e-3);
    // The value is close to 1 just before the duration and exactly 1 at it.
    EXPECT_EQ(spring.value(0.35), 1);
    EXPECT_EQ(spring.value(0), 0);
}

TEST(DampedSpringTest, CriticallyDampedNeverOvershootsAndRisesMonotonically) {
    for (double velocity : {0.0, 0.5, 3.0}) {
        DampedSpring spring(1.0, velocity, 0.25);
        double last = 0;
        for (int i = 1; i <= 250; ++i) {
            double v = spring.value(i / 1000.0);
            EXPECT_LE(v, 1 + 1e-12) << "velocity " << velocity;
            EXPECT_GE(v, last - 1e-12) << "velocity " << velocity;
            last = v;
        }
        EXPECT_NEAR(spring.value(0.2499), 1, 1.5e-3);
    }
    // A damping of 2 with a one-second duration is still below the target halfway through.
    DampedSpring overdamped(2.0, 0, 1);
    EXPECT_LT(overdamped.value(0.5), 1);
    EXPECT_NEAR(overdamped.value(0.999), 1, 1.5e-3);
}

// restTime(tolerance) must be the earliest time after which the value stays within tolerance of 1
// and no 1/60 second step moves it by tolerance or more. The check just before the rest shows it
// is not later than needed.
TEST(DampedSpringTest, RestsOnceWhatIsLeftIsWithinTheToleranceAndStaysThere) {
    struct Case {
        const char* name;
        double damping, velocity, duration, tolerance;
    };
    const Case cases[] = {
        {"critically damped, a hundredth", 1.0, 0, 0.5, 1e-2},
        {"critically damped, fast start", 1.0, 3.0, 0.5, 5e-3},
        {"underdamped, the overshoot counts", 0.6, 0.5, 0.35, 1e-2},
        {"overdamped", 2.0, 0, 1, 2e-2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DampedSpring spring(c.damping, c.velocity, c.duration);
        double rest = spring.restTime(c.tolerance);
        EXPECT_GT(rest, 0);
        EXPECT_LT(rest, c.duration);
        // Steps through 2000 slices from the rest time to the end of the duration.
        for (double t = rest; t <= c.duration; t += c.duration / 2000) {
            EXPECT_LT(std::abs(1 - spring.value(t)), c.tolerance) << "t " << t;
            EXPECT_LT(std::abs(spring.value(t + 1.0 / 60) - spring.value(t)), c.tolerance) << "t " << t;
        }
        // Just before the rest something could still be seen.
        double before = rest - c.duration / 256;
        bool seen = std::abs(1 - spring.value(before)) >= c.tolerance ||
                    std::abs(spring.value(before + 1.0 / 60) - spring.value(before)) >= c.tolerance;
        EXPECT_TRUE(seen);
    }
    DampedSpring spring(1.0, 0, 0.5);
    EXPECT_EQ(spring.restTime(1e-4), 0.5) << "finer than the spring's own rest: the whole duration";
    EXPECT_EQ(spring.restTime(1), 0) << "a change that cannot be seen rests at once";
}

// Blocks ---------------------------------------------------------------------------------------

// A shown screen with one view to animate, on the host's manual clock.
class AnimationFixture : public ::testing::Test {
protected:
    // The view starts at 0,0 and is 100 by 100, so its centre is 50,50, which later tests start
    // from.
    void SetUp() override {
        screen = ui::make<ViewController>();
        view = std::make_shared<View>(Rect{0, 0, 100, 100});
        screen->view()->addSubview(view);
        host.show(screen);
    }
    // The presentation state, which is what shows at the host's current time.
    const LayerState& shown() const { return view->layer().presentation(); }

    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<ViewController> screen;
    std::shared_ptr<View> view;
};

// Linear over 1 second: the model is 0 at once, while halfway through the shown opacity is 0.5.
// The completion runs once with true, and then the presentation and the frame scheduler are gone.
TEST_F(AnimationFixture, ModelChangesAtOnceWhileThePresentationFollowsTheCurve) {
    std::vector<bool> completions;
    ViewAnimation::animate(
        1, 0, {AnimationCurve::linear}, [&] { view->setAlpha(0); },
        [&](bool finished) { completions.push_back(finished); });
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_DOUBLE_EQ(shown().opacity, 1);
    host.advance(0.5);
    EXPECT_NEAR(shown().opacity, 0.5, 1e-9);
    EXPECT_TRUE(completions.empty());
    host.advance(0.5);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_FALSE(view->layer().hasPresentation());
    EXPECT_FALSE(FrameScheduler::shared().isActive());
}

// The default curve is ease-in-out, so each property at 0.25 seconds is start + change × p.
// Position x goes from 50 to 200 (the centre of the new frame), a change of 150; width goes from
// 100 to 200, transform a from 1 to 0.5, and background alpha from 0 to 1.
TEST_F(AnimationFixture, FrameCentreTransformAndColourFollowEaseInOut) {
    ViewAnimation::animate(1, [&] {
        view->setFrame({100, 0, 200, 100});
        view->setTransform(Transform::scale(0.5));
        view->setBackgroundColor(Color::white());
    });
    host.advance(0.25);
    double p = TimingFunction::easeInEaseOut().value(0.25);
    EXPECT_NEAR(shown().position.x, 50 + 150 * p, 1e-6);
    EXPECT_NEAR(shown().bounds.width(), 100 + 100 * p, 1e-6);
    EXPECT_NEAR(shown().transform.a, 1 - 0.5 * p, 1e-6);
    EXPECT_NEAR(shown().backgroundColor.a, p, 1e-6);
    host.advance(0.75);
    EXPECT_EQ(shown(), view->layer().model());
}

// A 0.5 second delay, then 0.5 seconds linear. At 0.4 seconds the start value of 50 still shows.
// At 0.75 seconds, half the run, x is midway between 50 and 150.
TEST_F(AnimationFixture, DelayShowsTheStartValueUntilItBegins) {
    ViewAnimation::animate(0.5, 0.5, {AnimationCurve::linear}, [&] { view->setCenter({150, 50}); });
    host.advance(0.4);
    EXPECT_DOUBLE_EQ(shown().position.x, 50);
    host.advance(0.35);
    EXPECT_NEAR(shown().position.x, 100, 1e-6);
}

// A zero duration applies the change and calls the completion before animate returns.
TEST_F(AnimationFixture, ZeroDurationFinishesBeforeReturning) {
    std::vector<bool> completions;
    ViewAnimation::animate(
        0, [&] { view->setAlpha(0.3); }, [&](bool f) { completions.push_back(f); });
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_FALSE(view->layer().hasPresentation());
    EXPECT_DOUBLE_EQ(shown().opacity, 0.3);
}

// A block that changes nothing still completes, but only after the host runs its queue, not inside
// animate.
TEST_F(AnimationFixture, ABlockThatChangesNothingCompletesOnTheNextTurn) {
    std::vector<bool> completions;
    ViewAnimation::animate(
        1, [] {}, [&](bool f) { completions.push_back(f); });
    EXPECT_TRUE(completions.empty());
    host.runUntilIdle();
    EXPECT_EQ(completions, std::vector<bool>{true});
}

// The first completion runs at once with false when the second animation of the same property
// starts. The second runs its full second and then completes with true.
TEST_F(AnimationFixture, ReplacingAnAnimationStopsTheOldOneUnfinished) {
    std::vector<std::pair<int, bool>> completions;
    ViewAnimation::animate(
        1, 0, {AnimationCurve::linear}, [&] { view->setAlpha(0); },
        [&](bool f) {
            completions.push_back({1, f});
        });
    host.advance(0.5);
    // From the model value (0): the old animation's progress is dropped.
    ViewAnimation::animate(
        1, 0, {AnimationCurve::linear}, [&] { view->setAlpha(1); },
        [&](bool f) {
            completions.push_back({2, f});
        });
    EXPECT_EQ(completions, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_NEAR(shown().opacity, 0, 1e-9);
    host.advance(1);
    EXPECT_EQ(completions, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
}

// The options' true flag starts the new animation at the shown 0.5, so halfway through its second
// toward 1 it shows 0.5 + 0.5 × 0.5 = 0.75.
TEST_F(AnimationFixture, BeginFromCurrentStateStartsWhereTheScreenIs) {
    ViewAnimation::animate(1, 0, {AnimationCurve::linear}, [&] { view->setAlpha(0); });
    host.advance(0.5);
    ViewAnimation::animate(1, 0, {AnimationCurve::linear, true}, [&] { view->setAlpha(1); });
    EXPECT_NEAR(shown().opacity, 0.5, 1e-9);
    host.advance(0.5);
    EXPECT_NEAR(shown().opacity, 0.75, 1e-9);
}

// Layout forced inside the block is animated too. The child's model width jumps to 100, while its
// presentation is at 75, midway from 50, at half time.
TEST_F(AnimationFixture, FramesSetByLayoutInsideABlockAnimate) {
    // A parent that lays its child out at half its own width.
    struct Halving : View {
        std::shared_ptr<View> child = std::make_shared<View>();

    protected:
        void layoutSubviews() override { child->setFrame({0, 0, bounds().width() / 2, 10}); }
    };
    auto parent = std::make_shared<Halving>();
    parent->addSubview(parent->child);
    parent->setFrame({0, 0, 100, 100});
    screen->view()->addSubview(parent);
    host.runUntilIdle();
    ASSERT_EQ(parent->child->frame().width(), 50);
    ViewAnimation::animate(1, 0, {AnimationCurve::linear}, [&] {
        parent->setFrame({0, 0, 200, 100});
        parent->layoutIfNeeded();
    });
    EXPECT_EQ(parent->child->frame().width(), 100);
    host.advance(0.5);
    EXPECT_NEAR(parent->child->layer().presentation().bounds.width(), 75, 1e-6);
}

// Two sets of one value in a block make one animation, from the value before the block (1) to the
// last value (0). So halfway shows 0.5, not 0.25.
TEST_F(AnimationFixture, TwoChangesOfOneValueInABlockAnimateFromTheFirstStart) {
    ViewAnimation::animate(1, 0, {AnimationCurve::linear}, [&] {
        view->setAlpha(0.5);
        view->setAlpha(0);
    });
    host.advance(0.5);
    EXPECT_NEAR(shown().opacity, 0.5, 1e-9);
}

// A spring lasting 0.35 seconds with damping 0.6 and velocity 0.5. 21 frames at 60 Hz reach the
// end of its duration. The scale overshoots above 1, while opacity stays within its range.
TEST_F(AnimationFixture, SpringOvershootsAndSettlesAtIdentityWithinItsDuration) {
    view->setTransform(Transform::scale(0.5));
    view->setAlpha(0);
    bool done = false;
    ViewAnimation::animate(
        0.35, 0, 0.6, 0.5, {},
        [&] {
            view->setTransform(Transform{});
            view->setAlpha(1);
        },
        [&](bool) { done = true; });
    double peakScale = 0, peakAlpha = 0;
    for (int frame = 0; frame < 21; ++frame) {
        host.advance(1.0 / 60);
        peakScale = std::max(peakScale, shown().transform.a);
        peakAlpha = std::max(peakAlpha, shown().opacity);
    }
    EXPECT_GT(peakScale, 1.01);
    EXPECT_LE(peakAlpha, 1);  // opacity never leaves its range
    EXPECT_TRUE(done);
    EXPECT_EQ(shown().transform, Transform{});
    EXPECT_EQ(shown().opacity, 1);
}

// A critically damped spring takes the scale from 1 to 0.75 and alpha to 0 without passing either
// target; 15 frames make 0.25 seconds.
TEST_F(AnimationFixture, CriticallyDampedSpringFallsMonotonically) {
    ViewAnimation::animate(0.25, 0, 1.0, 0.5, {}, [&] {
        view->setTransform(Transform::scale(0.75));
        view->setAlpha(0);
    });
    double lastScale = 1, lastAlpha = 1;
    for (int frame = 0; frame < 15; ++frame) {
        host.advance(1.0 / 60);
        EXPECT_LE(shown().transform.a, lastScale + 1e-12);
        EXPECT_GE(shown().transform.a, 0.75 - 1e-12);
        EXPECT_LE(shown().opacity, lastAlpha + 1e-12);
        lastScale = shown().transform.a;
        lastAlpha = shown().opacity;
    }
    EXPECT_EQ(shown().transform, Transform::scale(0.75));
}

// A spring ends once the rest of its motion is under half a device pixel on the window: a short
// move ends early, at a time that depends on the screen's scale; a long one needs its duration.
TEST_F(AnimationFixture, ASpringEndsWhenWhatIsLeftOfItsMotionCannotBeSeen) {
    // Runs a critically damped spring of the centre over `distance` points and returns how long it
    // took to finish. It samples at 120 Hz for up to one second.
    auto endOf = [&](double distance, double seconds) {
        view->setCenter({50, 50});
        double start = foundation::MainQueue::main()->now();
        std::optional<double> end;
        ViewAnimation::animate(
            seconds, 0, 1.0, 0, {},
            [&] {
                view->setCenter({50, 50 + distance});
            },
            [&](bool finished) {
                EXPECT_TRUE(finished);
                end = foundation::MainQueue::main()->now() - start;
            });
        for (int frame = 0; frame < 120 && !end; ++frame) host.advance(1.0 / 120);
        EXPECT_TRUE(end);
        EXPECT_EQ(shown().position, (Point{50, 50 + distance})) << "the model shows at the end";
        return end.value_or(-1);
    };
    double scale = host.window()->scale();
    double shortMove = endOf(10, 0.5);
    EXPECT_LT(shortMove, 0.4) << "10 points rest well before the half second";
    DampedSpring spring(1.0, 0, 0.5);
    // The expected tolerance is half a device pixel as a fraction of the move. 10 points at scale
    // s are 10s pixels, giving 0.5 / (10s).
    EXPECT_NEAR(shortMove, spring.restTime(0.5 / (10 * scale)), 1.0 / 120 + 1e-9);
    // 2000 points need the whole half second.
    EXPECT_GE(endOf(2000, 0.5), 0.5 - 1e-9) << "a thousandth of 2000 points can still be seen";
}

// The fade of a popup rests once it is within half a colour level.
TEST_F(AnimationFixture, AFadeRestsWithinHalfAColourLevel) {
    view->setAlpha(0);
    double start = foundation::MainQueue::main()->now();
    std::optional<double> end;
    ViewAnimation::animate(
        0.25, 0, 1.0, 0.5, {}, [&] { view->setAlpha(1); },
        [&](bool) { end = foundation::MainQueue::main()->now() - start; });
    for (int frame = 0; frame < 60 && !end; ++frame) host.advance(1.0 / 240);
    ASSERT_TRUE(end);
    // Half of one of 255 levels is 0.5 / 255 of the fade. The end must match that rest time within
    // one 240 Hz frame.
    EXPECT_NEAR(*end, DampedSpring(1.0, 0.5, 0.25).restTime(0.5 / 255), 1.0 / 240 + 1e-9);
    EXPECT_LT(*end, 0.25);
}

// The alpha set inside performWithoutAnimation changes at once. Only the centre change outside it
// adds an animation, keyed "position".
TEST_F(AnimationFixture, PerformWithoutAnimationInsideABlockChangesAtOnce) {
    ViewAnimation::animate(1, [&] {
        ViewAnimation::performWithoutAnimation([&] { view->setAlpha(0.2); });
        view->setCenter({80, 80});
    });
    EXPECT_DOUBLE_EQ(shown().opacity, 0.2);
    EXPECT_EQ(view->layer().animationKeys(), std::vector<std::string>{"position"});
}

// Key frames -----------------------------------------------------------------------------------

// The bounce of the application's pictures: down by `offset` and back, once per duration.
std::shared_ptr<KeyframeAnimation> bounce(double offset, double duration, double repeatCount) {
    // The key path names only the translation part of the transform, so only ty is animated.
    auto animation = std::make_shared<KeyframeAnimation>("transform.translation.y");
    // The value is 0 at key times 0 and 1 and `offset` at 0.5.
    animation->setValues({0.0, offset, 0.0});
    animation->setKeyTimes({0, 0.5, 1});
    animation->setDuration(duration);
    animation->setRepeatCount(repeatCount);
    return animation;
}

// Counts the delegate's start calls and records each stop's finished flag.
struct StopLog : AnimationDelegate {
    std::vector<bool> stops;
    int starts = 0;
    void animationDidStart(Animation&) override { ++starts; }
    void animationDidStop(Animation&, bool finished) override { stops.push_back(finished); }
};

TEST_F(AnimationFixture, BounceIsAtItsOffsetHalfwayAndBackAtZeroAtTheEnd) {
    auto log = std::make_shared<StopLog>();
    auto animation = bounce(25, 1.5, 1);
    animation->setDelegate(log);
    view->layer().addAnimation(animation, "transform.translation.y");
    host.advance(0.375);
    EXPECT_NEAR(shown().transform.ty, 12.5, 1e-6);
    host.advance(0.375);
    EXPECT_NEAR(shown().transform.ty, 25, 1e-6);
    EXPECT_EQ(view->transform(), Transform{});  // the model never moves
    host.advance(0.75);
    EXPECT_EQ(shown().transform.ty, 0);
    EXPECT_TRUE(view->layer().animationKeys().empty());
    EXPECT_EQ(log->starts, 1);
    EXPECT_EQ(log->stops, std::vector<bool>{true});
}

TEST_F(AnimationFixture, EndlessBounceRepeatsAndANewOneReplacesIt) {
    // A repeat count as large as a long long allows, far beyond anything the test advances
    // through.
    const double endless = double(std::numeric_limits<long long>::max());
    auto first = std::make_shared<StopLog>();
    auto animation = bounce(25, 1.5, endless);
    animation->setDelegate(first);
    view->layer().addAnimation(animation, "transform.translation.y");
    // Thirty full cycles plus half of one bring it back to the 25 peak.
    host.advance(30 * 1.5 + 0.75);
    EXPECT_NEAR(shown().transform.ty, 25, 1e-6);

    view->layer().removeAnimation("transform.translation.y");
    view->layer().addAnimation(bounce(25, 1.5, endless), "transform.translation.y");
    // Removing the first bounce stops it with finished false.
    EXPECT_EQ(first->stops, std::vector<bool>{false});
    EXPECT_EQ(view->layer().animationKeys(), std::vector<std::string>{"transform.translation.y"});
    // The new bounce starts from its own beginning.
    EXPECT_EQ(shown().transform.ty, 0);
    // Adding under a key already in use replaces that animation, so only one key remains.
    view->layer().addAnimation(bounce(25, 1.5, endless), "transform.translation.y");
    EXPECT_EQ(view->layer().animationKeys().size(), 1u);
    host.advance(0.75);
    EXPECT_NEAR(shown().transform.ty, 25, 1e-6);
}

// Animating only ty leaves the model's scale of 2 in place.
TEST_F(AnimationFixture, PartsOfTheTransformKeepTheOthers) {
    view->setTransform(Transform::scale(2));
    view->layer().addAnimation(bounce(10, 1, 1), "bounce");
    host.advance(0.5);
    EXPECT_NEAR(shown().transform.ty, 10, 1e-6);
    EXPECT_DOUBLE_EQ(shown().transform.a, 2);
}

// Property animator ----------------------------------------------------------------------------

TEST_F(AnimationFixture, ScrubbedAnimatorHoldsItsFractionWithoutRunningFrames) {
    // Setting a fraction on an inactive animator makes it active but paused. Opacity shows 1 -
    // 0.25, and advancing the clock changes nothing because no frames run.
    auto animator =
        std::make_shared<PropertyAnimator>(1.0, AnimationCurve::linear, [&] { view->setAlpha(0); });
    EXPECT_EQ(animator->state(), PropertyAnimator::State::inactive);
    animator->setPausesOnCompletion(true);
    animator->setFractionComplete(0.25);
    EXPECT_EQ(animator->state(), PropertyAnimator::State::active);
    EXPECT_FALSE(animator->isRunning());
    EXPECT_NEAR(shown().opacity, 0.75, 1e-9);
    EXPECT_FALSE(FrameScheduler::shared().isActive());
    host.advance(2);
    EXPECT_NEAR(shown().opacity, 0.75, 1e-9);
    EXPECT_DOUBLE_EQ(animator->fractionComplete(), 0.25);
}

// Started from 0.5, linear over 1 second, so 0.25 seconds later opacity is 0.25. At the end it
// pauses instead of completing: still active, fraction 1, and no completion called.
TEST_F(AnimationFixture, AnimatorThatPausesOnCompletionStaysActiveAtTheEnd) {
    std::vector<PropertyAnimator::Position> completions;
    auto animator =
        std::make_shared<PropertyAnimator>(1.0, AnimationCurve::linear, [&] { view->setAlpha(0); });
    animator->addCompletion([&](PropertyAnimator::Position p) { completions.push_back(p); });
    animator->setPausesOnCompletion(true);
    animator->setFractionComplete(0.5);
    animator->startAnimation();
    EXPECT_TRUE(animator->isRunning());
    host.advance(0.25);
    EXPECT_NEAR(shown().opacity, 0.25, 1e-9);
    host.advance(1);
    EXPECT_EQ(animator->state(), PropertyAnimator::State::active);
    EXPECT_FALSE(animator->isRunning());
    EXPECT_DOUBLE_EQ(animator->fractionComplete(), 1);
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(FrameScheduler::shared().isActive());
}

// 0.6 seconds is longer than the 0.5 second duration. The completion reports the end, and the
// animator goes back to inactive with no presentation left.
TEST_F(AnimationFixture, AnimatorRunsToItsEndAndCompletes) {
    std::vector<PropertyAnimator::Position> completions;
    auto animator =
        std::make_shared<PropertyAnimator>(0.5, AnimationCurve::easeInOut, [&] { view->setAlpha(0); });
    animator->addCompletion([&](PropertyAnimator::Position p) { completions.push_back(p); });
    animator->startAnimation();
    host.advance(0.6);
    EXPECT_EQ(completions, std::vector<PropertyAnimator::Position>{PropertyAnimator::Position::end});
    EXPECT_EQ(animator->state(), PropertyAnimator::State::inactive);
    EXPECT_FALSE(view->layer().hasPresentation());
}

// Stopping the animator paused at 0.4 writes the shown value into the model (1 - 0.4 = 0.6) and
// removes the presentation. No completion runs later.
TEST_F(AnimationFixture, StoppingWithoutFinishingKeepsWhatIsOnScreen) {
    bool completed = false;
    auto animator =
        std::make_shared<PropertyAnimator>(1.0, AnimationCurve::linear, [&] { view->setAlpha(0); });
    animator->addCompletion([&](PropertyAnimator::Position) { completed = true; });
    animator->setFractionComplete(0.4);
    animator->stopAnimation(true);
    EXPECT_EQ(animator->state(), PropertyAnimator::State::inactive);
    EXPECT_NEAR(view->alpha(), 0.6, 1e-9);
    EXPECT_FALSE(view->layer().hasPresentation());
    host.advance(2);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace ui
