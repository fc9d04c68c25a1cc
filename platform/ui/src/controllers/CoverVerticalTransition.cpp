/*
 * Slides the moving view between the container's bounds and one container height below: up when
 * presenting, down when dismissing. It uses a critically damped spring and completes the
 * transition when the animation ends.
 */
#include "controllers/CoverVerticalTransition.h"

#include "ui/animation/ViewAnimation.h"
#include "ui/views/View.h"

namespace ui {

double CoverVerticalTransition::transitionDuration(const TransitionContext* context) const {
    return context && context->isAnimated() ? duration : 0;
}

void CoverVerticalTransition::animateTransition(TransitionContext& context) {
    auto moving = context.isPresenting() ? context.toView() : context.fromView();
    double seconds = transitionDuration(&context);
    // With nothing to move, no container or no time, the transition completes at once.
    if (!moving || !context.containerView() || seconds <= 0) return context.completeTransition(true);
    Rect shown = context.isPresenting() ? context.finalFrame() : moving->frame();
    Rect below = shown.offsetBy(0, context.finalFrame().height());
    if (context.isPresenting()) moving->setFrame(below);
    // Holds the context until the animation's completion, so completeTransition still runs after
    // the caller lets go of it.
    auto keep = context.shared_from_this();
    // A critically damped spring: fast away, settling softly, never past the screen's edge.
    ViewAnimation::animate(
        seconds, 0, 1.0, 0, {}, [&] { moving->setFrame(context.isPresenting() ? shown : below); },
        [keep](bool) { keep->completeTransition(true); });
}

}  // namespace ui
