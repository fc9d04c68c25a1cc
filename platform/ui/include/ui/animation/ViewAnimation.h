#pragma once

#include <functional>

#include "ui/animation/AnimationOptions.h"

namespace ui {

// Animation blocks: the changes of view values (frame, bounds, centre, transform, alpha,
// background colour and the other layer values of views) made inside `animations` move from the
// old to the new value over the duration, after the delay, on the run loop's clock. The model
// values change at once; what is on screen follows. Frames that a layout pass sets inside the
// block (layoutIfNeeded) animate too. `completion` runs once when every animation of the block
// has ended, with false when one was replaced or removed first. A block with duration and delay
// 0 changes everything at once and completes before it returns; a block that changes nothing
// completes on the next turn of the run loop.
class ViewAnimation {
public:
    using Completion = std::function<void(bool finished)>;

    static void animate(double duration, const std::function<void()>& animations,
                        Completion completion = nullptr);
    static void animate(double duration, double delay, AnimationOptions options,
                        const std::function<void()>& animations, Completion completion = nullptr);
    // Paced by a spring (see DampedSpring): damping ratio below 1 overshoots, initial velocity in
    // whole changes per second.
    static void animate(double duration, double delay, double dampingRatio, double initialVelocity,
                        AnimationOptions options, const std::function<void()>& animations,
                        Completion completion = nullptr);
    // Changes made inside do not animate, also inside an animation block.
    static void performWithoutAnimation(const std::function<void()>& changes);
};

}  // namespace ui
