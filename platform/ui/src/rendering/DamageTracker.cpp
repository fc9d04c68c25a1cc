#include "rendering/DamageTracker.h"

#include <algorithm>
#include <cmath>

#include "rendering/PaintRules.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

namespace {

// The device pixels a rectangle in a layer's coordinates touches, with one more on each side for
// antialiased edges, within `clip`.
Rect devicePixels(const Transform& toDevice, const Rect& local, const Rect& clip) {
    Rect r = toDevice.apply(local);
    double x0 = std::floor(r.minX()) - 1, y0 = std::floor(r.minY()) - 1;
    double x1 = std::ceil(r.maxX()) + 1, y1 = std::ceil(r.maxY()) + 1;
    return Rect{x0, y0, x1 - x0, y1 - y0}.intersection(clip);
}

// Where the layer's own drawing may reach, in its bounds coordinates: background, border and
// the clip of its sublayers fill the bounds; content may reach past them; a shadow lies off them.
// Empty (no area) when the layer draws nothing of its own.
Rect ownExtent(const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    bool any = false;
    Rect extent;
    auto add = [&](const Rect& r) {
        if (r.isEmpty()) return;
        extent = any ? extent.unionWith(r) : r;
        any = true;
    };
    if (s.backgroundColor.a > 0 || (s.borderWidth > 0 && s.borderColor.a > 0) || layer.masksToBounds())
        add(s.bounds);
    if (layer.hasContent()) add(layer.contentExtent());
    if (view && view->hasContent()) add(view->contentExtent());
    if (layer.hasShadow()) {
        Rect shape = layer.shadowPath()                ? layer.shadowPath()->bounds()
                     : s.backgroundColor.a > 0 || !any ? s.bounds
                                                       : extent;
        double reach = s.shadowRadius > 0 ? blurReach(s.shadowRadius) : 0;
        add(shape.offsetBy(s.shadowOffset.width, s.shadowOffset.height).insetBy(-reach, -reach));
    }
    return any ? extent : Rect{};
}

// The whole device pixels that the layer's background fills with opaque colour: inside its
// rounded corners, upright, not cut by a clip around it. Empty when there are none or when that
// is not plain to see.
Rect opaquePixels(const Layer& layer, const Transform& toDevice, const Rect& clip, const Rect& surface) {
    const auto& s = layer.presentation();
    if (s.backgroundColor.a < 1 || !(clip == surface) || toDevice.b != 0 || toDevice.c != 0 ||
        toDevice.a <= 0 || toDevice.d <= 0)
        return {};
    double inset = std::min(s.cornerRadius, std::min(s.bounds.width(), s.bounds.height()) / 2);
    Rect inner = toDevice.apply(s.bounds.insetBy(inset, inset));
    double x0 = std::ceil(inner.minX()), y0 = std::ceil(inner.minY());
    double x1 = std::floor(inner.maxX()), y1 = std::floor(inner.maxY());
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect{x0, y0, x1 - x0, y1 - y0}.intersection(surface);
}

}  // namespace

struct DamageTracker::Walk {
    double scale;
    int width, height;
    // Groups open around the layer being visited: whether anything was painted in each yet.
    std::vector<bool> groups;
    // Whether a blur the frame may split at was visited yet.
    bool splitFound = false;
};

void DamageTracker::collect(const View& root, const Transform& rootToDevice, double scale, int width,
                            int height) {
    ++frame_;
    order_ = 0;
    lastKept_ = -1;
    keptTheirSide_ = true;
    changes_.clear();
    blurs_.clear();
    Walk walk{scale, width, height, {}, false};
    visit(walk, root.layer(), &root, rootToDevice, Rect{0, 0, double(width), double(height)}, 1);
    for (auto it = records_.begin(); it != records_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        changes_.push_back({it->second.rect, -1, true, it->second.order < splitOrder_});
        it = records_.erase(it);
    }
}

DamageTracker::Blur& DamageTracker::addBlur(Walk& walk, const Layer& layer, const View& view,
                                            const Transform& toDevice, double radius) {
    const auto& s = layer.presentation();
    Blur blur;
    blur.layer = &layer;
    blur.view = &view;
    bool groupsEmpty = std::none_of(walk.groups.begin(), walk.groups.end(), [](bool drew) { return drew; });
    blur.splittable = groupsEmpty && s.backgroundColor.a <= 0 && s.borderWidth <= 0 && !layer.hasShadow() &&
                      !layer.hasContent() && layer.sublayers().empty();
    Rect box = toDevice.apply(view.bounds());
    auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    blur.aligned = toDevice.b == 0 && toDevice.c == 0 && whole(box.minX()) && whole(box.minY()) &&
                   whole(box.maxX()) && whole(box.maxY());
    blur.geometry = BackdropBlur::Geometry::of(box.minX(), box.minY(), box.maxX(), box.maxY(),
                                               radius * walk.scale, walk.width, walk.height);
    if (blur.splittable) walk.splitFound = true;
    blurs_.push_back(blur);
    return blurs_.back();
}

void DamageTracker::visit(Walk& walk, const Layer& layer, const View* view, const Transform& parentToDevice,
                          Rect clip, double alpha) {
    if (!drawsAnything(layer)) return;
    const auto& s = layer.presentation();
    Transform toDevice = Layer::transformOf(s).concatenating(parentToDevice);
    double opacity = alpha * s.opacity;
    int order = order_++;

    auto found = records_.find(&layer);
    bool isNew = found == records_.end();
    // Where the layer's own drawing lands follows from its look (its version), its place and the
    // clip around it: measured again only when one of those changed.
    bool changed = isNew || found->second.version != layer.displayVersion() ||
                   !(found->second.toDevice == toDevice) || found->second.alpha != opacity ||
                   !(found->second.clip == clip);
    Rect extent;
    Rect rect = isNew ? Rect{} : found->second.rect;
    Rect opaque = isNew ? Rect{} : found->second.opaque;
    bool draws = !isNew && found->second.draws;
    if (changed) {
        extent = ownExtent(layer, view);
        draws = !extent.isEmpty();
        rect = draws ? devicePixels(toDevice, extent, clip) : Rect{};
        opaque = draws ? opaquePixels(layer, toDevice, clip, {0, 0, double(walk.width), double(walk.height)})
                       : Rect{};
        if (!isNew && !found->second.rect.isEmpty())
            changes_.push_back({found->second.rect, order, true, found->second.order < splitOrder_});
        if (!rect.isEmpty()) changes_.push_back({rect, order, false, false});
    }
    int oldOrder = isNew ? -1 : found->second.order;
    Record& record = isNew ? records_[&layer] : found->second;
    record = {layer.displayVersion(), toDevice, opacity, clip, rect, opaque, draws, order, frame_};

    double radius = view ? view->backdropBlurRadius() : 0;
    if (radius > 0) {
        Blur& blur = addBlur(walk, layer, *view, toDevice, radius);
        blur.order = order;
        blur.changed = changed;
        blur.isNew = isNew;
        blur.alpha = opacity;
    }
    // A layer that changed has its pixels of both frames painted again wherever they are; one that
    // draws nothing leaves none.
    if (!changed && draws) {
        lastKept_ = order;
        // Under this frame's split (the first blur that splits) as under last frame's, or not.
        keptTheirSide_ = keptTheirSide_ && !walk.splitFound == (oldOrder < splitOrder_);
    }
    if (draws) std::fill(walk.groups.begin(), walk.groups.end(), true);

    bool group = paintsAsGroup(layer, view);
    if (group) walk.groups.push_back(draws);
    Rect inner = layer.masksToBounds() ? devicePixels(toDevice, s.bounds, clip) : clip;
    for (const auto& sublayer : layer.sublayers())
        visit(walk, *sublayer, sublayer->view(), toDevice, inner, opacity);
    if (view)
        for (const auto& subview : view->subviews())
            visit(walk, subview->layer(), subview.get(), toDevice, inner, opacity);
    if (group) walk.groups.pop_back();
}

std::vector<DamageTracker::Drawn> DamageTracker::drawnAfter(int order) const {
    std::vector<Drawn> drawn;
    for (const auto& [layer, record] : records_)
        if (record.order > order && record.draws)
            drawn.push_back({layer, record.order, record.alpha, record.rect, record.opaque});
    return drawn;
}

void DamageTracker::setSplit(const Layer* split, int order) {
    split_ = split;
    splitOrder_ = split ? order : -1;
}

void DamageTracker::reset() {
    records_.clear();
    split_ = nullptr;
    splitOrder_ = -1;
}

}  // namespace ui
