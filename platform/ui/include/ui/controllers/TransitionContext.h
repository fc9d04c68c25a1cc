#pragma once

#include <functional>
#include <memory>

#include "ui/geometry/Rect.h"

namespace ui {

class View;
class ViewController;

// What an animator of a presentation or dismissal is given: the container the views move in,
// the controllers and views on both sides, and the call that ends the transition.
class TransitionContext : public std::enable_shared_from_this<TransitionContext> {
public:
    TransitionContext(std::shared_ptr<View> container, std::shared_ptr<ViewController> from,
                      std::shared_ptr<ViewController> to, bool animated, bool presenting,
                      std::function<void(bool)> complete);

    const std::shared_ptr<View>& containerView() const { return container_; }
    const std::shared_ptr<ViewController>& fromViewController() const { return from_; }
    const std::shared_ptr<ViewController>& toViewController() const { return to_; }
    std::shared_ptr<View> fromView() const;
    std::shared_ptr<View> toView() const;
    bool isAnimated() const { return animated_; }
    // Whether this transition presents (else it dismisses).
    bool isPresenting() const { return presenting_; }
    // The frame the presented controller's view ends with (the container's bounds).
    Rect finalFrame() const;

    // Ends the transition; only the first call counts. `didComplete` false means cancelled.
    void completeTransition(bool didComplete);
    // For a touch at `point` in the container: false when something the transition moves is shown
    // there; else its animations end at once (their completions run) and true.
    bool finishIfStillAt(Point point);
    bool isComplete() const { return !complete_; }
    bool transitionWasCancelled() const { return cancelled_; }

private:
    std::shared_ptr<View> container_;
    std::shared_ptr<ViewController> from_;
    std::shared_ptr<ViewController> to_;
    bool animated_;
    bool presenting_;
    bool cancelled_ = false;
    std::function<void(bool)> complete_;
};

}  // namespace ui
