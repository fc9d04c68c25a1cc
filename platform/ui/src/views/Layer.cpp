/*
 * Keeps a layer's model state, an optional presentation override, its place in the layer tree and
 * a display version marking when it needs redrawing. Most property setters go through change(),
 * which ignores equal values, snapshots the old state and lets didChange notify the shared change
 * observer and the owning view before bumping the version and requesting a frame. The hidden,
 * masksToBounds, maskedCorners and shadowPath setters only mark display. Parents own children by
 * shared pointer, children point back with raw pointers, and insertion refuses cycles.
 */
#include "ui/views/Layer.h"

#include <algorithm>

#include "rendering/LayerRenderCache.h"
#include "ui/views/View.h"

namespace ui {

// One observer shared by every layer; didChange calls it only when it tests true, so the
// default-constructed one is skipped.
Layer::ChangeObserver& Layer::changeObserver() {
    static ChangeObserver observer;
    return observer;
}

namespace {
// Main thread only, as every layer.
std::uint64_t nextDisplayVersion() {
    // Versions rise across all layers, so no two display marks share a value.
    static std::uint64_t last = 0;
    return ++last;
}
}  // namespace

void Layer::requestFrame() const {
    // A layer with no view anywhere up its chain requests no frame.
    if (View* v = hostView()) v->setWindowNeedsDisplay();
}

Layer::Layer() : displayVersion_(nextDisplayVersion()) {}

Layer::~Layer() {
    // Sublayers can outlive this layer through other owners, so their back pointers are cleared
    // rather than left pointing at freed memory.
    for (auto& sublayer : sublayers_) sublayer->superlayer_ = nullptr;
}

void Layer::setChangeObserver(ChangeObserver observer) {
    changeObserver() = std::move(observer);
}

template <class T>
void Layer::change(LayerProperty property, T LayerState::*member, const T& value) {
    if (model_.*member == value) return;
    // The whole prior state is handed on, so observers and the view can read the old value of the
    // property that changed.
    LayerState before = model_;
    model_.*member = value;
    didChange(property, before);
}

void Layer::didChange(LayerProperty property, const LayerState& before) {
    if (auto& observer = changeObserver()) observer(*this, property, before);
    if (view_) view_->layerDidChange(property, before);
    setNeedsDisplay();
}

void Layer::setBounds(const Rect& bounds) {
    change(LayerProperty::bounds, &LayerState::bounds, bounds);
}
void Layer::setPosition(Point position) {
    change(LayerProperty::position, &LayerState::position, position);
}
void Layer::setAnchorPoint(Point anchor) {
    change(LayerProperty::anchorPoint, &LayerState::anchorPoint, anchor);
}
void Layer::setTransform(const Transform& t) {
    change(LayerProperty::transform, &LayerState::transform, t);
}

// The anchor sits at position, e.g. bounds 100 x 50 with anchor (0.5, 0.5) gives local rect (-50,
// -25, 100, 50), and position (200, 100) moves it to (150, 75, 100, 50); a non-identity transform
// is applied around the anchor before the move.
Rect Layer::frameOf(const LayerState& s) {
    Rect local{-s.anchorPoint.x * s.bounds.width(), -s.anchorPoint.y * s.bounds.height(), s.bounds.width(),
               s.bounds.height()};
    if (!s.transform.isIdentity()) local = s.transform.apply(local);
    return local.offsetBy(s.position.x, s.position.y);
}

// The anchor in bounds coordinates moves to the origin, the transform applies, then the result
// moves to position; e.g. bounds (0, 0, 100, 50) with anchor (0.5, 0.5) puts the pivot at (50,
// 25).
Transform Layer::transformOf(const LayerState& s) {
    double ax = s.bounds.x() + s.anchorPoint.x * s.bounds.width();
    double ay = s.bounds.y() + s.anchorPoint.y * s.bounds.height();
    return Transform::translation(-ax, -ay)
        .concatenating(s.transform)
        .concatenating(Transform::translation(s.position.x, s.position.y));
}

void Layer::setFrame(const Rect& frame) {
    Rect r = frame.standardized();
    // With a transform, the frame's size is read as the transformed size.
    Size size = r.size;
    // Only an axis-aligned scale with no shear or rotation is divided back out, e.g. frame width
    // 200 with a = 2 gives bounds width 100; other transforms keep the size as given.
    if (!model_.transform.isIdentity() && model_.transform.b == 0 && model_.transform.c == 0 &&
        model_.transform.a != 0 && model_.transform.d != 0) {
        size = {size.width / std::abs(model_.transform.a), size.height / std::abs(model_.transform.d)};
    }
    // The anchor's spot inside the frame becomes the position, e.g. frame (10, 20, 100, 50) with
    // anchor (0.5, 0.5) gives (60, 45).
    Point position{r.x() + model_.anchorPoint.x * r.width(), r.y() + model_.anchorPoint.y * r.height()};
    // The bounds origin is kept and only the size changes; the two setters each notify separately.
    setBounds({model_.bounds.origin, size});
    setPosition(position);
}

void Layer::setOpacity(double opacity) {
    change(LayerProperty::opacity, &LayerState::opacity, opacity);
}

void Layer::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    setNeedsDisplay();
}

void Layer::setMasksToBounds(bool masks) {
    if (masksToBounds_ == masks) return;
    masksToBounds_ = masks;
    setNeedsDisplay();
}

void Layer::setBackgroundColor(Color c) {
    change(LayerProperty::backgroundColor, &LayerState::backgroundColor, c);
}
void Layer::setCornerRadius(double r) {
    change(LayerProperty::cornerRadius, &LayerState::cornerRadius, r);
}

void Layer::setMaskedCorners(Corner corners) {
    if (maskedCorners_ == corners) return;
    maskedCorners_ = corners;
    setNeedsDisplay();
}

void Layer::setBorderWidth(double w) {
    change(LayerProperty::borderWidth, &LayerState::borderWidth, w);
}
void Layer::setBorderColor(Color c) {
    change(LayerProperty::borderColor, &LayerState::borderColor, c);
}
void Layer::setShadowColor(Color c) {
    change(LayerProperty::shadowColor, &LayerState::shadowColor, c);
}
void Layer::setShadowOpacity(double o) {
    change(LayerProperty::shadowOpacity, &LayerState::shadowOpacity, o);
}
void Layer::setShadowRadius(double r) {
    change(LayerProperty::shadowRadius, &LayerState::shadowRadius, r);
}
void Layer::setShadowOffset(Size o) {
    change(LayerProperty::shadowOffset, &LayerState::shadowOffset, o);
}

void Layer::setShadowPath(std::optional<Path> path) {
    if (shadowPath_ == path) return;
    shadowPath_ = std::move(path);
    setNeedsDisplay();
}

bool Layer::hasShadow() const {
    const auto& s = presentation();
    return s.shadowOpacity > 0 && s.shadowColor.a > 0;
}

Path Layer::outline() const {
    const auto& s = presentation();
    return Path::roundedRect(s.bounds, s.cornerRadius, maskedCorners_);
}

void Layer::addSublayer(std::shared_ptr<Layer> layer) {
    insertSublayer(std::move(layer), sublayers_.size());
}

void Layer::insertSublayer(std::shared_ptr<Layer> layer, std::size_t index) {
    // A null layer, this layer itself, or any ancestor of this layer is rejected and the tree is
    // left unchanged.
    if (!layer || layer.get() == this) return;
    for (Layer* up = superlayer_; up; up = up->superlayer_)
        if (up == layer.get()) return;  // would make a cycle
    if (layer->superlayer_ == this) {
        auto it = std::find(sublayers_.begin(), sublayers_.end(), layer);
        // The index counts positions before removal, so it drops by one when the layer sat
        // earlier; moving A to 3 in [A, B, C, D] erases A and inserts at 2, still before D.
        if (std::size_t(it - sublayers_.begin()) < index) --index;
        sublayers_.erase(it);
    } else {
        layer->removeFromSuperlayer();
    }
    // An index past the end appends.
    index = std::min(index, sublayers_.size());
    layer->superlayer_ = this;
    // The reference is taken first because the move below empties layer.
    Layer& inserted = *layer;
    sublayers_.insert(sublayers_.begin() + index, std::move(layer));
    // The whole moved subtree, including the layers of subviews, gets fresh versions.
    inserted.setSubtreeNeedsDisplay();
}

void Layer::removeFromSuperlayer() {
    Layer* parent = superlayer_;
    if (!parent) return;
    // A strong reference keeps this layer alive after the parent drops its pointer;
    // shared_from_this needs the layer to be owned by a shared_ptr.
    auto keep = shared_from_this();
    superlayer_ = nullptr;
    std::erase_if(parent->sublayers_, [this](const auto& l) { return l.get() == this; });
    // What it covered is found by the renderer, which no longer meets it.
    parent->requestFrame();
}

View* Layer::hostView() const {
    // The nearest view, starting with this layer's own.
    for (const Layer* l = this; l; l = l->superlayer_)
        if (l->view_) return l->view_;
    return nullptr;
}

void Layer::setPresentation(std::optional<LayerState> state) {
    // An animation steps every layer it drives on every frame; a value that holds still is no change.
    bool same = (state ? *state : model_) == presentation();
    presentation_ = std::move(state);
    if (!same) setNeedsDisplay();
}

// A plain layer draws no content of its own; subclasses override this.
void Layer::drawContent(GraphicsContext&) const {}

void Layer::setNeedsDisplay() {
    displayVersion_ = nextDisplayVersion();
    requestFrame();
}

// Unlike setNeedsDisplay, this recurses into sublayers and into the layers of this layer's view's
// subviews, and each level requests a frame.
void Layer::setSubtreeNeedsDisplay() {
    displayVersion_ = nextDisplayVersion();
    for (const auto& sublayer : sublayers_) sublayer->setSubtreeNeedsDisplay();
    if (view_)
        for (const auto& subview : view_->subviews()) subview->layer().setSubtreeNeedsDisplay();
    requestFrame();
}

Layer::RenderCache& Layer::renderCache() const {
    // Created on first use, even through this const method.
    if (!renderCache_) renderCache_ = std::make_unique<RenderCache>();
    return *renderCache_;
}

}  // namespace ui
