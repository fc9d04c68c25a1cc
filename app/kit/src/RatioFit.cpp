/*
 * Fits a view inside a container at a fixed aspect ratio, centered, then activates and returns the
 * constraints.
 */
#include "kit/RatioFit.h"

#include "ui/layout/LayoutAnchors.h"

namespace vistrel {

std::vector<std::shared_ptr<ui::LayoutConstraint>> constrainAspectFit(ui::View& view, ui::View& container,
                                                                      double multiplier, double ratio) {
    auto v = ui::anchors(view), c = ui::anchors(container);
    ui::Multiplier m{multiplier};
    auto width = v.width().constraintEqualTo(c.width(), m);
    auto height = v.height().constraintEqualTo(c.height(), m);
    // At priority 500 the equal width and height give way to the ratio and the upper bounds, so
    // the view grows as far as the ratio allows. Example: multiplier 1, ratio 2 and a 300 by 100
    // container give 200 by 100.
    width->setPriority(500);
    height->setPriority(500);
    std::vector<std::shared_ptr<ui::LayoutConstraint>> constraints = {
        width,
        height,
        v.width().constraintLessThanOrEqualTo(c.width(), m),
        v.height().constraintLessThanOrEqualTo(c.height(), m),
        v.width().constraintEqualTo(v.height(), ui::Multiplier{ratio}),
        v.centerX().constraintEqualTo(c.centerX()),
        v.centerY().constraintEqualTo(c.centerY()),
    };
    ui::LayoutConstraint::activate(constraints);
    return constraints;
}

}  // namespace vistrel
