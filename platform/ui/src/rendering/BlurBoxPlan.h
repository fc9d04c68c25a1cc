#pragma once

#include <optional>
#include <vector>

#include "rendering/DamageTracker.h"
#include "ui/geometry/Rect.h"

namespace ui {

class Layer;

// How the walk over the split blur's box can be spared work, when the layers that lead to the
// blur (from the blur up to the root) neither clip nor border it and let it cover its whole box,
// straight onto the frame or into one group that mixes over an opaque kept backdrop, and no blur
// painted later reads the box: then the walk needs no copy of the backdrop there.
struct BlurBoxPlan {
    // The pixels of the box that show the blur's copy alone (nothing painted after the blur
    // covers them), as rectangles that do not overlap; none when they would be too many pieces.
    std::vector<Rect> blurOnly;
    // Pixels of the box that a layer painted after the blur, in its group and at its opacity,
    // fills with opaque colour: the blur need not paint them.
    std::optional<Rect> hidden;

    // The plan for `split` this frame, whose layers from the blur up to the root are `path`; none
    // when the tree does not promise what it needs.
    static std::optional<BlurBoxPlan> of(const DamageTracker& tracker, const DamageTracker::Blur& split,
                                         const std::vector<const Layer*>& path, bool backdropOpaque);
};

}  // namespace ui
