/*
 * A Window is the root of its view tree: it points window_ at itself and holds the root
 * controller, the key and visible state, the screen, and the touches in progress. Key and touch
 * input from the host comes in through keyDown and the touch methods. Touches are tracked by id,
 * hit-tested when they begin and passed to the TouchRouter with an Event on every phase. While
 * transition contexts are registered, key input is dropped and a new touch must first get them
 * finished. layoutPass repeats layoutIfNeeded for as long as views keep raising needsLayoutPass_.
 */
#include "ui/views/Window.h"

#include <algorithm>

#include "input/TouchRouter.h"
#include "ui/controllers/TransitionContext.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/Application.h"
#include "ui/hosts/Screen.h"
#include "ui/views/Event.h"

namespace ui {

// The window is sized to the main screen's bounds.
Window::Window() : Window(Screen::main()->bounds()) {}

Window::Window(const Rect& frame)
    : View(frame), screen_(Screen::main()), router_(std::make_shared<TouchRouter>()) {
    // A window is its own window, so views added to it take this pointer through
    // setWindowRecursively.
    window_ = this;
}

Window::~Window() {
    // Subviews must not reach back into a window that is going away.
    window_ = nullptr;
}

// Appearance calls bracket the swap only while the window is visible. Both controllers begin, the
// old view leaves if it is still a direct subview, and the new view is sized to the window and
// inserted at index 0, behind the other subviews. Then both controllers end.
void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    if (root_ == controller) return;
    auto old = root_;
    if (old && visible_) old->beginAppearanceTransition(false, false);
    if (controller && visible_) controller->beginAppearanceTransition(true, false);
    if (old && old->view_ && old->view_->superview() == this) old->view_->removeFromSuperview();
    root_ = std::move(controller);
    if (root_) {
        const auto& view = root_->view();
        view->setFrame(bounds());
        insertSubview(view, 0);
    }
    if (old && visible_) old->endAppearanceTransition();
    if (root_ && visible_) root_->endAppearanceTransition();
    setNeedsLayout();
}

// makeKey runs on every call; the rest runs only the first time. The first layout pass happens
// between the root's begin and end appearance calls.
void Window::makeKeyAndVisible() {
    makeKey();
    if (visible_) return;
    visible_ = true;
    setHidden(false);
    if (root_) {
        root_->beginAppearanceTransition(true, false);
        layoutPass();
        root_->endAppearanceTransition();
    }
}

// A shared pointer to this window is registered with the application before the window reports
// itself key.
void Window::makeKey() {
    auto self = std::static_pointer_cast<Window>(shared());
    Application::shared().registerWindow(self);
    Application::shared().windowBecameKey(*this);
    key_ = true;
}

// The whole tree is laid out again only when the scale or pixel density differs, or when either
// screen is missing. A redraw is requested every time.
void Window::setScreen(std::shared_ptr<Screen> screen) {
    bool changed = !screen_ || !screen || screen_->scale() != screen->scale() ||
                   screen_->pixelsPerInch() != screen->pixelsPerInch();
    screen_ = std::move(screen);
    setNeedsDisplay();
    if (changed) setTreeNeedsLayout();
}

double Window::defaultScale() {
    return Screen::main()->scale();
}

// Without a screen the scale falls back to 1.
double Window::scale() const {
    return screen_ ? screen_->scale() : 1;
}

void Window::setSafeAreaInsets(EdgeInsets insets) {
    if (safeArea_ == insets) return;
    safeArea_ = insets;
    // Every view's safe area follows the window's.
    setTreeNeedsLayout();
}

// Marks every view in the tree through recursion.
void Window::setTreeNeedsLayout() {
    std::function<void(View&)> mark = [&](View& v) {
        v.setNeedsLayout();
        for (auto& s : v.subviews()) mark(*s);
    };
    mark(*this);
}

// Each round clears the flag and lays out the tree. Any setNeedsLayout made in between raises the
// flag again, for at most eight rounds.
void Window::layoutPass() {
    for (int round = 0; round < 8 && needsLayoutPass_; ++round) {
        needsLayoutPass_ = false;
        layoutIfNeeded();
    }
}

// The window ends the responder chain.
Responder* Window::nextResponder() const {
    return nullptr;
}

void Window::beginTransition(std::shared_ptr<TransitionContext> context) {
    if (context && !context->isComplete()) transitions_.push_back(std::move(context));
}

// Contexts are matched by identity, and an unknown one is ignored.
void Window::endTransition(const TransitionContext* context) {
    std::erase_if(transitions_, [context](const auto& c) { return c.get() == context; });
}

// Keys -----------------------------------------------------------------------------------------

void Window::keyDown(KeyboardHIDUsage key) {
    // During a transition presses are dropped. Otherwise they go to the front-most controller in
    // the root's presentation chain, or to the window itself when there is no root.
    if (isTransitioning()) return;
    if (!root_) return pressesBegan(key);
    ViewController* front = root_.get();
    while (auto presented = front->presentedViewController()) front = presented.get();
    front->pressesBegan(key);
}

// Touches --------------------------------------------------------------------------------------

void Window::touchDown(int id, Point location, double timestamp) {
    dispatch(id, TouchPhase::began, location, timestamp);
}
void Window::touchMove(int id, Point location, double timestamp) {
    dispatch(id, TouchPhase::moved, location, timestamp);
}
void Window::touchUp(int id, Point location, double timestamp) {
    dispatch(id, TouchPhase::ended, location, timestamp);
}

// A cancel has no point of its own, so the touch's last window location is reused; unknown ids are
// ignored.
void Window::touchCancel(int id, double timestamp) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    dispatch(id, TouchPhase::cancelled, it->second->windowLocation(), timestamp);
}

// Ids are collected first because each touchCancel erases its entry from touches_.
void Window::cancelAllTouches(double timestamp) {
    std::vector<int> ids;
    for (auto& [id, touch] : touches_) ids.push_back(id);
    for (int id : ids) touchCancel(id, timestamp);
}

// Refuses while transitionDepth_ is positive. Each context is asked, through a copy of the list
// because finishing may remove entries, to finish if the point is still on it. The first context
// that does not finish rejects the touch.
bool Window::finishTransitionsAwayFrom(Point location) {
    if (transitionDepth_ > 0) return false;
    // What is left of a transition may lie still on screen (a dismissed screen sliding away under
    // the edge, a spring's last fraction of a pixel): a touch on what does not move is not lost.
    auto running = transitions_;
    for (const auto& context : running)
        if (!context->finishIfStillAt(location)) return false;
    return !isTransitioning();
}

// A begin for an id that is already down is ignored. A layout pass runs before hit testing, so the
// touch meets current frames. A touch that hits nothing is dropped without any delivery, as are
// later phases for unknown ids.
void Window::dispatch(int id, TouchPhase phase, Point location, double timestamp) {
    std::shared_ptr<Touch> touch;
    if (phase == TouchPhase::began) {
        if (touches_.count(id)) return;
        if (isTransitioning() && !finishTransitionsAwayFrom(location)) return;
        layoutPass();
        auto hit = hitTest(location, nullptr);
        if (!hit) return;
        touch = std::make_shared<Touch>(this, location, timestamp);
        touch->setView(std::move(hit));
        // A quick touch near the last one continues its count (double taps).
        bool repeat = timestamp - lastTapTime_ <= 0.35 && location.distance(lastTapLocation_) <= 20;
        // Example: a tap ends at t 1.0 with count 1, and a begin at t 1.2 within 20 points gets
        // count 2.
        touch->setTapCount(repeat ? lastTapCount_ + 1 : 1);
        touches_[id] = touch;
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) return;
        touch = it->second;
        touch->update(phase, location, timestamp);
        if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
            touches_.erase(it);
            lastTapLocation_ = location;
            // A cancelled touch pushes the time far into the past, so the next touch cannot
            // continue its count.
            lastTapTime_ = phase == TouchPhase::ended ? timestamp : -1e9;
            lastTapCount_ = touch->tapCount();
        }
    }
    // The event carries only this touch, not every touch in touches_.
    Event event(timestamp, TouchSet{touch});
    router_->deliver(phase, touch, event);
}

}  // namespace ui
