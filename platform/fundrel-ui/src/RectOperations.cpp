/*
 * Measures how far apart two rects are as the largest difference among x, y, width and height; for
 * example {0,0,10,10} against {1,0,10,13} gives 3.
 */
#include "fundrel_ui/RectOperations.h"

#include <algorithm>
#include <cmath>

namespace fundrel_ui {

double distance(const ui::Rect& a, const ui::Rect& b) {
    return std::max({std::abs(a.x() - b.x()), std::abs(a.y() - b.y()), std::abs(a.width() - b.width()),
                     std::abs(a.height() - b.height())});
}

}  // namespace fundrel_ui
