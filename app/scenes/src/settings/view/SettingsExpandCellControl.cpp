/*
 * An icon-and-title settings row with a faint right arrow set 15 points in from its right edge.
 * The arrow is added after the base row's own setup.
 */
#include "scenes/settings/view/SettingsExpandCellControl.h"

#include "resources/ImageAsset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

SettingsExpandCellControl::SettingsExpandCellControl(ui::MakeKey key, const ui::Rect& frame)
    : SettingsIconCellControl(key, frame),
      arrowView_(std::make_shared<ui::ImageView>(ImageAsset{"right_arrow_icon"}.image())) {
    // Black at 30% opacity keeps the arrow fainter than the ash title and icon.
    arrowView_->setTintColor(ui::Color::black().withAlpha(0.3));
}

void SettingsExpandCellControl::setup() {
    // Base setup runs first, so the icon, title and tap target are in place before the arrow is
    // added.
    SettingsIconCellControl::setup();
    addSubview(arrowView_);
    auto self = ui::anchors(*this), arrow = ui::anchors(*arrowView_);
    ui::LayoutConstraint::activate({
        arrow.right().constraintEqualTo(self.right(), -15),
        arrow.centerY().constraintEqualTo(self.centerY()),
    });
}

}  // namespace vistrel
