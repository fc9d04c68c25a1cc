#pragma once

#include "ui/controllers/AnimatedTransitioning.h"

namespace fundrel_ui {

// How an alert comes and goes: the dimmed screen fades in while the card settles from slightly
// larger to its size, and everything fades out on the way back. Unanimated, it ends at once.
class AlertTransitionAnimator : public ui::AnimatedTransitioning {
public:
    static constexpr double durationIn = 0.25;
    static constexpr double durationOut = 0.2;
    static constexpr double scaleIn = 1.1;

    explicit AlertTransitionAnimator(bool presenting) : presenting_(presenting) {}

    bool isPresenting() const { return presenting_; }
    double transitionDuration(const ui::TransitionContext* context) const override;
    void animateTransition(ui::TransitionContext& context) override;

private:
    bool presenting_;
};

}  // namespace fundrel_ui
