/*
 * Overrides the two hooks of ui::TransitioningDelegate that supply an animator, one when a
 * controller is presented and one when it is dismissed.
 */
#pragma once

#include "ui/controllers/TransitioningDelegate.h"

namespace fundrel_ui {

// Gives an alert its fade for presentation and dismissal.
class AlertTransitioningDelegate : public ui::TransitioningDelegate {
public:
    // Takes the presented controller, the controller presenting it and the source, and returns the
    // animator for the way in.
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ui::ViewController>& presented,
        const std::shared_ptr<ui::ViewController>& presenting,
        const std::shared_ptr<ui::ViewController>& source) override;
    // Takes only the controller being dismissed, and returns the animator for the way out.
    std::shared_ptr<ui::AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ui::ViewController>& dismissed) override;
};

}  // namespace fundrel_ui
