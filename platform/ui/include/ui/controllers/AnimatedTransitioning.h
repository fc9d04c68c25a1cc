#pragma once

#include "ui/controllers/TransitionContext.h"

namespace ui {

// Runs one transition's animation and calls completeTransition when it ends.
class AnimatedTransitioning {
public:
    virtual ~AnimatedTransitioning() = default;
    virtual double transitionDuration(const TransitionContext* context) const = 0;
    virtual void animateTransition(TransitionContext& context) = 0;
    virtual void animationEnded(bool transitionCompleted) { (void)transitionCompleted; }
};

}  // namespace ui
