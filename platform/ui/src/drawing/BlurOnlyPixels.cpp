#include "drawing/BlurOnlyPixels.h"

#include "drawing/FramePass.h"
#include "drawing/RectDifference.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

namespace {

// Beyond this many pieces, the walk paints the whole box.
constexpr std::size_t kMostPieces = 64;

}  // namespace

std::optional<std::vector<Rect>> blurOnlyPixels(const DamageTracker& tracker,
                                                const DamageTracker::Blur& split,
                                                const std::vector<const Layer*>& path, bool backdropOpaque) {
    if (!split.aligned) return std::nullopt;
    // From the blur up to the root (`path`). The one group allowed is mixed over the kept backdrop; below
    // it, or anywhere without it, every layer is fully opaque, so that the blur's copy replaces
    // what it covers. A layer that clips or borders on the way paints over or cuts the copy.
    int groups = 0;
    bool dimmed = false;
    for (const Layer* l : path) {
        const Layer& layer = *l;
        const auto& s = layer.presentation();
        if (layer.masksToBounds() || (s.borderWidth > 0 && s.borderColor.a > 0)) return std::nullopt;
        if (paintsAsGroup(layer, layer.view())) {
            if (++groups > 1 || dimmed) return std::nullopt;
        } else if (s.opacity < 1 && groups == 0) {
            dimmed = true;
        }
    }
    if (groups == 0 ? dimmed : !backdropOpaque) return std::nullopt;
    return rectDifference(split.geometry.painted, tracker.drawnAfter(split.order).rects(), kMostPieces)
        .value_or(std::vector<Rect>{});
}

}  // namespace ui
