#pragma once

#include <memory>

#include "ui/controllers/TransitioningDelegate.h"
#include "ui/controllers/ViewController.h"

namespace vistrel {

// The base of the application's screens: shown full screen in portrait without status bar or
// home indicator, dismissed only by code, told once when first shown, and keeping its own
// transitioning delegate alive.
class BaseViewController : public ui::ViewController {
public:
    explicit BaseViewController(ui::MakeKey key);

    // Held strongly here and handed to the (weak) transitioning delegate.
    virtual std::shared_ptr<ui::TransitioningDelegate> strongTransitioningDelegate() const {
        return strongDelegate_;
    }
    virtual void setStrongTransitioningDelegate(std::shared_ptr<ui::TransitioningDelegate> delegate);

    // True from the end of viewDidAppear to the start of viewWillDisappear.
    virtual bool isAppeared() const { return appeared_; }
    // True from the first viewDidAppear on.
    virtual bool isFirstAppeared() const { return firstAppeared_; }

    bool prefersStatusBarHidden() const override { return true; }
    bool prefersHomeIndicatorAutoHidden() const override { return true; }
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return ui::InterfaceOrientationMask::portrait | ui::InterfaceOrientationMask::portraitUpsideDown;
    }

protected:
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Runs once, after the first viewDidAppear, with its animated flag. Empty here.
    virtual void viewDidFirstAppear(bool animated) { (void)animated; }

private:
    std::shared_ptr<ui::TransitioningDelegate> strongDelegate_;
    bool appeared_ = false;
    bool firstAppeared_ = false;
};

}  // namespace vistrel
