/*
 * Animates a popup's presentation or dismissal. It first sets the views to their start state
 * without animation, then springs the popup's workspace scale and view alpha to their end state.
 * context_ gives the direction, scales and durations. When presenting, the popup is the
 * destination controller; when dismissing, it is the source. If either controller is missing, or
 * the popup side is not PopupTransitionable, the transition completes as failed.
 */
#include "kit/PopupTransitioningAnimator.h"

#include "kit/PopupTransitionable.h"
#include "ui/animation/ViewAnimation.h"
#include "ui/controllers/TransitionContext.h"
#include "ui/controllers/ViewController.h"
#include "ui/views/View.h"

namespace vistrel {

double PopupTransitioningAnimator::transitionDuration(const ui::TransitionContext* context) const {
    // A transition that is not animated takes zero time, so the spring ends at once.
    if (!context || !context->isAnimated()) return 0;
    return context_.presenting ? context_.durationIn : context_.durationOut;
}

void PopupTransitioningAnimator::animateTransition(ui::TransitionContext& context) {
    auto from = context.fromViewController(), to = context.toViewController();
    if (!from || !to) {
        context.completeTransition(false);
        return;
    }
    const auto& popupController = context_.presenting ? to : from;
    auto popup = std::dynamic_pointer_cast<PopupTransitionable>(popupController);
    if (!popup) {
        context.completeTransition(false);
        return;
    }
    auto workspace = popup->workspace();
    auto popupView = popup->view();
    const auto& container = context.containerView();

    ui::ViewAnimation::performWithoutAnimation([&] {
        if (context_.presenting) {
            if (container) {
                container->addSubview(to->view());
                // The popup's layout, blur and shadow path are in place before anything moves.
                container->layoutIfNeeded();
            }
        } else if (container && !to->view()->superview()) {
            // A presenter that left the screen comes back under the popup; over full screen it
            // never left.
            if (from->modalPresentationStyle() != ui::ModalPresentationStyle::overFullScreen)
                container->insertSubview(to->view(), *from->view(), false);
        }
        if (workspace)
            workspace->setTransform(context_.presenting ? ui::Transform::scale(context_.scaleIn)
                                                        : ui::Transform::identity());
        // Presenting starts transparent and fades in; dismissing starts opaque and fades out.
        if (popupView) popupView->setAlpha(context_.presenting ? 0 : 1);
    });

    // The completion holds the transition context, keeping it alive until the animation ends.
    auto keep = context.shared_from_this();
    bool presenting = context_.presenting;
    double scaleOut = context_.scaleOut;
    ui::ViewAnimation::animate(
        transitionDuration(&context), 0, presenting ? dampingIn : dampingOut, initialVelocity, {},
        [&] {
            if (workspace)
                workspace->setTransform(presenting ? ui::Transform::identity()
                                                   : ui::Transform::scale(scaleOut));
            if (popupView) popupView->setAlpha(presenting ? 1 : 0);
        },
        [keep](bool) { keep->completeTransition(true); });

    // The sound plays when the animation starts, not when it ends, and only if feedback was given.
    if (popup->playsTransitionSound() && feedback_) feedback_->popupTransition(presenting);
}

}  // namespace vistrel
