/*
 * Hands the toolkit a new AlertTransitionAnimator for each presentation (presenting) and each
 * dismissal (not presenting), whatever controllers take part.
 */
#include "fundrel_ui/AlertTransitioningDelegate.h"

#include "fundrel_ui/AlertTransitionAnimator.h"

namespace fundrel_ui {

std::shared_ptr<ui::AnimatedTransitioning> AlertTransitioningDelegate::animationControllerForPresented(
    const std::shared_ptr<ui::ViewController>&, const std::shared_ptr<ui::ViewController>&,
    const std::shared_ptr<ui::ViewController>&) {
    return std::make_shared<AlertTransitionAnimator>(true);
}

std::shared_ptr<ui::AnimatedTransitioning> AlertTransitioningDelegate::animationControllerForDismissed(
    const std::shared_ptr<ui::ViewController>&) {
    return std::make_shared<AlertTransitionAnimator>(false);
}

}  // namespace fundrel_ui
