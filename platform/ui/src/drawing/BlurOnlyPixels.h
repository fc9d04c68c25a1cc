#pragma once

#include <optional>
#include <vector>

#include "drawing/DamageTracker.h"
#include "ui/geometry/Rect.h"

namespace ui {

class Layer;

// The device pixels of the split blur's box that show its copy alone this frame, as rectangles
// that do not overlap: those that nothing painted after the blur covers. Given only when the
// layers that lead to the blur (`path`, from the blur up to the root) neither clip nor border it
// and let it cover its whole box, straight onto the frame or into one group that mixes over an
// opaque kept backdrop (`backdropOpaque`); none when the pieces would be too many to be worth it.
std::optional<std::vector<Rect>> blurOnlyPixels(const DamageTracker& tracker,
                                                const DamageTracker::Blur& split,
                                                const std::vector<const Layer*>& path, bool backdropOpaque);

}  // namespace ui
