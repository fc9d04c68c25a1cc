#pragma once

#include <cmath>

#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

// Rules that the damage tracking and the painting both follow, so that what one expects to be
// painted is what the other paints.

// Whether a layer shows at all.
inline bool drawsAnything(const Layer& layer) {
    return !layer.isHidden() && layer.presentation().opacity > 0;
}

// Whether a translucent layer is painted as a group (more than one part under its opacity).
inline bool paintsAsGroup(const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    if (s.opacity >= 1) return false;
    int parts = (s.backgroundColor.a > 0) + (s.borderWidth > 0) + layer.hasContent() + layer.hasShadow() +
                int(layer.sublayers().size()) +
                (view ? int(view->subviews().size()) + view->hasContent() : 0);
    return parts > 1;
}

// How far a blur of this radius reaches past the shape, in points.
inline double blurReach(double radius) {
    return std::ceil(radius * 1.5) + 1;
}

}  // namespace ui
