/*
 * Declares the delegate that popups get their transition animators from; its four constants hold
 * the same values as the defaults of PopupTransitioningAnimator::Context.
 */
#pragma once

#include <memory>

#include "kit/Feedback.h"
#include "ui/controllers/TransitioningDelegate.h"

namespace vistrel {

// Gives a popup a fresh PopupTransitioningAnimator for each presentation and dismissal, each
// playing its whoosh through `feedback`.
class PopupTransitioningDelegate : public ui::TransitioningDelegate {
public:
    explicit PopupTransitioningDelegate(std::shared_ptr<Feedback> feedback)
        : feedback_(std::move(feedback)) {}

    // Durations are seconds, for the entrance and the exit; the scales are where the card's
    // container starts when arriving (half size) and ends when leaving (three quarters).
    static constexpr double durationIn = 0.35;
    static constexpr double durationOut = 0.25;
    static constexpr double scaleIn = 0.5;
    static constexpr double scaleOut = 0.75;

    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ui::ViewController>& presented,
        const std::shared_ptr<ui::ViewController>& presenting,
        const std::shared_ptr<ui::ViewController>& source) override;
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ui::ViewController>& dismissed) override;

private:
    std::shared_ptr<Feedback> feedback_;
};

}  // namespace vistrel
