/*
 * Keeps a stack of child controllers and shows only the top one's view, filling its own bounds.
 * Push, pop and setViewControllers change the stack and the parent links. show then swaps the
 * previous top's view for the new top's. A left screen-edge swipe that ends far or fast enough
 * pops. Status bar, rotation and orientation questions go to the top controller, or to the base
 * class when the stack is empty.
 */
#include "ui/controllers/NavigationController.h"

#include <algorithm>

#include "ui/views/View.h"

namespace ui {

namespace {
// How far (a share of the width) or how fast (points per second) a swipe must go to pop.
constexpr double popDistanceShare = 1.0 / 3;
constexpr double popVelocity = 500;
}  // namespace

NavigationController::NavigationController(MakeKey key)
    : ViewController(key),
      popRecognizer_(
          std::make_shared<ScreenEdgePanGestureRecognizer>(ScreenEdgePanGestureRecognizer::Edge::left)) {}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

void NavigationController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The action holds the controller weakly: the view, and with it the recognizer, may outlive it.
    std::weak_ptr<ViewController> weak = shared();
    popAction_ = popRecognizer_->addAction([weak](GestureRecognizer& recognizer) {
        if (auto self = std::static_pointer_cast<NavigationController>(weak.lock()))
            self->popRecognizerChanged(static_cast<ScreenEdgePanGestureRecognizer&>(recognizer));
    });
    view()->addGestureRecognizer(popRecognizer_);
    // show does nothing until the view loads, so controllers stacked before then get their top
    // view shown here.
    if (auto top = topViewController()) show(nullptr, false);
}

void NavigationController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // Keeps the top view sized to the bounds as they change.
    if (auto top = topViewController(); top && top->isViewLoaded())
        top->viewIfLoaded()->setFrame(view()->bounds());
}

// Shows the top controller's view in place of `from`'s.
void NavigationController::show(const std::shared_ptr<ViewController>& from, bool animated) {
    if (!isViewLoaded()) return;
    auto top = topViewController();
    // The top is unchanged, so its view stays as it is.
    if (from == top) return;
    // Removes from's view only if it is still directly in this view, so a view moved elsewhere is
    // left alone.
    if (from && from->isViewLoaded() && from->viewIfLoaded()->superview() == view().get())
        from->viewIfLoaded()->removeFromSuperview();
    if (top) {
        const auto& topView = top->view();
        topView->setFrame(view()->bounds());
        view()->addSubview(topView);
        // animated only goes to the delegate; the views swap at once.
        if (auto d = delegate()) d->didShow(*this, *top, animated);
    }
}

void NavigationController::popRecognizerChanged(ScreenEdgePanGestureRecognizer& recognizer) {
    // Acts only once the swipe ends, and never pops the root.
    if (recognizer.state() != GestureRecognizer::State::ended || stack_.size() < 2) return;
    const View* own = view().get();
    // On a 375-point-wide view, a swipe of 125 points or more pops, as does a release moving right
    // at 500 points per second or faster.
    const bool farEnough = recognizer.translation(own).x >= own->bounds().width() * popDistanceShare;
    const bool flicked = recognizer.velocity(own).x >= popVelocity;
    if (farEnough || flicked) popViewController(true);
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    auto from = topViewController();
    // Controllers leaving the stack are detached. The old top's view is removed here because show
    // won't be given that controller.
    for (auto& c : stack_) {
        bool kept = std::find(controllers.begin(), controllers.end(), c) != controllers.end();
        if (!kept) {
            if (c == from && c->isViewLoaded()) c->viewIfLoaded()->removeFromSuperview();
            c->willMoveToParent(nullptr);
            c->removeFromParent();
        }
    }
    // Only a kept old top is handed to show, which removes its view; a dropped one lost its view
    // above.
    bool fromKept = from && std::find(controllers.begin(), controllers.end(), from) != controllers.end();
    stack_ = std::move(controllers);
    for (auto& c : stack_)
        if (c->parent() != this) {
            addChild(c);
            c->didMoveToParent(this);
        }
    show(fromKept ? from : nullptr, animated);
}

void NavigationController::pushViewController(std::shared_ptr<ViewController> controller, bool animated) {
    // Null or already-stacked controllers are ignored, so push never adds a controller twice.
    if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
    auto from = topViewController();
    // addChild calls willMoveToParent; didMoveToParent follows once the controller is on the
    // stack.
    addChild(controller);
    stack_.push_back(controller);
    controller->didMoveToParent(this);
    show(from, animated);
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    stack_.pop_back();
    // The view is removed before detaching, and show gets no from because that view is already
    // gone.
    if (popped->isViewLoaded()) popped->viewIfLoaded()->removeFromSuperview();
    popped->willMoveToParent(nullptr);
    popped->removeFromParent();
    show(nullptr, animated);
    return popped;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    std::vector<std::shared_ptr<ViewController>> popped;
    while (stack_.size() > 1) popped.insert(popped.begin(), popViewController(animated));
    return popped;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    navigationBarHidden_ = hidden;
}

// Defers to the top controller, or to the base answer on an empty stack.
bool NavigationController::prefersStatusBarHidden() const {
    auto top = topViewController();
    return top ? top->prefersStatusBarHidden() : ViewController::prefersStatusBarHidden();
}

bool NavigationController::shouldAutorotate() const {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : ViewController::shouldAutorotate();
}

InterfaceOrientationMask NavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ViewController::supportedInterfaceOrientations();
}

}  // namespace ui
