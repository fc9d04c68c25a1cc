/*
 * Adds a view to a container and pins all four of its edges to the container's edges. Positive
 * insets move each edge inward, which is why the bottom and trailing constants are negated.
 */
#include "fundrel_ui/Fill.h"

#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace fundrel_ui {

void fill(const std::shared_ptr<ui::View>& view, ui::View& container, ui::EdgeInsets insets) {
    if (!view) return;
    container.addSubview(view);
    auto v = ui::anchors(*view), c = ui::anchors(container);
    ui::LayoutConstraint::activate({
        v.top().constraintEqualTo(c.top(), insets.top),
        v.leading().constraintEqualTo(c.leading(), insets.left),
        v.bottom().constraintEqualTo(c.bottom(), -insets.bottom),
        v.trailing().constraintEqualTo(c.trailing(), -insets.right),
    });
}

}  // namespace fundrel_ui
