/*
 * Hands out a new popup animator for each presentation and each dismissal, built from the
 * delegate's fixed scales and durations and its feedback.
 */
#include "kit/PopupTransitioningDelegate.h"

#include "kit/PopupTransitioningAnimator.h"

namespace vistrel {
namespace {

// Each call makes a new animator, so no state carries over between transitions; presenting and
// dismissing differ only in direction.
std::shared_ptr<ui::AnimatedTransitioning> animator(bool presenting,
                                                    const std::shared_ptr<Feedback>& feedback) {
    return std::make_shared<PopupTransitioningAnimator>(
        PopupTransitioningAnimator::Context{
            presenting, PopupTransitioningDelegate::scaleIn, PopupTransitioningDelegate::scaleOut,
            PopupTransitioningDelegate::durationIn, PopupTransitioningDelegate::durationOut},
        feedback);
}

}  // namespace

std::shared_ptr<ui::AnimatedTransitioning> PopupTransitioningDelegate::animationControllerForPresented(
    const std::shared_ptr<ui::ViewController>&, const std::shared_ptr<ui::ViewController>&,
    const std::shared_ptr<ui::ViewController>&) {
    return animator(true, feedback_);
}

std::shared_ptr<ui::AnimatedTransitioning> PopupTransitioningDelegate::animationControllerForDismissed(
    const std::shared_ptr<ui::ViewController>&) {
    return animator(false, feedback_);
}

}  // namespace vistrel
