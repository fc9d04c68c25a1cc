/*
 * Lets scrolling cancel touches that any control is tracking, and uses the base rule for all other
 * views.
 */
#include "vision/list/VisionTestCollectionView.h"

#include "ui/controls/Control.h"

namespace vistrel {

bool VisionTestCollectionView::touchesShouldCancel(ui::View& view) {
    if (dynamic_cast<ui::Control*>(&view)) return true;
    return ui::CollectionView::touchesShouldCancel(view);
}

}  // namespace vistrel
