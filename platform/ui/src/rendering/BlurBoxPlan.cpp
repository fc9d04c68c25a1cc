#include "rendering/BlurBoxPlan.h"

#include "rendering/FramePass.h"
#include "rendering/PixelRegion.h"
#include "rendering/RectDifference.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

namespace {

// Beyond this many pieces, the walk paints the whole box.
constexpr std::size_t kMostPieces = 64;

// Whether `layer` is `ancestor` or lies in its tree.
bool inside(const Layer* layer, const Layer* ancestor) {
    while (layer && layer != ancestor) {
        if (layer->superlayer())
            layer = layer->superlayer();
        else if (layer->view() && layer->view()->superview())
            layer = &layer->view()->superview()->layer();
        else
            layer = nullptr;
    }
    return layer != nullptr;
}

}  // namespace

std::optional<BlurBoxPlan> BlurBoxPlan::of(const DamageTracker& tracker, const DamageTracker::Blur& split,
                                           const std::vector<const Layer*>& path, bool backdropOpaque) {
    if (!split.aligned) return std::nullopt;
    // The one group allowed is mixed over the kept backdrop; below it, or anywhere without it,
    // every layer is fully opaque, so that the blur's copy replaces what it covers. A layer that
    // clips or borders on the way paints over or cuts the copy.
    const Layer* group = nullptr;
    bool dimmed = false;
    for (const Layer* layer : path) {
        const auto& s = layer->presentation();
        if (layer->masksToBounds() || (s.borderWidth > 0 && s.borderColor.a > 0)) return std::nullopt;
        if (paintsAsGroup(*layer, layer->view())) {
            if (group || dimmed) return std::nullopt;
            group = layer;
        } else if (s.opacity < 1 && !group) {
            dimmed = true;
        }
    }
    if (group ? !backdropOpaque : dimmed) return std::nullopt;

    // A blur painted later reads the frame as the walk leaves it, the backdrop's copy and all.
    const Rect& box = split.geometry.painted;
    for (const auto& blur : tracker.blurs())
        if (blur.order > split.order && blur.geometry.sampled.intersects(box)) return std::nullopt;

    BlurBoxPlan plan;
    auto after = tracker.drawnAfter(split.order);
    PixelRegion covered;
    double hiddenArea = 0;
    for (const auto& drawn : after) {
        covered.add(drawn.rect);
        // Opaque over the blur only at the blur's own opacity, within its group.
        Rect opaque = drawn.opaque.intersection(box);
        if (opaque.isEmpty() || drawn.alpha != split.alpha || (group && !inside(drawn.layer, group)))
            continue;
        if (double area = opaque.width() * opaque.height(); area > hiddenArea) {
            hiddenArea = area;
            plan.hidden = opaque;
        }
    }
    plan.blurOnly = rectDifference(box, covered.rects(), kMostPieces).value_or(std::vector<Rect>{});
    return plan;
}

}  // namespace ui
