#pragma once

#include <memory>

#include "ui/controllers/NavigationController.h"
#include "ui/input/GestureRecognizer.h"

namespace vistrel {

// A navigation controller without a navigation bar whose edge swipe pops only when allowed,
// when nothing is presented over it and when there is something to pop to.
class BaseNavigationController : public ui::NavigationController, public ui::GestureRecognizerDelegate {
public:
    // Starts with the given stack (possibly empty).
    explicit BaseNavigationController(ui::MakeKey key,
                                      std::vector<std::shared_ptr<ui::ViewController>> controllers = {});

    virtual bool swipeToPopEnabled() const { return swipeToPop_; }
    virtual void setSwipeToPopEnabled(bool enabled) { swipeToPop_ = enabled; }
    // A delegate the controller keeps alive; it also becomes the navigation delegate.
    virtual std::shared_ptr<ui::NavigationControllerDelegate> strongDelegate() const {
        return strongDelegate_;
    }
    virtual void setStrongDelegate(std::shared_ptr<ui::NavigationControllerDelegate> delegate);

    bool prefersStatusBarHidden() const override;
    bool shouldAutorotate() const override;
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
    bool prefersHomeIndicatorAutoHidden() const override { return true; }

    bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool swipeToPop_ = true;
    std::shared_ptr<ui::NavigationControllerDelegate> strongDelegate_;
};

}  // namespace vistrel
