/*
 * Implements a node of the view tree whose geometry lives in a shared Layer. Frame, bounds and
 * centre setters write to the layer, which reports back through layerDidChange. Frame and bounds
 * observers are called from there, or once at endFrameBatch while a batch is open. Subviews are
 * added and removed through attach and removeFromSuperview, which run the will/did hooks and pass
 * on the window pointer, tint and layout-engine notices. Layout is lazy: setNeedsLayout marks the
 * view and its window, and layoutIfNeeded later runs layoutSubviews from the top down. Hit testing
 * and coordinate conversion both walk the chain of layer transforms.
 */
#include "ui/views/View.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fundrel/Assertions.h"
#include "ui/controllers/ViewController.h"
#include "ui/input/GestureRecognizer.h"
#include "ui/views/Window.h"

namespace ui {

// Observer lists are created on first use. Each entry gets an id from nextId, which starts at 1
// and only increases, so a cancellation removes exactly the entry it registered.
struct View::Observers {
    struct Entry {
        std::uint64_t id;
        std::function<void(const Rect&)> observer;
    };
    std::vector<Entry> frame;
    std::vector<Entry> bounds;
    std::uint64_t nextId = 1;

    static void notify(std::vector<Entry>& list, const Rect& value) {
        // An observer may end its own observation or add another while this runs.
        auto copy = list;
        for (auto& entry : copy) {
            // An entry cancelled earlier in this round, by any observer, is gone from the live
            // list and is skipped. Entries added during the round are not in the copy, so they
            // first run at the next notification.
            bool alive =
                std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.id == entry.id; });
            if (alive) entry.observer(value);
        }
    }
};

// The layer keeps a raw back pointer to this view; the destructor clears it.
View::View() : layer_(std::make_shared<Layer>()) {
    layer_->view_ = this;
}

// setFrame runs after delegation, so this frame is standardized and size-adjusted like any later
// one.
View::View(const Rect& frame) : View() {
    setFrame(frame);
}

// Clears everything that points back here: the layer's pointer, each recognizer's view and each
// subview's superview. Subviews that still have a window lose it across their whole subtree. No
// will-move hooks run here.
View::~View() {
    layer_->view_ = nullptr;
    for (auto& recognizer : recognizers_) recognizer->setView(nullptr);
    for (auto& subview : subviews_) {
        subview->superview_ = nullptr;
        if (subview->window_) subview->setWindowRecursively(nullptr);
    }
}

// Geometry -------------------------------------------------------------------------------------

Rect View::frame() const {
    return layer_->frame();
}

// The rect is standardized and its size passed through adjustedSize before the layer gets it. The
// batch holds back the observer calls that the layer's bounds and position callbacks would make,
// until endFrameBatch compares against the frame captured first.
void View::setFrame(const Rect& frame) {
    Rect before = this->frame();
    beginFrameBatch();
    Rect r = frame.standardized();
    layer_->setFrame({r.origin, adjustedSize(r.size)});
    endFrameBatch(before);
    // The layout engine of this view or of its nearest ancestor that has one is told after the
    // observers.
    if (auto* engine = servingLayoutEngine()) engine->frameDidChange(*this);
}

// The bounds are reset only when the size differs, and the bounds origin is kept. Both the size
// and the position change inside one batch, so frame observers get a single call with the final
// frame.
void View::setSizeAndCenter(Size size, Point center) {
    Rect before = frame();
    beginFrameBatch();
    Rect bounds = this->bounds();
    if (bounds.size != size) layer_->setBounds({bounds.origin, size});
    layer_->setPosition(center);
    endFrameBatch(before);
    if (auto* engine = servingLayoutEngine()) engine->frameDidChange(*this);
}

void View::beginFrameBatch() {
    ++frameBatch_;
}

// Batches nest, and only the outermost end reaches the notifications. The frameBefore passed by
// that outermost caller is what the final frame is compared with.
void View::endFrameBatch(const Rect& frameBefore) {
    if (--frameBatch_ > 0) return;
    // An observer that reads the view's geometry sees the whole change: the new size at its new
    // place, never the new size at the old centre.
    bool boundsChanged = std::exchange(boundsChangedInBatch_, false);
    // The flag is cleared before the observers_ check, so a batch with no observers does not leave
    // it set for the next batch.
    if (!observers_) return;
    auto observers = observers_;  // an observer may drop the last observation
    // Bounds observers run only if layerDidChange recorded a bounds change during the batch, and
    // they run before frame observers.
    if (boundsChanged) Observers::notify(observers->bounds, bounds());
    Rect after = frame();
    if (after != frameBefore) Observers::notify(observers->frame, after);
}

// No batch here: layerDidChange calls the bounds observers, and then the frame observers, as soon
// as the layer reports the change.
void View::setBounds(const Rect& bounds) {
    layer_->setBounds(bounds);
    if (auto* engine = servingLayoutEngine()) engine->frameDidChange(*this);
}
void View::setCenter(Point center) {
    layer_->setPosition(center);
    if (auto* engine = servingLayoutEngine()) engine->frameDidChange(*this);
}
// Frame observers hear of this change through the transform case of layerDidChange.
void View::setTransform(const Transform& transform) {
    layer_->setTransform(transform);
}

// The layer calls this with its state from before the change. A bounds change marks layout only
// when the size differs, so a change of origin alone does not. Inside a batch, bounds observers
// are deferred through boundsChangedInBatch_.
void View::layerDidChange(LayerProperty property, const LayerState& before) {
    const LayerState& now = layer_->model();
    switch (property) {
        case LayerProperty::bounds:
            if (now.bounds.size != before.bounds.size) setNeedsLayout();
            if (frameBatch_ > 0)
                boundsChangedInBatch_ = true;
            else if (observers_)
                Observers::notify(observers_->bounds, now.bounds);
            // A bounds change can also move the frame, so it goes on to the frame check.
            [[fallthrough]];
        case LayerProperty::position:
        case LayerProperty::anchorPoint:
        case LayerProperty::transform:
            // Outside a batch only: the frame computed from the old state is compared with the
            // current one, and observers run only if the two differ.
            if (observers_ && !observers_->frame.empty() && frameBatch_ == 0) {
                Rect old = Layer::frameOf(before);
                Rect current = layer_->frame();
                if (old != current) Observers::notify(observers_->frame, current);
            }
            break;
        default:
            break;
    }
}

// Look -----------------------------------------------------------------------------------------

void View::setAlpha(double alpha) {
    layer_->setOpacity(alpha);
}
void View::setHidden(bool hidden) {
    layer_->setHidden(hidden);
}
void View::setClipsToBounds(bool clips) {
    layer_->setMasksToBounds(clips);
}
void View::setBackgroundColor(Color color) {
    layer_->setBackgroundColor(color);
}

// Walks up to the first view with an explicit tint. If no view on the path has one, the result is
// systemBlue.
Color View::tintColor() const {
    for (const View* v = this; v; v = v->superview_)
        if (v->tintColor_) return *v->tintColor_;
    return Color::systemBlue();
}

// Observers are notified only when the effective colour changes. Setting a tint equal to the
// inherited one stores it but sends nothing.
void View::setTintColor(std::optional<Color> color) {
    if (tintColor_ == color) return;
    Color before = tintColor();
    tintColor_ = color;
    if (tintColor() != before) notifyTintChanged();
}

void View::notifyTintChanged() {
    tintColorDidChange();
    setNeedsDisplay();
    // Only subviews without their own tint are visited, because the others keep their colour. The
    // list is copied so that a tintColorDidChange that edits the tree does not disturb the loop.
    auto subviews = subviews_;
    for (auto& subview : subviews)
        if (!subview->tintColor_) subview->notifyTintChanged();
}

// Tree -----------------------------------------------------------------------------------------

void View::addSubview(std::shared_ptr<View> view) {
    // Appends at the end, which puts the view in front of every sibling, since hit testing tries
    // the last subview first.
    insertSubview(std::move(view), subviews_.size());
}

void View::insertSubview(std::shared_ptr<View> view, std::size_t index) {
    if (!view) return;
    // Refuses the view itself and any view that this view lies under (an ancestor of this), since
    // either would make a cycle. The failure goes to the assertion wrapper and nothing changes.
    if (view.get() == this || isDescendant(*view)) {
        fundrel::assertionWrapperFailure("invalid subview",
                                         "a view cannot become a subview of itself or its descendant");
        return;
    }
    attach(std::move(view), index);
}

void View::insertSubview(std::shared_ptr<View> view, const View& sibling, bool above) {
    auto it =
        std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == &sibling; });
    // A sibling that is not a subview of this view leads to a plain append.
    if (it == subviews_.end()) return addSubview(std::move(view));
    std::size_t index = std::size_t(it - subviews_.begin()) + (above ? 1 : 0);
    if (view && view->superview_ == this) {
        auto current = std::find(subviews_.begin(), subviews_.end(), view);
        if (std::size_t(current - subviews_.begin()) < index) --index;
    }
    insertSubview(std::move(view), index);
}

// Receives a view that insertSubview has already checked. Reordering within the same parent only
// moves the entry and asks for a redraw. A view coming from elsewhere goes through these steps in
// order: its will-move and window-will-change hooks, removal from the old parent, insertion, the
// window pointer update over its subtree, the did hooks, layout-engine notices, a tint notice, and
// layout and display marks.
void View::attach(std::shared_ptr<View> view, std::size_t index) {
    View* oldSuperview = view->superview_;
    if (oldSuperview == this) {
        // Only the order changes.
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        // The index counts positions in the list before removal, and erasing a view that sat
        // earlier shifts later slots down by one.
        if (std::size_t(it - subviews_.begin()) < index) --index;
        subviews_.erase(it);
        View& moved = *view;
        subviews_.insert(subviews_.begin() + std::min(index, subviews_.size()), std::move(view));
        moved.layer_->setSubtreeNeedsDisplay();
        return;
    }
    // The engine and the effective tint are read while the view still hangs under its old
    // ancestors, so they can be compared with the new ones afterwards.
    LayoutEngine* oldEngine = view->servingLayoutEngine();
    Color oldTint = view->tintColor();
    view->willMoveToSuperview(this);
    // Window-will-change hooks run over the subtree before any pointer changes. The matching did
    // hooks run in setWindowRecursively after insertion.
    if (view->window_ != window_) view->notifyWindowWillChange(window_);
    if (oldSuperview) {
        oldSuperview->willRemoveSubview(*view);
        std::erase(oldSuperview->subviews_, view);
        oldSuperview->setWindowNeedsDisplay();
    }
    view->superview_ = this;
    // `view` is moved into the vector on the next line, so later steps use this reference.
    View& added = *view;
    subviews_.insert(subviews_.begin() + std::min(index, subviews_.size()), std::move(view));
    if (added.window_ != window_) added.setWindowRecursively(window_);
    added.didMoveToSuperview();
    didAddSubview(added);
    LayoutEngine* newEngine = added.servingLayoutEngine();
    // The new serving engine is always told. The old one is told too, unless it is the same engine
    // or the view's own engine, which moved with it.
    if (newEngine) newEngine->subtreeDidMove(added, oldSuperview);
    if (oldEngine && oldEngine != newEngine && oldEngine != added.layoutEngine_.get())
        oldEngine->subtreeDidMove(added, oldSuperview);
    if (added.tintColor() != oldTint) added.notifyTintChanged();
    added.setNeedsLayout();
    setNeedsLayout();
    added.layer_->setSubtreeNeedsDisplay();
}

void View::removeFromSuperview() {
    View* parent = superview_;
    if (!parent) return;
    // `keep` holds a strong reference so the view survives being erased from the parent's list,
    // which may have held the last one.
    auto keep = shared();
    LayoutEngine* oldEngine = servingLayoutEngine();
    Color oldTint = tintColor();
    willMoveToSuperview(nullptr);
    if (window_) notifyWindowWillChange(nullptr);
    parent->willRemoveSubview(*this);
    superview_ = nullptr;
    std::erase(parent->subviews_, keep);
    if (window_) setWindowRecursively(nullptr);
    didMoveToSuperview();
    // The old engine is told unless it is this view's own engine, which stays with it.
    if (oldEngine && oldEngine != layoutEngine_.get()) oldEngine->subtreeDidMove(*this, parent);
    if (tintColor() != oldTint) notifyTintChanged();
    parent->setNeedsLayout();
    // What it covered is found by the renderer, which no longer meets it.
    parent->setWindowNeedsDisplay();
}

// Ignored unless the view is a direct subview. Example with [A,B,C], bringing A forward: the index
// is 3, attach lowers it to 2 because A sat before it, and A is erased and reinserted at 2, giving
// [B,C,A].
void View::bringSubviewToFront(const View& view) {
    if (view.superview_ != this) return;
    insertSubview(const_cast<View&>(view).shared(), subviews_.size());
}

// Index 0 needs no adjustment, so the view becomes the first entry, which is the backmost.
void View::sendSubviewToBack(const View& view) {
    if (view.superview_ != this) return;
    insertSubview(const_cast<View&>(view).shared(), 0);
}

// A view counts as its own descendant; the walk follows superview pointers up to the root.
bool View::isDescendant(const View& ancestor) const {
    for (const View* v = this; v; v = v->superview_)
        if (v == &ancestor) return true;
    return false;
}

// Pre-order: the owning controller and this view are told before any subview.
void View::notifyWindowWillChange(Window* window) {
    if (viewController_) viewController_->rootViewWillMoveToWindow(window);
    willMoveToWindow(window);
    for (auto& subview : subviews_) subview->notifyWindowWillChange(window);
}

// The pointer is set from the top down, but didMoveToWindow runs from the bottom up, so subviews
// already have the new window when a parent's hook runs. A view entering a window is marked for
// layout, which also raises the window's pass flag, and for display. Leaving a window marks
// nothing.
void View::setWindowRecursively(Window* window) {
    window_ = window;
    auto subviews = subviews_;
    for (auto& subview : subviews) subview->setWindowRecursively(window);
    didMoveToWindow();
    if (viewController_) viewController_->rootViewDidMoveToWindow();
    if (window) {
        setNeedsLayout();
        setNeedsDisplay();
    }
}

// Layout ---------------------------------------------------------------------------------------

void View::layoutSubviews() {
    // The default delegates to the serving engine; with no engine anywhere up the tree it does
    // nothing.
    if (auto* engine = servingLayoutEngine()) engine->layoutSubviews(*this);
}

// Raising the window's flag is what makes Window::layoutPass run another round.
void View::setNeedsLayout() {
    needsLayout_ = true;
    if (window_) window_->needsLayoutPass_ = true;
}

void View::layoutIfNeeded() {
    // Layout may mark this view again (a subview's size feeds back); a few rounds settle it.
    for (int round = 0; round < 4 && needsLayout_; ++round) {
        needsLayout_ = false;
        layoutSubviews();
        if (viewController_) viewController_->viewDidLayoutSubviews();
    }
    // The flag is cleared before layoutSubviews, so marks made during it start another round, up
    // to four. Subviews are then visited through a copy, and any that layout moved out of this
    // view are skipped.
    auto subviews = subviews_;
    for (auto& subview : subviews)
        if (subview->superview_ == this) subview->layoutIfNeeded();
}

// The engine is told first; then the parent, which places this view, and this view itself are both
// marked.
void View::invalidateIntrinsicContentSize() {
    if (auto* engine = servingLayoutEngine()) engine->intrinsicContentSizeDidChange(*this);
    if (superview_) superview_->setNeedsLayout();
    setNeedsLayout();
}

Size View::sizeThatFits(Size) const {
    return bounds().size;
}

// sizeThatFits returns the current size by default, so for a plain view this keeps its frame,
// origin included.
void View::sizeToFit() {
    Size fit = sizeThatFits(bounds().size);
    Rect f = frame();
    setFrame({f.origin, fit});
}

// An equal priority changes nothing; any other value invalidates the intrinsic size so the engine
// and the parent see it.
void View::setContentHuggingPriority(float priority, Axis axis) {
    if (hugging_[int(axis)] == priority) return;
    hugging_[int(axis)] = priority;
    invalidateIntrinsicContentSize();
}

void View::setContentCompressionResistancePriority(float priority, Axis axis) {
    if (compression_[int(axis)] == priority) return;
    compression_[int(axis)] = priority;
    invalidateIntrinsicContentSize();
}

// Only the superview is marked, not this view.
void View::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translatesMask_ == translates) return;
    translatesMask_ = translates;
    if (superview_) superview_->setNeedsLayout();
}

// Returns the nearest engine on the path from this view to the root, starting with this view, or
// null when there is none.
LayoutEngine* View::servingLayoutEngine() const {
    for (const View* v = this; v; v = v->superview_)
        if (v->layoutEngine_) return v->layoutEngine_.get();
    return nullptr;
}

// Replacing or clearing the engine marks this view for layout.
void View::setLayoutEngine(LayoutEngine::Key, std::shared_ptr<LayoutEngine> engine) {
    layoutEngine_ = std::move(engine);
    setNeedsLayout();
}

// A root Window uses its own window insets, and any other root gets zero. Otherwise the parent's
// safe rect, which is its bounds inset by its own safe area, is compared with this frame, and each
// edge's overlap is clamped between 0 and the frame's extent. The additional insets are added last
// in every case.
EdgeInsets View::safeAreaInsets() const {
    EdgeInsets insets;
    if (!superview_) {
        if (const auto* window = dynamic_cast<const Window*>(this)) insets = window->windowSafeAreaInsets();
    } else {
        EdgeInsets parent = superview_->safeAreaInsets();
        // Example: parent bounds 0..800 tall with a top inset of 40, and a frame at y 10 that is
        // 100 tall. The safe rect starts at 40, so top = clamp(40 - 10, 0, 100) = 30.
        if (parent != EdgeInsets{}) {
            Rect safe = superview_->bounds().inset(parent);
            Rect f = frame();
            insets.top = std::clamp(safe.minY() - f.minY(), 0.0, std::max(0.0, f.height()));
            insets.left = std::clamp(safe.minX() - f.minX(), 0.0, std::max(0.0, f.width()));
            insets.bottom = std::clamp(f.maxY() - safe.maxY(), 0.0, std::max(0.0, f.height()));
            insets.right = std::clamp(f.maxX() - safe.maxX(), 0.0, std::max(0.0, f.width()));
        }
    }
    return insets + additionalSafeArea_;
}

void View::setAdditionalSafeAreaInsets(EdgeInsets insets) {
    if (additionalSafeArea_ == insets) return;
    additionalSafeArea_ = insets;
    setNeedsLayout();
}

// Observers ------------------------------------------------------------------------------------

namespace {
// The cancellable holds the list by reference but guards it with a weak pointer to the Observers
// block that owns it. Once that block is gone, cancelling does nothing.
template <class List>
reactive::AnyCancellable addObserver(const std::shared_ptr<void>& owner, List& list, std::uint64_t id) {
    std::weak_ptr<void> weak = owner;
    return reactive::AnyCancellable([weak, &list, id] {
        if (auto alive = weak.lock()) std::erase_if(list, [id](const auto& e) { return e.id == id; });
    });
}
}  // namespace

// With initial set, the observer is called once with the current frame before it joins the list.
// Cancelling the returned object removes just this entry.
reactive::AnyCancellable View::observeFrame(std::function<void(const Rect&)> observer, bool initial) {
    if (!observers_) observers_ = std::make_shared<Observers>();
    auto id = observers_->nextId++;
    if (initial) observer(frame());
    observers_->frame.push_back({id, std::move(observer)});
    return addObserver(observers_, observers_->frame, id);
}

// Works like observeFrame, for bounds.
reactive::AnyCancellable View::observeBounds(std::function<void(const Rect&)> observer, bool initial) {
    if (!observers_) observers_ = std::make_shared<Observers>();
    auto id = observers_->nextId++;
    if (initial) observer(bounds());
    observers_->bounds.push_back({id, std::move(observer)});
    return addObserver(observers_, observers_->bounds, id);
}

// Touches --------------------------------------------------------------------------------------

bool View::pointInside(Point point, const Event*) const {
    // The default test is the bounds rectangle in this view's own coordinates; subclasses may
    // override it.
    return bounds().contains(point);
}

// Hidden views, views that do not accept interaction and views with alpha below 0.01 are skipped
// with their whole subtree. So are points outside this view's own area, so a subview that sticks
// out of its parent cannot be hit there. If no subview takes the point, this view is the result.
std::shared_ptr<View> View::hitTest(Point point, const Event* event) {
    if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01) return nullptr;
    if (!pointInside(point, event)) return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        auto subview = *it;  // a hit test may change the tree
        Transform toSub = subview->transformToSuperview();
        // The point is mapped into each subview by inverting its transform to the superview. A
        // subview whose transform cannot be inverted, such as a zero scale, is passed over, and
        // subviews are tried front to back.
        if (!toSub.isInvertible()) continue;
        if (auto hit = subview->hitTest(toSub.inverted().apply(point), event)) return hit;
    }
    return shared();
}

// Does nothing for null or for a recognizer already on this view. A recognizer on another view is
// removed from it first, so it is held by one view at a time.
void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    if (!recognizer || recognizer->view() == this) return;
    if (View* previous = recognizer->view()) previous->removeGestureRecognizer(*recognizer);
    recognizer->setView(this);
    recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const GestureRecognizer& recognizer) {
    auto it = std::find_if(recognizers_.begin(), recognizers_.end(),
                           [&](const auto& r) { return r.get() == &recognizer; });
    if (it == recognizers_.end()) return;
    (*it)->setView(nullptr);
    recognizers_.erase(it);
}

// A view owned by a controller hands events to the controller, and otherwise to its superview.
Responder* View::nextResponder() const {
    if (viewController_) return viewController_;
    return superview_;
}

// Coordinates ----------------------------------------------------------------------------------

Transform View::transformToSuperview() const {
    return Layer::transformOf(layer_->model());
}

// Concatenates each step up to, but not including, the topmost view, so root coordinates are the
// top view's own coordinates.
Transform View::transformToRoot() const {
    Transform t;
    for (const View* v = this; v->superview_; v = v->superview_)
        t = t.concatenating(v->transformToSuperview());
    return t;
}

// A null target means root coordinates. Otherwise the point goes up to the root and then down
// through the inverse of the target's path.
Point View::convert(Point point, const View* to) const {
    Point inRoot = transformToRoot().apply(point);
    return to ? to->transformToRoot().inverted().apply(inRoot) : inRoot;
}

// A null source takes the point as already in root coordinates, which is how Touch converts window
// points.
Point View::convertFrom(Point point, const View* from) const {
    Point inRoot = from ? from->transformToRoot().apply(point) : point;
    return transformToRoot().inverted().apply(inRoot);
}

// The two transforms are combined into one before it is applied to the rect.
Rect View::convert(const Rect& rect, const View* to) const {
    Transform t = transformToRoot();
    if (to) t = t.concatenating(to->transformToRoot().inverted());
    return t.apply(rect);
}

Rect View::convertFrom(const Rect& rect, const View* from) const {
    Transform t = from ? from->transformToRoot() : Transform{};
    return t.concatenating(transformToRoot().inverted()).apply(rect);
}

// Drawing --------------------------------------------------------------------------------------

void View::draw(GraphicsContext&) const {}

void View::setNeedsDisplay() {
    layer_->setNeedsDisplay();
}

// Asks the window for a redraw, for example over the area a removed view leaves behind. Outside a
// window it does nothing.
void View::setWindowNeedsDisplay() {
    if (window_) window_->needsDisplay_ = true;
}

}  // namespace ui
