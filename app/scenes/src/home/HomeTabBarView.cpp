/*
 * Draws the home tab bar: a white card with rounded top corners and a faint shadow, a row of
 * equal-width item views, and a small round cursor pinned to the selected item. setItems gives
 * each item a tap handler that reports its index to the bar's delegate, then rebuilds the row.
 * select sets every item's state and moves the cursor, animating the layout if asked.
 * layoutSubviews redraws the card path and shadow path on every layout, because both follow the
 * bar's bounds.
 */
#include "scenes/home/HomeTabBarView.h"

#include "fundrel/Assertions.h"
#include "kit/ApplyShadow.h"
#include "kit/KeyWindowSafeAreaInsets.h"
#include "resources/Asset.h"
#include "ui/animation/AnimationOptions.h"
#include "ui/animation/ViewAnimation.h"
#include "ui/geometry/Path.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/Make.h"

namespace vistrel {

HomeTabBarView::HomeTabBarView(double height)
    : height_(height),
      stackView_(ui::make<ui::StackView>()),
      cursorView_(std::make_shared<ui::View>()),
      cardLayer_(std::make_shared<ui::ShapeLayer>()) {
    cursorView_->setBackgroundColor(Asset::ash().color());
    // Half of cursorSize as the corner radius turns the square cursor into a circle.
    cursorView_->layer().setCornerRadius(cursorSize / 2);
    layer().addSublayer(cardLayer_);
    addSubview(cursorView_);
}

void HomeTabBarView::setItems(std::vector<std::shared_ptr<fundrel_ui::TabBarItemViewable>> items) {
    items_ = std::move(items);
    // Handlers hold the bar weakly and the index by value. Items therefore don't keep the bar
    // alive, and a tap after the bar is gone does nothing.
    std::weak_ptr<HomeTabBarView> weakBar = sharedAs<HomeTabBarView>();
    std::vector<std::shared_ptr<ui::View>> views;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& item = items_[i];
        // Null items are skipped but still counted, so each tap index matches the item's position
        // in items_. For example, with items {a, null, c}, tapping c reports 2.
        if (!item) continue;
        int index = int(i);
        item->setTapHandler([weakBar, index](fundrel_ui::TabBarItemViewable& tapped) {
            auto bar = weakBar.lock();
            if (!bar) return;
            if (auto delegate = bar->delegate()) delegate->tabBarViewDidTapItem(*bar, tapped, index);
        });
        if (auto view = std::dynamic_pointer_cast<ui::View>(item)) {
            views.push_back(std::move(view));
        } else {
            // An item that is not a view still gets its tap handler, but it is left out of the
            // row.
            fundrel::assertionWrapperFailure("invalid tab bar item", "every item of the bar must be a view");
        }
    }

    auto stack = ui::make<ui::StackView>(std::move(views));
    // The old row is taken off the bar before the new one is added, so calling setItems again
    // still leaves one row.
    stackView_->removeFromSuperview();
    stackView_ = stack;
    stackView_->setDistribution(ui::StackView::Distribution::fillEqually);
    addSubview(stackView_);
    auto row = ui::anchors(*stackView_);
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(*this));
    // The row fills the safe area from top to bottom, pulled in by sideInset on each side.
    ui::LayoutConstraint::activate({
        row.top().constraintEqualTo(safe.top()),
        row.bottom().constraintEqualTo(safe.bottom()),
        row.leading().constraintEqualTo(safe.leading(), sideInset),
        row.trailing().constraintEqualTo(safe.trailing(), -sideInset),
    });
}

void HomeTabBarView::layoutSubviews() {
    ui::View::layoutSubviews();
    auto bounds = this->bounds();
    cardLayer_->setFillColor(ui::Color::white());
    cardLayer_->setFrame(bounds);
    // A positive top inset on the key window picks 40-point corners; otherwise the corners are 25
    // points.
    double radius = keyWindowSafeAreaInsets().top > 0 ? 40 : 25;
    auto card = ui::Path::roundedRect(bounds, radius, ui::Corner::topLeft | ui::Corner::topRight);
    cardLayer_->setPath(card);
    applyShadow(*this, ui::Color::black().withAlpha(0.025), 10, 0);
    // The shadow path matches the card, so the shadow follows the rounded top instead of the
    // view's rectangle.
    layer().setShadowPath(card);
}

void HomeTabBarView::select(int index, bool animated) {
    // States are set before the range check. An out-of-range index such as -1 leaves every item
    // normal and the cursor where it was.
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (!items_[k]) continue;
        items_[k]->setState(int(k) == index ? fundrel_ui::TabBarItemState::selected
                                            : fundrel_ui::TabBarItemState::normal);
    }
    if (index < 0 || std::size_t(index) >= items_.size()) return;
    auto item = std::dynamic_pointer_cast<ui::View>(items_[std::size_t(index)]);
    if (!item) return;

    // The old cursor constraints are dropped first, so two targets never pull on the cursor at
    // once.
    ui::LayoutConstraint::deactivate(cursorConstraints_);
    auto cursor = ui::anchors(*cursorView_), target = ui::anchors(*item);
    cursorConstraints_ = {
        cursor.centerY().constraintEqualTo(target.centerY(), cursorOffset),
        cursor.centerX().constraintEqualTo(target.centerX()),
        cursor.width().constraintEqualToConstant(cursorSize),
        cursor.height().constraintEqualToConstant(cursorSize),
    };
    ui::LayoutConstraint::activate(cursorConstraints_);
    // Without animation, the new constraints take effect on the next layout pass.
    if (!animated) return;

    std::weak_ptr<HomeTabBarView> weakBar = sharedAs<HomeTabBarView>();
    ui::AnimationOptions options;
    options.beginFromCurrentState = true;
    // Laying out inside the animation block animates the cursor's move to its new constraints.
    // beginFromCurrentState picks up from a move already in progress.
    ui::ViewAnimation::animate(0.25, 0, 0.75, 0, options, [weakBar] {
        if (auto bar = weakBar.lock()) bar->layoutIfNeeded();
    });
}

}  // namespace vistrel
