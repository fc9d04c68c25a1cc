/*
 * Gives a view and a layout guide the same anchor set by wrapping either one in a LayoutItem.
 */
#include "ui/layout/LayoutAnchors.h"

#include "ui/layout/LayoutGuide.h"
#include "ui/views/View.h"

namespace ui {

LayoutAnchors anchors(View& view) {
    return LayoutAnchors(LayoutItem(view));
}
LayoutAnchors anchors(const std::shared_ptr<LayoutGuide>& guide) {
    return LayoutAnchors(LayoutItem(guide));
}

}  // namespace ui
