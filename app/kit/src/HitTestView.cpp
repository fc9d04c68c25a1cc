/*
 * Lets an optional closure decide which points are inside the view, and falls back to the default
 * test when none is set.
 */
#include "kit/HitTestView.h"

namespace vistrel {

bool HitTestView::pointInside(ui::Point point, const ui::Event* event) const {
    if (hitTest_) return hitTest_(*this, point, event);
    return ui::View::pointInside(point, event);
}

}  // namespace vistrel
