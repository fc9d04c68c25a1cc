/*
 * Builds constant width and height constraints that give a view a fixed size, without activating
 * them.
 */
#include "kit/SizeConstraints.h"

#include "ui/layout/LayoutAnchors.h"

namespace vistrel {

std::vector<std::shared_ptr<ui::LayoutConstraint>> sizeConstraints(ui::View& view, ui::Size size) {
    auto a = ui::anchors(view);
    return {a.width().constraintEqualToConstant(size.width),
            a.height().constraintEqualToConstant(size.height)};
}

}  // namespace vistrel
