#pragma once

#include <variant>

#include "ui/geometry/Color.h"
#include "ui/geometry/Point.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Size.h"
#include "ui/geometry/Transform.h"

namespace ui {

// A value an animation moves between: a number, point, size, rectangle, colour or transform.
using AnimationValue = std::variant<double, Point, Size, Rect, Color, Transform>;

// The value at `t` between `from` (t = 0) and `to` (t = 1), component by component; t outside
// [0, 1] extrapolates (springs overshoot), except colours, which stay within their range. Values
// of different kinds give `to`.
AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, double t);

}  // namespace ui
