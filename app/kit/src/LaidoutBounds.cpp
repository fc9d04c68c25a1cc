#include "kit/LaidoutBounds.h"

#include "fundrel_ui/RectOperations.h"

namespace vistrel {

void LaidoutBounds::update(const ui::Rect& bounds) {
    // A move of exactly a hundredth, give or take rounding of the coordinates, counts as none.
    if (fundrel_ui::distance(bounds, value_) > threshold + 1e-9) value_ = bounds;
}

}  // namespace vistrel
