#pragma once

#include "ui/Rect.h"

namespace vistrel {

// How far apart two rectangles are: the largest absolute difference of their x, y, width and
// height. Never negative; zero only for equal rectangles.
double distance(const ui::Rect& a, const ui::Rect& b);

}  // namespace vistrel
