#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controllers/InterfaceOrientation.h"
#include "ui/controllers/ModalPresentationStyle.h"
#include "ui/controllers/TransitioningDelegate.h"
#include "ui/geometry/EdgeInsets.h"
#include "ui/views/Make.h"
#include "ui/views/Responder.h"

namespace ui {

class View;
class Window;

// Manages one screenful (or part) of views: loads its view on first use, learns when it appears
// and disappears, holds child controllers, and presents other controllers modally.
//
// Presentation: present() makes the presented controller cover the presenter; dismiss() on a
// presenter removes what it presents and everything above it in one step, and on a presented
// controller removes that controller (and what it presents). A child controller presents and
// dismisses through its topmost ancestor, as the toolkit does.
//
// Made only with ui::make<T>(): the constructor takes the pass key, and a subclass takes it in
// each of its constructors and passes it on, so std::make_shared, new and a plain object do not
// compile. The hooks (loadView, viewDidLoad, the appearance hooks, viewDidLayoutSubviews) are
// protected: the controller calls them itself as its view loads and its appearance changes, and
// the view calls viewDidLayoutSubviews after laying out a controller's root view.
class ViewController : public Responder {
public:
    explicit ViewController(MakeKey);
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    std::shared_ptr<ViewController> shared() {
        return std::static_pointer_cast<ViewController>(shared_from_this());
    }
    virtual void didConstruct() {}

    // The root view, loaded on first use (loadView, then viewDidLoad).
    const std::shared_ptr<View>& view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return static_cast<bool>(view_); }
    void setView(std::shared_ptr<View> view);
    void loadViewIfNeeded() { (void)view(); }

    // Questions the system asks; nothing here acts on the answers.
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
    virtual bool shouldAutorotate() const { return true; }
    virtual InterfaceOrientationMask supportedInterfaceOrientations() const {
        return InterfaceOrientationMask::allButUpsideDown;
    }

    EdgeInsets additionalSafeAreaInsets() const { return additionalSafeArea_; }
    void setAdditionalSafeAreaInsets(EdgeInsets insets);
    // Whether only code may dismiss it (no interactive dismissal).
    bool isModalInPresentation() const { return modalInPresentation_; }
    void setModalInPresentation(bool modal) { modalInPresentation_ = modal; }

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    // Containment.
    ViewController* parent() const { return parent_; }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    // Adds a child controller (the caller adds its view and then calls didMoveToParent).
    void addChild(std::shared_ptr<ViewController> child);
    // Removes this controller from its parent (the caller removes its view first).
    void removeFromParent();
    virtual void willMoveToParent(ViewController* parent) { (void)parent; }
    virtual void didMoveToParent(ViewController* parent) { (void)parent; }

    // Presentation.
    void present(std::shared_ptr<ViewController> controller, bool animated,
                 std::function<void()> completion = nullptr);
    void dismiss(bool animated, std::function<void()> completion = nullptr);
    // What this controller (or, for a child, its topmost ancestor) presents.
    std::shared_ptr<ViewController> presentedViewController() const;
    // The controller that presents this one (or its topmost ancestor).
    ViewController* presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
    // Held weakly, as the toolkit does; an owner that must keep it alive stores it elsewhere.
    std::shared_ptr<TransitioningDelegate> transitioningDelegate() const {
        return transitioningDelegate_.lock();
    }
    void setTransitioningDelegate(const std::shared_ptr<TransitioningDelegate>& delegate) {
        transitioningDelegate_ = delegate;
    }
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    // Runs `action` once the dismissal taking this controller away has finished, after that
    // dismissal's own completion; at once when it is not being dismissed.
    void afterDismissal(std::function<void()> action);

    // Appearance, driven by windows, presentations and parents; containers may drive their
    // children with these. Calls that would repeat the current state are ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    enum class Appearance { disappeared, appearing, appeared, disappearing };
    Appearance appearance() const { return appearance_; }

    Responder* nextResponder() const override;
    // The window the view is in, if any.
    Window* window() const;

protected:
    // Makes the root view; the base makes a plain view.
    virtual void loadView();
    // After the root view loaded.
    virtual void viewDidLoad() {}
    // Around appearing and disappearing (beginAppearanceTransition / endAppearanceTransition).
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    // After the root view laid out its subviews.
    virtual void viewDidLayoutSubviews() {}

private:
    // The root view tells its controller of window moves and calls viewDidLayoutSubviews() after
    // its own layout; the window drives its root controller's appearance.
    friend class View;
    friend class Window;
    struct Transition;

    ViewController* topmostAncestor();
    const ViewController* topmostAncestor() const;
    void rootViewWillMoveToWindow(Window* window);
    void rootViewDidMoveToWindow();
    void forwardAppearance(bool begin, bool appearing, bool animated);
    void finishPresentation(const std::shared_ptr<ViewController>& presented, bool fullScreen,
                            std::function<void()> completion);
    void dismissPresented(bool animated, std::function<void()> completion);

    std::shared_ptr<View> view_;
    std::vector<std::shared_ptr<ViewController>> children_;
    ViewController* parent_ = nullptr;
    std::shared_ptr<ViewController> presented_;
    ViewController* presenting_ = nullptr;
    std::weak_ptr<TransitioningDelegate> transitioningDelegate_;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::fullScreen;
    Appearance appearance_ = Appearance::disappeared;
    bool appearanceAnimated_ = false;
    bool autoAppearance_ = false;  // the current appearance transition follows a window move
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool modalInPresentation_ = false;
    EdgeInsets additionalSafeArea_;
    std::string title_;
    std::vector<std::function<void()>> afterDismissal_;
};

}  // namespace ui
