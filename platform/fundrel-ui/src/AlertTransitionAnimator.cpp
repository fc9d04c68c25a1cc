/*
 * Animates the alert's presentation and dismissal. Presenting starts the alert's view transparent
 * with its card scaled by scaleIn, then fades in while the card settles to its normal size.
 * Dismissing only fades the view out. Either way the transition is completed when the animation
 * ends.
 */
#include "fundrel_ui/AlertTransitionAnimator.h"

#include "fundrel_ui/AlertController.h"
#include "ui/animation/ViewAnimation.h"
#include "ui/controllers/TransitionContext.h"
#include "ui/views/View.h"

namespace fundrel_ui {

double AlertTransitionAnimator::transitionDuration(const ui::TransitionContext* context) const {
    // No context or an unanimated transition gives zero, so the change happens at once.
    if (!context || !context->isAnimated()) return 0;
    return presenting_ ? durationIn : durationOut;
}

void AlertTransitionAnimator::animateTransition(ui::TransitionContext& context) {
    auto alertView = presenting_ ? context.toView() : context.fromView();
    auto alert = std::dynamic_pointer_cast<AlertController>(presenting_ ? context.toViewController()
                                                                        : context.fromViewController());
    // The card is only found when the controller really is an AlertController; otherwise only the
    // view fades.
    auto card = alert ? alert->cardView() : nullptr;
    // Without a view there is nothing to animate, so the transition completes at once.
    if (!alertView) return context.completeTransition(true);
    if (presenting_) {
        // The starting state is set outside any animation so that the animation begins from it.
        ui::ViewAnimation::performWithoutAnimation([&] {
            alertView->setAlpha(0);
            if (card) card->setTransform(ui::Transform::scale(scaleIn));
        });
    }
    // The completion holds the context so it still exists when completeTransition is called.
    auto keep = context.shared_from_this();
    bool presenting = presenting_;
    ui::ViewAnimation::animate(
        transitionDuration(&context),
        [&] {
            alertView->setAlpha(presenting ? 1 : 0);
            if (card && presenting) card->setTransform(ui::Transform::identity());
        },
        [keep](bool) { keep->completeTransition(true); });
}

}  // namespace fundrel_ui
