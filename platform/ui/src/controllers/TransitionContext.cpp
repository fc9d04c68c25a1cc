/*
 * Carries the container, the two controllers and the flags of one presentation or dismissal to the
 * animator. It runs the owner's completion at most once, when the animator calls
 * completeTransition. finishIfStillAt lets a touch cut a transition short when nothing moves under
 * the point.
 */
#include "ui/controllers/TransitionContext.h"

#include "animation/AnimationEngine.h"
#include "ui/controllers/ViewController.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {

TransitionContext::TransitionContext(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                                     std::shared_ptr<ViewController> to, bool animated, bool presenting,
                                     std::function<void(bool)> complete)
    : container_(std::move(container)),
      from_(std::move(from)),
      to_(std::move(to)),
      animated_(animated),
      presenting_(presenting),
      complete_(std::move(complete)) {}

std::shared_ptr<View> TransitionContext::fromView() const {
    // Doesn't load views: a controller without a loaded view gives null.
    return from_ ? from_->viewIfLoaded() : nullptr;
}
std::shared_ptr<View> TransitionContext::toView() const {
    return to_ ? to_->viewIfLoaded() : nullptr;
}

Rect TransitionContext::finalFrame() const {
    return container_ ? container_->bounds() : Rect{};
}

void TransitionContext::completeTransition(bool didComplete) {
    // Later calls do nothing, so the completion runs at most once.
    if (!complete_) return;
    cancelled_ = !didComplete;
    // Moved out before the call, so a completeTransition made from inside the completion is
    // ignored.
    auto complete = std::move(complete_);
    complete_ = nullptr;
    // Touches reach the screens again before the completion runs.
    auto keepContainer = container_;
    // Holds itself and the container for the rest of the call, because ending the window's
    // transition or the completion may drop their last other owners.
    auto keepSelf = weak_from_this().lock();
    if (auto* window = dynamic_cast<Window*>(container_.get())) window->endTransition(this);
    complete(didComplete);
}

bool TransitionContext::finishIfStillAt(Point point) {
    if (!container_) return false;
    auto& engine = AnimationEngine::shared();
    // Something still moves at the point, so the transition keeps running.
    if (engine.movesAt(container_->layer(), point)) return false;
    auto keep = shared_from_this();
    // Finishing the animations under the container can complete the transition; keep holds the
    // context alive through it, and the return tells whether it completed.
    engine.finishUnder(container_->layer());
    return isComplete();
}

}  // namespace ui
