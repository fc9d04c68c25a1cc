#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/geometry/EdgeInsets.h"
#include "ui/views/Touch.h"
#include "ui/views/View.h"

namespace ui {

class Screen;
class TouchRouter;
class TransitionContext;
class ViewController;

// The root of a view tree on a screen. Shows its root controller's view, owns the controllers
// presented over it (through the root), takes touches from its host and dispatches them to the
// hit view, and tells the host when it needs layout or paint.
class Window : public View {
public:
    Window();
    explicit Window(const Rect& frame);
    ~Window() override;

    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
    void setRootViewController(std::shared_ptr<ViewController> controller);

    void makeKeyAndVisible();
    void makeKey();
    bool isKeyWindow() const { return key_; }
    bool isVisible() const { return visible_; }

    std::shared_ptr<Screen> screen() const { return screen_; }
    // A screen of another scale or density (the window moved to another display) has every view
    // laid out again: text is measured to whole pixels, and sizes in physical units follow the
    // density.
    void setScreen(std::shared_ptr<Screen> screen);
    double scale() const;
    // The scale of a window made now: the main screen's.
    static double defaultScale();

    // The insets of the screen's edges that bars and rounded corners cover.
    EdgeInsets windowSafeAreaInsets() const { return safeArea_; }
    void setSafeAreaInsets(EdgeInsets insets);

    // For the host: whether something changed since the last frame; layoutPass() lays out every
    // marked view.
    bool needsDisplay() const { return needsDisplay_ || needsLayoutPass_; }
    void clearNeedsDisplay() { needsDisplay_ = false; }
    bool needsLayoutPass() const { return needsLayoutPass_; }
    void layoutPass();

    // Touches from the host, in window coordinates, by finger id. A new touch during a presentation
    // or dismissal is ignored where something moves; elsewhere it ends the transitions' motion at
    // once and goes to its target.
    void touchDown(int id, Point location, double timestamp);
    void touchMove(int id, Point location, double timestamp);
    void touchUp(int id, Point location, double timestamp);
    void touchCancel(int id, double timestamp);
    void cancelAllTouches(double timestamp);
    bool hasActiveTouches() const { return !touches_.empty(); }
    // A key from the host. It goes to the frontmost controller (the last one presented over the root,
    // else the root) and up its responder chain, which never reaches the controllers it covers. Like
    // new touches, it is ignored while a presentation or dismissal runs.
    void keyDown(KeyboardHIDUsage key);

    bool isTransitioning() const { return !transitions_.empty() || transitionDepth_ > 0; }
    // Presentations keep their context here until it completes.
    void beginTransition(std::shared_ptr<TransitionContext> context);
    void endTransition(const TransitionContext* context);
    void beginTransition() { ++transitionDepth_; }
    void endTransition() { --transitionDepth_; }

    Responder* nextResponder() const override;

private:
    friend class View;
    friend class Application;
    void dispatch(int id, TouchPhase phase, Point location, double timestamp);
    bool finishTransitionsAwayFrom(Point location);
    // Marks every view of the tree to be laid out again.
    void setTreeNeedsLayout();

    std::shared_ptr<ViewController> root_;
    std::shared_ptr<Screen> screen_;
    EdgeInsets safeArea_;
    bool key_ = false;
    bool visible_ = false;
    bool needsDisplay_ = true;
    bool needsLayoutPass_ = true;
    std::map<int, std::shared_ptr<Touch>> touches_;
    // Carries touches through gesture recognizers to their views.
    std::shared_ptr<TouchRouter> router_;
    std::vector<std::shared_ptr<TransitionContext>> transitions_;
    int transitionDepth_ = 0;
    // For tap counts: where and when the last touch ended.
    Point lastTapLocation_;
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;
};

}  // namespace ui
