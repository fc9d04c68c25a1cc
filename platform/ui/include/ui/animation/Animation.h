#pragma once

#include <memory>
#include <string>

#include "ui/animation/AnimationDelegate.h"
#include "ui/animation/TimingFunction.h"
#include "ui/views/LayerState.h"

namespace ui {

class AnimationTimeline;

// A change of one layer value over time, added to a layer under a key (Layer::addAnimation). It
// changes what is on screen (the layer's presentation values) and never the model values; when
// it ends it is removed and the model value shows again. Times are in seconds on the run loop's
// clock.
class Animation {
public:
    virtual ~Animation() = default;

    // The layer value it changes (see LayerKeyPath).
    const std::string& keyPath() const { return keyPath_; }
    void setKeyPath(std::string keyPath) { keyPath_ = std::move(keyPath); }

    // The length of one cycle.
    double duration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    // The wait between being added and starting; the start value shows meanwhile.
    double beginTime() const { return beginTime_; }
    void setBeginTime(double seconds) { beginTime_ = seconds; }
    // Cycles to run; fractions run part of the last one, 0 or less runs one, infinity runs until
    // the animation is removed.
    double repeatCount() const { return repeatCount_; }
    void setRepeatCount(double count) { repeatCount_ = count; }
    // Pacing within one cycle.
    const TimingFunction& timingFunction() const { return timing_; }
    void setTimingFunction(TimingFunction timing) { timing_ = timing; }

    const std::shared_ptr<AnimationDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<AnimationDelegate> delegate) { delegate_ = std::move(delegate); }

    // Drives the animation from a timeline of its own instead of the clock.
    const std::shared_ptr<AnimationTimeline>& timeline() const { return timeline_; }
    void setTimeline(std::shared_ptr<AnimationTimeline> timeline) { timeline_ = std::move(timeline); }

    // The whole running time: duration times the cycles.
    double activeDuration() const;
    // Writes the animated value into `state` at `time` seconds after the start (clamped to the
    // active duration). `model` is the layer's model state for values the animation leaves open.
    void apply(LayerState& state, const LayerState& model, double time) const;
    // The progress at `time` seconds after the start (clamped to the active duration).
    double progressAt(double time) const;
    // The animation's progress (0 at the start of a cycle, 1 at its end, beyond while a spring
    // overshoots) `cycleTime` seconds into a cycle.
    virtual double progress(double cycleTime) const;

protected:
    // Writes the value at `progress` into `state`.
    virtual void applyProgress(LayerState& state, const LayerState& model, double progress) const = 0;

private:
    std::string keyPath_;
    double duration_ = 0.25;
    double beginTime_ = 0;
    double repeatCount_ = 0;
    TimingFunction timing_ = TimingFunction::linear();
    std::shared_ptr<AnimationDelegate> delegate_;
    std::shared_ptr<AnimationTimeline> timeline_;
};

}  // namespace ui
