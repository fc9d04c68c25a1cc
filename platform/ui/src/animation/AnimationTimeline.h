#pragma once

namespace ui {

// A time source of its own for animations that something other than the clock drives (a
// property animator scrubbed to a fraction). Animations without one run on the run loop's clock.
class AnimationTimeline {
public:
    virtual ~AnimationTimeline() = default;
    // Seconds into the animations at clock time `now`.
    virtual double localTime(double now) const = 0;
    // Whether time moves by itself (the engine steps running timelines every frame).
    virtual bool isRunning() const = 0;
    // Whether animations that reach their end stay there instead of ending.
    virtual bool holdsAtEnd() const = 0;
    // Animations of this timeline reached their end and hold there.
    virtual void didReachEnd() {}
};

}  // namespace ui
