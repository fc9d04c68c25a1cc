/*
 * Gives controllers a lazily loaded view, a tree of parents and children, ordered appearance
 * callbacks and modal presentation. Appearance moves through appearing, appeared, disappearing and
 * disappeared. Begin and end calls pair up, repeats are ignored, and both go to children whose
 * views sit inside this view. present and dismissPresented keep the presentation links on the
 * topmost ancestor and set up views and appearance under a window transition. They then hand a
 * TransitionContext to the delegate's animator or the cover-vertical slide, whose completion ends
 * the appearances and clears the links.
 */
#include "ui/controllers/ViewController.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "controllers/CoverVerticalTransition.h"
#include "ui/Log.h"
#include "ui/controllers/TransitionContext.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {

namespace {
// Names a controller in warnings by its runtime type name and address.
std::string describe(const ViewController* controller) {
    if (!controller) return "(none)";
    std::string name = typeid(*controller).name();
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(controller));
    return "<" + name + ": " + address + ">";
}
}  // namespace

ViewController::ViewController(MakeKey) {}

// Clears the back-pointers its view, its children and its presented controller hold, so none
// points at it once it is gone.
ViewController::~ViewController() {
    if (view_) view_->setViewController(nullptr);
    for (auto& child : children_) child->parent_ = nullptr;
    if (presented_) presented_->presenting_ = nullptr;
}

// View -----------------------------------------------------------------------------------------

const std::shared_ptr<View>& ViewController::view() {
    // Loads once, on first access: loadView may set a view, otherwise a plain View is made, and
    // viewDidLoad runs only after a view exists.
    if (!view_) {
        loadView();
        if (!view_) setView(std::make_shared<View>());
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView() {
    setView(std::make_shared<View>());
}

void ViewController::setView(std::shared_ptr<View> view) {
    // The same view again does nothing, so its controller link is not reset.
    if (view_ == view) return;
    if (view_) view_->setViewController(nullptr);
    view_ = std::move(view);
    if (view_) {
        view_->setViewController(this);
        // Applies the stored extra insets, so insets set before the view existed are not lost.
        view_->setAdditionalSafeAreaInsets(additionalSafeArea_);
    }
}

void ViewController::setAdditionalSafeAreaInsets(EdgeInsets insets) {
    additionalSafeArea_ = insets;
    if (view_) view_->setAdditionalSafeAreaInsets(insets);
}

Window* ViewController::window() const {
    return view_ ? view_->window() : nullptr;
}

Responder* ViewController::nextResponder() const {
    if (view_ && view_->superview()) return view_->superview();
    // A view with a superview answers to it; otherwise events go to the presenter, which may be
    // null.
    return presenting_;
}

// Containment ----------------------------------------------------------------------------------

void ViewController::addChild(std::shared_ptr<ViewController> child) {
    // Null, itself or an existing child does nothing, and a controller that is already this one's
    // ancestor is refused because it would form a cycle.
    if (!child || child.get() == this || child->parent_ == this) return;
    for (auto* up = parent_; up; up = up->parent_)
        if (up == child.get()) return;  // would make a cycle
    // A controller has one parent, so it leaves its old one first.
    if (child->parent_) child->removeFromParent();
    child->willMoveToParent(this);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void ViewController::removeFromParent() {
    ViewController* parent = parent_;
    if (!parent) return;
    // Holds the child while it is erased from the parent's list, which may hold the last
    // reference, so didMoveToParent can still run.
    auto keep = shared();
    parent_ = nullptr;
    std::erase(parent->children_, keep);
    didMoveToParent(nullptr);
}

// Appearance -----------------------------------------------------------------------------------

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) {
        // A repeat in the same direction is ignored, so begin calls don't stack.
        if (appearance_ == Appearance::appearing || appearance_ == Appearance::appeared) return;
        appearance_ = Appearance::appearing;
        appearanceAnimated_ = animated;
        // Appearing needs the view, so it loads before viewWillAppear.
        loadViewIfNeeded();
        viewWillAppear(animated);
    } else {
        if (appearance_ == Appearance::disappearing || appearance_ == Appearance::disappeared) return;
        appearance_ = Appearance::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    forwardAppearance(true, appearing, animated);
}

void ViewController::endAppearanceTransition() {
    // Uses the flag stored by the begin call; with no pending begin, nothing happens.
    bool animated = appearanceAnimated_;
    if (appearance_ == Appearance::appearing) {
        appearance_ = Appearance::appeared;
        viewDidAppear(animated);
        forwardAppearance(false, true, animated);
    } else if (appearance_ == Appearance::disappearing) {
        appearance_ = Appearance::disappeared;
        viewDidDisappear(animated);
        forwardAppearance(false, false, animated);
    }
}

void ViewController::forwardAppearance(bool begin, bool appearing, bool animated) {
    // Iterates a copy because callbacks may add or remove children; children removed meanwhile
    // fail the parent check.
    auto children = children_;
    for (auto& child : children) {
        if (child->parent_ != this) continue;
        if (begin) {
            // Only children whose views are shown in this controller's view take part.
            if (child->view_ && view_ && child->view_->isDescendant(*view_))
                child->beginAppearanceTransition(appearing, animated);
        } else if (child->appearance_ == (appearing ? Appearance::appearing : Appearance::disappearing)) {
            // Only children mid-transition in the same direction are ended, so children skipped at
            // begin get no end.
            child->endAppearanceTransition();
        }
    }
}

void ViewController::rootViewWillMoveToWindow(Window* window) {
    // A child whose view enters or leaves a shown parent appears or disappears with the move;
    // everything else is driven by its window, presenter or parent.
    if (!parent_ || parent_->appearance_ != Appearance::appeared) return;
    // Entering a window from disappeared begins appearing, and leaving one while appeared begins
    // disappearing, both unanimated.
    if (window && appearance_ == Appearance::disappeared) {
        autoAppearance_ = true;
        beginAppearanceTransition(true, false);
    } else if (!window && appearance_ == Appearance::appeared) {
        autoAppearance_ = true;
        beginAppearanceTransition(false, false);
    }
}

void ViewController::rootViewDidMoveToWindow() {
    // Ends only transitions that rootViewWillMoveToWindow began.
    if (!autoAppearance_) return;
    autoAppearance_ = false;
    endAppearanceTransition();
}

// Presentation ---------------------------------------------------------------------------------

ViewController* ViewController::topmostAncestor() {
    // Follows parent links to the root of the containment tree.
    ViewController* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

const ViewController* ViewController::topmostAncestor() const {
    const ViewController* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
    // Presentation links live on the topmost ancestor, so any child reports its root's presented
    // and presenting controllers.
    return topmostAncestor()->presented_;
}

ViewController* ViewController::presentingViewController() const {
    return topmostAncestor()->presenting_;
}

void ViewController::present(std::shared_ptr<ViewController> controller, bool animated,
                             std::function<void()> completion) {
    ViewController* presenter = topmostAncestor();
    if (!controller) return;
    // One presentation per presenter: a second one is refused with a warning, and its completion
    // never runs.
    if (presenter->presented_) {
        logWarning("Attempt to present " + describe(controller.get()) + " on " + describe(presenter) +
                   " which is already presenting " + describe(presenter->presented_.get()));
        return;
    }
    // Refuses the presenter itself, a controller already presented and a child controller.
    if (controller.get() == presenter || controller->presenting_ || controller->parent_) {
        logWarning("Application tried to present " + describe(controller.get()) +
                   ", which is already presented or is a child controller");
        return;
    }
    Window* window = presenter->window();
    // A presenter whose view is off screen can't present.
    if (!window) {
        logWarning("Attempt to present " + describe(controller.get()) + " on " + describe(presenter) +
                   " whose view is not in the window hierarchy");
        return;
    }

    // Strong references keep the presenter and the source alive for the animator and the
    // completion.
    auto presenterShared = presenter->shared();
    auto source = shared();
    // The links are set before any appearance callback, so those callbacks already see the
    // presentation.
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->beingPresented_ = true;
    // A full-screen presentation also makes the presenter disappear and later removes its view;
    // other styles leave it shown.
    bool fullScreen = controller->presentationStyle_ == ModalPresentationStyle::fullScreen;

    controller->loadViewIfNeeded();
    // beginTransition and endTransition bracket these view changes. The beginTransition that takes
    // the context stays open until completeTransition ends it.
    window->beginTransition();
    // The presenter's viewWillDisappear comes before the presented controller's viewWillAppear.
    if (fullScreen) presenter->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    const auto& presentedView = controller->view();
    // The presented view fills the window and is laid out before the animator sees it.
    presentedView->setFrame(window->bounds());
    window->addSubview(presentedView);
    presentedView->layoutIfNeeded();
    window->endTransition();

    std::shared_ptr<AnimatedTransitioning> animator;
    // The delegate may supply an animator; without one the cover-vertical slide runs.
    if (auto delegate = controller->transitioningDelegate())
        animator = delegate->animationControllerForPresented(controller, presenterShared, source);
    auto windowShared = std::static_pointer_cast<Window>(window->shared());
    auto context = std::make_shared<TransitionContext>(
        windowShared, presenterShared, controller, animated, true,
        [presenterShared, controller, fullScreen, animator,
         completion = std::move(completion)](bool) mutable {
            // The presenter finishes its side first, then the animator hears of the end; the
            // completion flag is ignored.
            presenterShared->finishPresentation(controller, fullScreen, std::move(completion));
            if (animator) animator->animationEnded(true);
        });
    window->beginTransition(context);
    if (animator)
        animator->animateTransition(*context);
    else
        CoverVerticalTransition().animateTransition(*context);
}

void ViewController::finishPresentation(const std::shared_ptr<ViewController>& presented, bool fullScreen,
                                        std::function<void()> completion) {
    // Clears the flag first, so dismissal is allowed again by the time callbacks run.
    presented->beingPresented_ = false;
    if (fullScreen) {
        // Removes the presenter's view only while this presentation is still the current one.
        if (view_ && presented_ == presented) view_->removeFromSuperview();
        // The presenter's viewDidDisappear comes before the presented controller's viewDidAppear.
        endAppearanceTransition();
    }
    presented->endAppearanceTransition();
    if (completion) completion();
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
    ViewController* top = topmostAncestor();
    // Called on a presenter, it dismisses what that presenter shows; called on a presented
    // controller, it asks that controller's presenter. With neither, the completion runs at once.
    ViewController* presenter = top->presented_ ? top : top->presenting_;
    if (!presenter) {
        if (completion) completion();
        return;
    }
    presenter->dismissPresented(animated, std::move(completion));
}

void ViewController::afterDismissal(std::function<void()> action) {
    if (!action) return;
    // While this controller is being dismissed, actions wait for the dismissal to finish;
    // otherwise they run now.
    if (beingDismissed_) {
        afterDismissal_.push_back(std::move(action));
        return;
    }
    action();
}

void ViewController::dismissPresented(bool animated, std::function<void()> completion) {
    // Nothing presented: the completion runs at once.
    if (!presented_) {
        if (completion) completion();
        return;
    }
    // Refused mid-transition, and the completion then never runs.
    if (presented_->beingDismissed_ || presented_->beingPresented_) {
        logWarning("Attempt to dismiss " + describe(presented_.get()) + " while a transition is in progress");
        return;
    }
    // The chain from the controller this one presents up to the top of the stack.
    std::vector<std::shared_ptr<ViewController>> chain;
    // If A presents B and B presents C, the chain from A is B, C, and the top is C.
    for (auto c = presented_; c; c = c->presented_) chain.push_back(c);
    auto top = chain.back();
    Window* window = nullptr;
    // The first controller in the chain that has a window supplies it.
    for (auto& c : chain)
        if (!window) window = c->window();
    for (auto& c : chain) c->beingDismissed_ = true;

    if (window) window->beginTransition();
    // Disappearing begins from the top down: C before B.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->beginAppearanceTransition(false, animated);
    // After a full-screen presentation the presenter's view is off the window. It goes back just
    // beneath the first presented view, or on top if that view isn't there.
    if (window && view_ && view_->window() != window) {
        // Back under the controller it presented.
        auto& siblings = window->subviews();
        auto below = std::find(siblings.begin(), siblings.end(), chain.front()->view_);
        std::size_t index = below == siblings.end() ? siblings.size() : std::size_t(below - siblings.begin());
        view_->setFrame(window->bounds());
        window->insertSubview(view_, index);
        view_->layoutIfNeeded();
    }
    // The presenter begins appearing after the whole chain has begun disappearing.
    beginAppearanceTransition(true, animated);
    // Only the top screen leaves visibly; the ones under it go at once.
    for (auto& c : chain)
        if (c != top && c->view_) c->view_->removeFromSuperview();
    if (window) window->endTransition();

    std::shared_ptr<AnimatedTransitioning> animator;
    if (auto delegate = presented_->transitioningDelegate())
        animator = delegate->animationControllerForDismissed(presented_);
    auto self = shared();
    std::shared_ptr<Window> windowShared =
        window ? std::static_pointer_cast<Window>(window->shared()) : nullptr;
    // Runs once, at completion. It removes all chain views, unlinks the chain, and ends
    // appearances top down and then the presenter's. It then runs the animator's end, the
    // completion and the actions waiting on dismissal.
    auto finish = [self, chain, animator, completion = std::move(completion)](bool) mutable {
        for (auto& c : chain)
            if (c->view_) c->view_->removeFromSuperview();
        // The links are cleared before the appearances end, so those callbacks see the
        // presentation gone.
        self->presented_ = nullptr;
        for (auto& c : chain) {
            c->beingDismissed_ = false;
            c->presenting_ = nullptr;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->endAppearanceTransition();
        self->endAppearanceTransition();
        // The presented controllers let go of each other; they live on only where others hold them.
        for (auto& c : chain) c->presented_ = nullptr;
        if (animator) animator->animationEnded(true);
        if (completion) completion();
        for (auto& c : chain) {
            // exchange empties each list before its actions run; the flag is already false, so an
            // action registered now runs at once.
            auto waiting = std::exchange(c->afterDismissal_, {});
            for (auto& action : waiting) action();
        }
    };
    auto context =
        std::make_shared<TransitionContext>(windowShared, top, self, animated, false, std::move(finish));
    // Without a window the context has no container, so the default slide completes at once.
    if (window) window->beginTransition(context);
    if (animator)
        animator->animateTransition(*context);
    else
        CoverVerticalTransition().animateTransition(*context);
}

}  // namespace ui
