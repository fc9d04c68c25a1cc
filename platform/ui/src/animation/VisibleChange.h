#pragma once

#include <string_view>

#include "ui/geometry/Size.h"
#include "ui/views/AnimationValue.h"

namespace ui {

// How far a change of the layer value `key` from `from` to `to` moves what is on screen, in the
// smallest steps a viewer can tell apart: device pixels at `scale` for places, sizes, radii and
// transforms (a layer of `size` points), levels of 1/255 for opacities and colours. Infinity for
// a value whose effect on screen it cannot tell.
double visibleChange(std::string_view key, const AnimationValue& from, const AnimationValue& to, Size size,
                     double scale);

}  // namespace ui
