#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/animation/AnimationCurve.h"

namespace ui {

// An animation block that can be scrubbed, started, paused and stopped: its changes animate on
// a timeline of the animator's own. Setting the fraction complete shows the changes at that
// fraction of the time and pauses there (an inactive animator runs its blocks first). Started,
// it runs from the current fraction to the end on the run loop's clock; then, unless it pauses
// on completion, it ends, the model values show and the completions run. Held in a shared_ptr
// (its completions reach it weakly). Main thread only.
class PropertyAnimator : public std::enable_shared_from_this<PropertyAnimator> {
public:
    enum class State { inactive, active, stopped };
    enum class Position { end, start, current };

    PropertyAnimator(double duration, AnimationCurve curve, std::function<void()> animations = nullptr);
    ~PropertyAnimator();
    PropertyAnimator(const PropertyAnimator&) = delete;
    PropertyAnimator& operator=(const PropertyAnimator&) = delete;

    void addAnimations(std::function<void()> animations);
    void addCompletion(std::function<void(Position)> completion);

    State state() const { return state_; }
    bool isRunning() const;
    double duration() const { return duration_; }

    double fractionComplete() const;
    void setFractionComplete(double fraction);
    // Whether reaching the end pauses there (active, at fraction 1) instead of ending.
    bool pausesOnCompletion() const { return pausesOnCompletion_; }
    void setPausesOnCompletion(bool pauses);

    void startAnimation();
    void pauseAnimation();
    // Ends the animations where they are. Without finishing, their values on screen become the
    // model values and the animator is inactive, no completion runs; otherwise it is stopped
    // and waits for finishAnimation.
    void stopAnimation(bool withoutFinishing);
    // Ends a stopped animator at a position and runs the completions.
    void finishAnimation(Position position);

private:
    class Timeline;

    void activate();
    void complete(Position position);

    double duration_;
    AnimationCurve curve_;
    std::vector<std::function<void()>> animations_;
    std::vector<std::function<void(Position)>> completions_;
    std::shared_ptr<Timeline> timeline_;
    State state_ = State::inactive;
    bool pausesOnCompletion_ = false;
};

}  // namespace ui
