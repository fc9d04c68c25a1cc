/*
 * A blur view whose intensity is the paused fraction of an animator that applies its blur effect.
 * The animator is made on first use and stopped when the view is destroyed.
 */
#include "kit/BlurView.h"

namespace vistrel {

BlurView::BlurView(ui::BlurEffect::Style style) : style_(style) {}

BlurView::~BlurView() {
    // No animation outlives the view.
    if (animator_) animator_->stopAnimation(true);
}

void BlurView::setIntensity(double intensity) {
    intensity_ = intensity;
    animator()->setFractionComplete(intensity);
}

const std::shared_ptr<ui::PropertyAnimator>& BlurView::animator() {
    if (!animator_) {
        // The closure holds the view weakly, so the animator the view owns does not keep the view
        // alive.
        std::weak_ptr<BlurView> weak = sharedAs<BlurView>();
        auto style = style_;
        animator_ = std::make_shared<ui::PropertyAnimator>(1.0, ui::AnimationCurve::linear, [weak, style] {
            if (auto view = weak.lock()) view->setEffect(ui::BlurEffect{style});
        });
    }
    return animator_;
}

}  // namespace vistrel
