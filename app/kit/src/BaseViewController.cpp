#include "kit/BaseViewController.h"

namespace vistrel {

BaseViewController::BaseViewController(ui::MakeKey key) : ui::ViewController(key) {
    setModalInPresentation(true);
}

void BaseViewController::setStrongTransitioningDelegate(std::shared_ptr<ui::TransitioningDelegate> delegate) {
    strongDelegate_ = std::move(delegate);
    setTransitioningDelegate(strongDelegate_);
}

void BaseViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    appeared_ = true;
    // Set before the hook runs, so a hook that presents another screen cannot run it twice.
    if (!firstAppeared_) {
        firstAppeared_ = true;
        viewDidFirstAppear(animated);
    }
}

void BaseViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    appeared_ = false;
}

}  // namespace vistrel
