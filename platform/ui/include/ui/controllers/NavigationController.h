#pragma once

#include <memory>
#include <vector>

#include "ui/controllers/ViewController.h"
#include "ui/input/GestureRecognizer.h"
#include "ui/input/ScreenEdgePanGestureRecognizer.h"

namespace ui {

class NavigationController;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void didShow(NavigationController& navigation, ViewController& controller, bool animated) {
        (void)navigation, (void)controller, (void)animated;
    }
};

// A stack of controllers of which the top one fills the view. Pushes and pops change the stack
// at once. It keeps a navigation bar flag (no bar is drawn) and the recognizer of the swipe from
// the left edge that pops the top controller: a swipe that ends past a third of the width, or
// flicked to the right, pops; one brought back does not. Its delegate may refuse the swipe.
class NavigationController : public ViewController {
public:
    explicit NavigationController(MakeKey key);

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
    void pushViewController(std::shared_ptr<ViewController> controller, bool animated);
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    std::shared_ptr<ViewController> topViewController() const;

    bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);

    std::shared_ptr<GestureRecognizer> interactivePopGestureRecognizer() const { return popRecognizer_; }

    std::shared_ptr<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<NavigationControllerDelegate>& delegate) { delegate_ = delegate; }

    bool prefersStatusBarHidden() const override;
    bool shouldAutorotate() const override;
    InterfaceOrientationMask supportedInterfaceOrientations() const override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void show(const std::shared_ptr<ViewController>& from, bool animated);
    void popRecognizerChanged(ScreenEdgePanGestureRecognizer& recognizer);

    std::vector<std::shared_ptr<ViewController>> stack_;
    bool navigationBarHidden_ = false;
    std::shared_ptr<ScreenEdgePanGestureRecognizer> popRecognizer_;
    reactive::AnyCancellable popAction_;
    std::weak_ptr<NavigationControllerDelegate> delegate_;
};

}  // namespace ui
