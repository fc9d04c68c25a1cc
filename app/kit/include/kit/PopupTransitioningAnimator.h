#pragma once

#include <memory>

#include "kit/Feedback.h"
#include "ui/controllers/AnimatedTransitioning.h"

namespace vistrel {

// One run of the popup transition: on the way in the card's container grows from scaleIn to full
// size on a spring that overshoots while the popup fades in over durationIn; on the way out it
// shrinks to scaleOut without overshoot while the popup fades out over durationOut. The high
// whoosh starts with the entrance, the low one with the exit, through `feedback`. Unanimated, it
// ends at once (the whoosh still plays).
class PopupTransitioningAnimator : public ui::AnimatedTransitioning {
public:
    struct Context {
        bool presenting = true;
        double scaleIn = 0.5;
        double scaleOut = 0.75;
        double durationIn = 0.35;
        double durationOut = 0.25;
    };
    static constexpr double dampingIn = 0.6;
    static constexpr double dampingOut = 1.0;
    static constexpr double initialVelocity = 0.5;

    PopupTransitioningAnimator(Context context, std::shared_ptr<Feedback> feedback)
        : context_(context), feedback_(std::move(feedback)) {}

    const Context& context() const { return context_; }

    double transitionDuration(const ui::TransitionContext* context) const override;
    // Completes as not finished, without animating or playing anything, when a controller is
    // missing or the popup side does not answer PopupTransitionable.
    void animateTransition(ui::TransitionContext& context) override;

private:
    Context context_;
    std::shared_ptr<Feedback> feedback_;
};

}  // namespace vistrel
