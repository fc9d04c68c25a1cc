/*
 * A tab bar button that shows one icon. The icon changes to the selected icon, with a darker tint,
 * while the state is selected. Taps pass through a tap gesture to tapHandler_, which the bar sets.
 * setState redraws only when the state really changes.
 */
#include "scenes/home/HomeTabBarItemView.h"

#include "resources/Asset.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {

HomeTabBarItemView::HomeTabBarItemView(ui::MakeKey, ui::Image normalIcon,
                                       std::optional<ui::Image> selectedIcon)
    : iconView_(std::make_shared<ui::ImageView>()),
      selectedIcon_(std::move(selectedIcon)),
      normalIcon_(std::move(normalIcon)) {}

void HomeTabBarItemView::didConstruct() {
    ui::View::didConstruct();
    iconView_->setContentMode(ui::ContentMode::scaleAspectFit);
    addSubview(iconView_);
    // The icon stays centered and may shrink to fit the item, but it never grows past it.
    // Aspect-fit keeps its proportions.
    auto icon = ui::anchors(*iconView_), item = ui::anchors(*this);
    ui::LayoutConstraint::activate({
        icon.centerX().constraintEqualTo(item.centerX()),
        icon.centerY().constraintEqualTo(item.centerY()),
        icon.width().constraintLessThanOrEqualTo(item.width()),
        icon.height().constraintLessThanOrEqualTo(item.height()),
    });
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addTarget(sharedAs<HomeTabBarItemView>(), &HomeTabBarItemView::onTap);
    addGestureRecognizer(tap);
    // Draws the starting state before the bar ever calls setState.
    updateAppearance();
}

void HomeTabBarItemView::setState(fundrel_ui::TabBarItemState state) {
    if (state_ == state) return;
    state_ = state;
    updateAppearance();
}

void HomeTabBarItemView::onTap(ui::TapGestureRecognizer&) {
    // Until the bar gives the item a handler, taps do nothing.
    if (tapHandler_) tapHandler_(*this);
}

void HomeTabBarItemView::updateAppearance() {
    if (state_ == fundrel_ui::TabBarItemState::selected) {
        // With no selected icon, the normal icon stays and only the tint marks the selection.
        iconView_->setImage(selectedIcon_.value_or(normalIcon_));
        iconView_->setTintColor(Asset::ash().color());
    } else {
        iconView_->setImage(normalIcon_);
        iconView_->setTintColor(Asset::stone().color());
    }
}

}  // namespace vistrel
