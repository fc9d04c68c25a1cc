/*
 * Drives animations made in blocks on a private timeline that can be run, paused, scrubbed to a
 * fraction or stopped. Blocks collect until the first start, pause or scrub activates the
 * animator. Activation runs them all through the animation engine under one group and one fresh
 * timeline, and blocks added after that join the timeline at once. When the group ends, the
 * completions run with the end position and the animator goes back to inactive. A stop that
 * finishes leaves the animator stopped until finishAnimation runs the completions.
 */
#include "ui/animation/PropertyAnimator.h"

#include <algorithm>

#include "animation/AnimationEngine.h"
#include "animation/AnimationTimeline.h"

namespace ui {

// The animator's time: paused at a fraction, or running from a fraction since a clock time.
class PropertyAnimator::Timeline final : public AnimationTimeline {
public:
    explicit Timeline(double duration) : duration_(duration) {}

    double localTime(double now) const override {
        // While paused, time stands at the stored fraction. While running, it grows from that
        // fraction by the clock time since run, capped at the duration: duration 2, fraction 0.25,
        // run at 10, now 10.5 gives 0.5 + 0.5 = 1.0.
        if (!running_) return fraction_ * duration_;
        return std::min(duration_, fraction_ * duration_ + (now - since_));
    }
    bool isRunning() const override { return running_; }
    bool holdsAtEnd() const override { return holds_; }
    // Leaves the timeline paused at fraction 1, so startAnimation won't run it again while pauses
    // on completion is set.
    void didReachEnd() override {
        running_ = false;
        fraction_ = 1;
    }

    double fraction(double now) const {
        // A zero duration has no time to divide: running counts as done, and paused keeps the
        // stored fraction.
        return duration_ > 0 ? std::clamp(localTime(now) / duration_, 0.0, 1.0) : (running_ ? 1 : fraction_);
    }
    void pause(double now) {
        // Stores the fraction reached before halting, so a later run resumes from it.
        fraction_ = fraction(now);
        running_ = false;
    }
    void run(double now) {
        // Resumes from the stored fraction, counting clock time from now.
        since_ = now;
        running_ = true;
    }
    void setFraction(double fraction) { fraction_ = std::clamp(fraction, 0.0, 1.0); }
    void setHolds(bool holds) { holds_ = holds; }

private:
    double duration_;
    double fraction_ = 0;
    double since_ = 0;
    bool running_ = false;
    bool holds_ = false;
};

namespace {

// Changes made in the animator's blocks move on its timeline, paced by its curve.
AnimationEngine::Context blockContext(double duration, AnimationCurve curve,
                                      std::shared_ptr<AnimationTimeline> timeline) {
    AnimationEngine::Context context;
    context.duration = duration;
    context.timing = TimingFunction::forCurve(curve);
    context.timeline = std::move(timeline);
    return context;
}

}  // namespace

PropertyAnimator::PropertyAnimator(double duration, AnimationCurve curve, std::function<void()> animations)
    : duration_(std::max(0.0, duration)), curve_(curve) {
    if (animations) animations_.push_back(std::move(animations));
}

PropertyAnimator::~PropertyAnimator() {
    // Stops the engine's animations on this timeline when the animator goes away.
    if (timeline_) AnimationEngine::shared().stopTimeline(*timeline_, false);
}

void PropertyAnimator::addAnimations(std::function<void()> animations) {
    if (!animations) return;
    if (state_ == State::active) {
        // Joins the running animations on the same timeline.
        auto& engine = AnimationEngine::shared();
        engine.perform(blockContext(duration_, curve_, timeline_), animations);
        engine.update();
        return;
    }
    // Before activation, blocks only collect; they run when the animator activates.
    animations_.push_back(std::move(animations));
}

void PropertyAnimator::addCompletion(std::function<void(Position)> completion) {
    if (completion) completions_.push_back(std::move(completion));
}

bool PropertyAnimator::isRunning() const {
    // True only after activation and while the timeline moves by itself; paused, stopped or
    // inactive animators report false.
    return state_ == State::active && timeline_ && timeline_->isRunning();
}

double PropertyAnimator::fractionComplete() const {
    // An animator that was never activated reports 0.
    if (!timeline_) return 0;
    return timeline_->fraction(AnimationEngine::shared().now());
}

void PropertyAnimator::setFractionComplete(double fraction) {
    // A stopped animator waiting for finishAnimation ignores scrubbing. An inactive one activates
    // first, so its blocks have made animations to scrub.
    if (state_ == State::stopped) return;
    if (state_ == State::inactive) activate();
    auto& engine = AnimationEngine::shared();
    // Scrubbing pauses the timeline, so the fraction set here stays until the animator starts
    // again.
    timeline_->pause(engine.now());
    timeline_->setFraction(fraction);
    engine.update();
}

void PropertyAnimator::setPausesOnCompletion(bool pauses) {
    pausesOnCompletion_ = pauses;
    // Updates a timeline that already exists; activate copies the flag into each new one.
    if (timeline_) timeline_->setHolds(pauses);
}

void PropertyAnimator::activate() {
    // Each activation makes a fresh timeline, paused at fraction 0, so the blocks' animations
    // start held at their beginning.
    timeline_ = std::make_shared<Timeline>(duration_);
    timeline_->setHolds(pausesOnCompletion_);
    state_ = State::active;
    auto weak = weak_from_this();
    // The group's completion holds the animator weakly, so animations left on the engine don't
    // keep a dropped animator alive. weak_from_this needs the animator to be owned by a
    // shared_ptr. The flag passed in is ignored, and the position is always the end.
    auto group = std::make_shared<AnimationEngine::Group>([weak](bool) {
        if (auto self = weak.lock()) self->complete(Position::end);
    });
    auto context = blockContext(duration_, curve_, timeline_);
    context.group = group;
    // Moves the blocks out and clears the list so each block runs only once. The state is already
    // active, so a block that calls addAnimations joins the timeline directly.
    auto blocks = std::move(animations_);
    animations_.clear();
    AnimationEngine::shared().perform(std::move(context), [&] {
        for (auto& block : blocks) block();
    });
    // An animator whose blocks change nothing has nothing to wait for.
    if (!group->isEmpty()) group->seal();
}

void PropertyAnimator::startAnimation() {
    if (state_ == State::stopped) return;
    if (state_ == State::inactive) activate();
    auto& engine = AnimationEngine::shared();
    // Already running: rerunning would reset the start time and lose the progress made since.
    if (timeline_->isRunning()) return;
    // A timeline held at its end stays there while pauses on completion is set.
    if (timeline_->fraction(engine.now()) >= 1 && pausesOnCompletion_) return;
    timeline_->run(engine.now());
    engine.update();
}

void PropertyAnimator::pauseAnimation() {
    if (state_ == State::stopped) return;
    // Pausing an inactive animator activates it and leaves its animations at their start.
    if (state_ == State::inactive) activate();
    auto& engine = AnimationEngine::shared();
    timeline_->pause(engine.now());
    engine.update();
}

void PropertyAnimator::stopAnimation(bool withoutFinishing) {
    if (state_ != State::active) return;
    // Stops the engine's animations on this timeline first, then freezes the timeline at the
    // fraction reached.
    AnimationEngine::shared().stopTimeline(*timeline_, true);
    timeline_->pause(AnimationEngine::shared().now());
    // Without finishing, it drops straight back to inactive and no completion runs; otherwise it
    // waits as stopped for finishAnimation.
    state_ = withoutFinishing ? State::inactive : State::stopped;
}

void PropertyAnimator::finishAnimation(Position position) {
    // Only a stopped animator can be finished; it then runs the completions at the given position.
    if (state_ != State::stopped) return;
    complete(position);
}

void PropertyAnimator::complete(Position position) {
    state_ = State::inactive;
    // Moves the completions out before calling them, so a completion that adds another stores it
    // for a later completion instead of running it now.
    auto completions = std::move(completions_);
    completions_.clear();
    for (auto& completion : completions) completion(position);
}

}  // namespace ui
