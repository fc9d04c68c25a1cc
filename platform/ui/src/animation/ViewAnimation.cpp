/*
 * Turns animation requests into engine contexts, each carrying either a timing curve or a spring,
 * plus duration, delay and whether to begin from the current state. Each animated request runs its
 * block under a new group, and the completion fires when that group's animations end. Requests
 * with neither duration nor delay apply the changes at once and call the completion with true.
 */
#include "ui/animation/ViewAnimation.h"

#include "animation/AnimationEngine.h"

namespace ui {

namespace {

void run(AnimationEngine::Context context, const std::function<void()>& animations,
         ViewAnimation::Completion completion) {
    // A delay alone still goes through the engine instead of applying at once.
    if (context.duration <= 0 && context.delay <= 0) {
        ViewAnimation::performWithoutAnimation(animations);
        if (completion) completion(true);
        return;
    }
    auto group = std::make_shared<AnimationEngine::Group>(std::move(completion));
    context.group = group;
    AnimationEngine::shared().perform(std::move(context), animations);
    // Sealed only after the block has run, so every animation the block added belongs to the group
    // before it can report its end.
    group->seal();
}

}  // namespace

void ViewAnimation::animate(double duration, const std::function<void()>& animations, Completion completion) {
    animate(duration, 0, AnimationOptions{}, animations, std::move(completion));
}

void ViewAnimation::animate(double duration, double delay, AnimationOptions options,
                            const std::function<void()>& animations, Completion completion) {
    AnimationEngine::Context context;
    context.duration = duration;
    context.delay = delay;
    context.timing = TimingFunction::forCurve(options.curve);
    context.beginFromCurrentState = options.beginFromCurrentState;
    run(std::move(context), animations, std::move(completion));
}

void ViewAnimation::animate(double duration, double delay, double dampingRatio, double initialVelocity,
                            AnimationOptions options, const std::function<void()>& animations,
                            Completion completion) {
    AnimationEngine::Context context;
    context.duration = duration;
    context.delay = delay;
    context.springDamping = dampingRatio;
    // The spring variant sets no timing curve and reads only beginFromCurrentState from the
    // options.
    context.springVelocity = initialVelocity;
    context.beginFromCurrentState = options.beginFromCurrentState;
    run(std::move(context), animations, std::move(completion));
}

void ViewAnimation::performWithoutAnimation(const std::function<void()>& changes) {
    AnimationEngine::shared().perform(AnimationEngine::Context{}, changes);
}

}  // namespace ui
