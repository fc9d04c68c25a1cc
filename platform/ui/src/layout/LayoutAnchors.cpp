#include "ui/layout/LayoutAnchors.h"

#include "ui/View.h"
#include "ui/layout/LayoutGuide.h"

namespace ui {

LayoutAnchors anchors(View& view) {
    return LayoutAnchors(LayoutItem(view));
}
LayoutAnchors anchors(const std::shared_ptr<LayoutGuide>& guide) {
    return LayoutAnchors(LayoutItem(guide));
}

}  // namespace ui
