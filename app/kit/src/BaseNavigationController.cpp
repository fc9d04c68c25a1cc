/*
 * A navigation controller that keeps its bar hidden and passes status bar, rotation and
 * orientation questions to its top controller. It is also the delegate of its own interactive pop
 * gesture. That gesture may begin only when swipeToPop_ is set, nothing is presented, and more
 * than one controller is on the stack.
 */
#include "kit/BaseNavigationController.h"

namespace vistrel {

BaseNavigationController::BaseNavigationController(
    ui::MakeKey key, std::vector<std::shared_ptr<ui::ViewController>> controllers)
    : ui::NavigationController(key) {
    // An empty list leaves the stack as the base constructor made it; a non-empty one is set
    // without animation.
    if (!controllers.empty()) setViewControllers(std::move(controllers), false);
}

void BaseNavigationController::setStrongDelegate(std::shared_ptr<ui::NavigationControllerDelegate> delegate) {
    strongDelegate_ = std::move(delegate);
    setDelegate(strongDelegate_);
}

void BaseNavigationController::viewDidLoad() {
    ui::NavigationController::viewDidLoad();
    if (const auto& recognizer = interactivePopGestureRecognizer()) {
        // The controller outlives its recognizer's questions: it owns the recognizer.
        recognizer->setDelegate(std::shared_ptr<ui::GestureRecognizerDelegate>(shared(), this));
    }
    setNavigationBarHidden(true, false);
}

// The bar is hidden again on every appearance, not only when the view loads.
void BaseNavigationController::viewWillAppear(bool animated) {
    ui::NavigationController::viewWillAppear(animated);
    setNavigationBarHidden(true, false);
}

bool BaseNavigationController::prefersStatusBarHidden() const {
    auto top = topViewController();
    // With no top controller the status bar stays hidden, rotation is refused and every
    // orientation is allowed.
    return top ? top->prefersStatusBarHidden() : true;
}

bool BaseNavigationController::shouldAutorotate() const {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : false;
}

ui::InterfaceOrientationMask BaseNavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : ui::InterfaceOrientationMask::all;
}

bool BaseNavigationController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    const auto& pop = interactivePopGestureRecognizer();
    // Any recognizer other than the pop gesture may always begin.
    if (!pop || pop.get() != &recognizer) return true;
    if (!swipeToPop_) return false;
    if (presentedViewController()) return false;
    // Popping needs a controller beneath the top one, so a stack of one never pops.
    return viewControllers().size() > 1;
}

}  // namespace vistrel
