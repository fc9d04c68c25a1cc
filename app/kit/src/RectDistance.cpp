/*
 * Measures how far apart two rects are as the largest difference in x, y, width or height.
 */
#include "kit/RectDistance.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

double distance(const ui::Rect& a, const ui::Rect& b) {
    return std::max({std::abs(a.x() - b.x()), std::abs(a.y() - b.y()), std::abs(a.width() - b.width()),
                     std::abs(a.height() - b.height())});
}

}  // namespace vistrel
