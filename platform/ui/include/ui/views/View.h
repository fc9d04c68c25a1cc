#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "ui/geometry/Axis.h"
#include "ui/geometry/Color.h"
#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Transform.h"
#include "ui/layout/LayoutEngine.h"
#include "ui/views/Layer.h"
#include "ui/views/Responder.h"

namespace ui {

class GestureRecognizer;
class GraphicsContext;
class ViewController;
class Window;

// A rectangle of the screen with subviews. The view owns its subviews; its superview and window
// links do not own. Geometry and look live in the view's layer. Property setters only record
// and mark what needs layout or paint; the host lays out and repaints before the next frame.
// Main thread only. Always held in a std::shared_ptr; a subclass whose setup hook must run takes
// ui::MakeKey in its constructors, so that it can be made only with ui::make<T>().
class View : public Responder {
public:
    View();
    explicit View(const Rect& frame);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    std::shared_ptr<View> shared() { return std::static_pointer_cast<View>(shared_from_this()); }
    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    // The second phase of ui::make<T>(): runs after construction, once.
    virtual void didConstruct() {}

    // Geometry. The frame is in the superview's coordinates; the bounds are the view's own
    // coordinates; the centre is the frame's centre; the transform applies about the centre.
    Rect frame() const;
    void setFrame(const Rect& frame);
    Rect bounds() const { return layer_->bounds(); }
    void setBounds(const Rect& bounds);
    Point center() const { return layer_->position(); }
    void setCenter(Point center);
    // A new size and centre as one change (as layout places a view, the transform left aside):
    // the observers of the bounds and of the frame hear of it once both are set.
    void setSizeAndCenter(Size size, Point center);
    Transform transform() const { return layer_->transform(); }
    void setTransform(const Transform& transform);

    // Look.
    double alpha() const { return layer_->opacity(); }
    void setAlpha(double alpha);
    bool isHidden() const { return layer_->isHidden(); }
    void setHidden(bool hidden);
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips);
    Color backgroundColor() const { return layer_->backgroundColor(); }
    void setBackgroundColor(Color color);
    Layer& layer() const { return *layer_; }
    std::shared_ptr<Layer> layerPtr() const { return layer_; }

    // The tint: the view's own, else the superview's, else the system blue.
    Color tintColor() const;
    void setTintColor(std::optional<Color> color);

    // A view that takes no touches also blocks them for its subviews.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

    // Tree.
    View* superview() const { return superview_; }
    Window* window() const { return window_; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(std::shared_ptr<View> view);
    void insertSubview(std::shared_ptr<View> view, std::size_t index);
    void insertSubview(std::shared_ptr<View> view, const View& sibling, bool above);
    void removeFromSuperview();
    void bringSubviewToFront(const View& view);
    void sendSubviewToBack(const View& view);
    bool isDescendant(const View& ancestor) const;
    // The controller whose root view this is; null for other views.
    ViewController* viewController() const { return viewController_; }

    // Layout: setNeedsLayout() marks the view, and the next layout pass (or layoutIfNeeded())
    // runs its layoutSubviews() hook.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // Lays out this view and its subtree now, where marked.
    void layoutIfNeeded();

    static constexpr double noIntrinsicMetric = -1;
    // The size the content wants; noIntrinsicMetric on an axis without one.
    virtual Size intrinsicContentSize() const { return {noIntrinsicMetric, noIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();
    // The size that best fits within `size`; the base answers the current size.
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();

    // Priorities (1 to 1000) against growing beyond, and shrinking below, the intrinsic size.
    float contentHuggingPriority(Axis axis) const { return hugging_[int(axis)]; }
    void setContentHuggingPriority(float priority, Axis axis);
    float contentCompressionResistancePriority(Axis axis) const { return compression_[int(axis)]; }
    void setContentCompressionResistancePriority(float priority, Axis axis);

    // Whether the frame set by code is kept as a constraint; the engine's constraints position
    // a view only when this is off.
    bool translatesAutoresizingMaskIntoConstraints() const { return translatesMask_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);

    // The layout engine's plumbing, for the engine alone (it holds the key): the engine this view
    // lays out with (its own, else its nearest ancestor's), its own engine, and the state the
    // engine keeps on it.
    LayoutEngine* layoutEngine(LayoutEngine::Key) const { return servingLayoutEngine(); }
    const std::shared_ptr<LayoutEngine>& ownLayoutEngine(LayoutEngine::Key) const { return layoutEngine_; }
    void setLayoutEngine(LayoutEngine::Key, std::shared_ptr<LayoutEngine> engine);
    ViewLayoutState* layoutState(LayoutEngine::Key) const { return layoutState_.get(); }
    void setLayoutState(LayoutEngine::Key, std::unique_ptr<ViewLayoutState> state) {
        layoutState_ = std::move(state);
    }

    // The parts of the view that bars and screen edges cover: the window's insets, reduced to
    // where the view overlaps them, plus the additional insets of a controller's root view.
    EdgeInsets safeAreaInsets() const;
    void setAdditionalSafeAreaInsets(EdgeInsets insets);
    EdgeInsets additionalSafeAreaInsets() const { return additionalSafeArea_; }

    // Observers of the frame and bounds; each runs with the new value after every change (and
    // once at once when `initial`). A change of size and position together (setFrame, layout)
    // reaches them once it is whole. The observation ends when the token is dropped.
    [[nodiscard]] reactive::AnyCancellable observeFrame(std::function<void(const Rect&)> observer,
                                                        bool initial = false);
    [[nodiscard]] reactive::AnyCancellable observeBounds(std::function<void(const Rect&)> observer,
                                                         bool initial = false);

    // Touches. pointInside() answers in the view's own coordinates; hitTest() finds the
    // frontmost descendant that takes a touch at the point (in this view's coordinates),
    // looking through transforms. Hidden, nearly transparent and non-interactive views take none.
    virtual bool pointInside(Point point, const Event* event) const;
    virtual std::shared_ptr<View> hitTest(Point point, const Event* event);
    // Whether a touch on this view goes to it rather than to a tap recognizer of a view above it (an enabled
    // control keeps its own taps).
    virtual bool keepsTapsFromRecognizers() const { return false; }
    Responder* nextResponder() const override;

    // Gesture recognizers watching touches in this view and its subviews; the view owns them.
    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(const GestureRecognizer& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

    // Coordinates. A null view means the window (the root of the tree).
    Point convert(Point point, const View* to) const;
    Point convertFrom(Point point, const View* from) const;
    Rect convert(const Rect& rect, const View* to) const;
    Rect convertFrom(const Rect& rect, const View* from) const;
    // From this view's coordinates to the superview's.
    Transform transformToSuperview() const;
    // From this view's coordinates to those of the root of its tree.
    Transform transformToRoot() const;

    // Whether the view draws content of its own (draw(), below).
    virtual bool hasContent() const { return false; }
    // Where draw() may paint, in bounds coordinates: the bounds, unless the content reaches past them.
    virtual Rect contentExtent() const { return layer_->presentation().bounds; }
    // The blur, in points, of what lies behind the view that draw() paints (a blur view's); 0 for a
    // view that paints nothing from behind it. A renderer repainting only what changed repaints such
    // a view whenever what lies behind it changed.
    virtual double backdropBlurRadius() const { return 0; }
    // Marks the view's look changed and asks its window for a repaint.
    void setNeedsDisplay();

protected:
    // Drawing: content of the view's own, in bounds coordinates, over the background and
    // sublayers and under the subviews. Called by the compositor's painter only.
    friend class LayerPainter;
    virtual void draw(GraphicsContext& context) const;

    // The hooks below are called by the view tree itself (and a window for its own moves), never
    // by other code: a subclass overrides them here, in a protected section, and calls up to the
    // base.

    // Around tree changes.
    virtual void willMoveToSuperview(View* newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(Window* newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(View& subview) { (void)subview; }
    virtual void willRemoveSubview(View& subview) { (void)subview; }
    // Runs when the tint this view draws with changed (its own, an ancestor's, or a move).
    virtual void tintColorDidChange() {}
    // Runs during a layout pass when the view needs layout: after a change of its bounds size, a
    // new subview, or setNeedsLayout(). The base places the subviews that the layout engine
    // positions.
    virtual void layoutSubviews();

    // The size a view of fixed size keeps whatever frame or bounds it is given.
    virtual Size adjustedSize(Size requested) const { return requested; }

    // The view becomes a controller's root view (or stops being one).
    friend class ViewController;
    void setViewController(ViewController* controller) { viewController_ = controller; }

private:
    friend class Layer;
    friend class Window;
    struct Observers;

    LayoutEngine* servingLayoutEngine() const;
    void layerDidChange(LayerProperty property, const LayerState& before);
    // Asks the window for a frame without marking this view changed (its subviews changed).
    void setWindowNeedsDisplay();
    // Around a change of several geometry properties: the observers hear of it at the end.
    void beginFrameBatch();
    void endFrameBatch(const Rect& frameBefore);
    void attach(std::shared_ptr<View> view, std::size_t index);
    void detach(View& view);
    void setWindowRecursively(Window* window);
    void notifyWindowWillChange(Window* window);
    void notifyTintChanged();

    std::shared_ptr<Layer> layer_;
    std::vector<std::shared_ptr<View>> subviews_;
    View* superview_ = nullptr;
    Window* window_ = nullptr;
    ViewController* viewController_ = nullptr;
    std::optional<Color> tintColor_;
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    bool translatesMask_ = true;
    float hugging_[2] = {250, 250};
    float compression_[2] = {750, 750};
    EdgeInsets additionalSafeArea_;
    std::shared_ptr<LayoutEngine> layoutEngine_;
    std::unique_ptr<ViewLayoutState> layoutState_;
    std::shared_ptr<Observers> observers_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
    int frameBatch_ = 0;
    bool boundsChangedInBatch_ = false;
};

}  // namespace ui
