#pragma once

#include "ui/controllers/AnimatedTransitioning.h"

namespace ui {

// The default animated presentation: the presented view slides up from below the screen, and
// slides back down when dismissed. Without animation it completes at once.
class CoverVerticalTransition final : public AnimatedTransitioning {
public:
    static constexpr double duration = 0.5;

    double transitionDuration(const TransitionContext* context) const override;
    void animateTransition(TransitionContext& context) override;
};

}  // namespace ui
