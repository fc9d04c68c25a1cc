/*
 * Adds a title view to root, pinned to the top of the safe area, centered horizontally and with a
 * fixed height; its width is left to its content.
 */
#include "kit/PinTitle.h"

#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"

namespace vistrel {

void pinTitle(ui::View& root, const std::shared_ptr<ui::View>& title, double height) {
    root.addSubview(title);
    auto label = ui::anchors(*title);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    ui::LayoutConstraint::activate({
        label.top().constraintEqualTo(safe.top()),
        label.centerX().constraintEqualTo(safe.centerX()),
        label.height().constraintEqualToConstant(height),
    });
}

}  // namespace vistrel
