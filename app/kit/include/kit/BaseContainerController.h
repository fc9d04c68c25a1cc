#pragma once

#include <memory>

#include "kit/BaseViewController.h"

namespace vistrel {

// A screen that shows exactly one child controller, its root, filling the screen. Status-bar
// and orientation questions are the root's to answer; the home indicator stays hidden.
class BaseContainerController : public BaseViewController {
public:
    BaseContainerController(ui::MakeKey key, std::shared_ptr<ui::ViewController> rootViewController);

    virtual const std::shared_ptr<ui::ViewController>& rootViewController() const { return root_; }
    // Stores the new root; showing it in place of the old one is the subclass's work.
    virtual void setRootViewController(std::shared_ptr<ui::ViewController> root);

    bool prefersStatusBarHidden() const override { return root_->prefersStatusBarHidden(); }
    bool shouldAutorotate() const override { return root_->shouldAutorotate(); }
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return root_->supportedInterfaceOrientations();
    }

protected:
    void viewDidLoad() override;

private:
    std::shared_ptr<ui::ViewController> root_;
};

}  // namespace vistrel
