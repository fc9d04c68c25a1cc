/*
 * A container controller that shows one child controller per tab, plus an optional custom tab bar
 * pinned to the bottom or top edge. Loading the view makes every tab's controller a child,
 * optionally raises its safe area by the bar's height, then gives the bar its items and sets this
 * controller as its delegate. Selection, by code or by a bar tap, goes through select. select
 * swaps the visible child's view, tells the bar which item to show and informs the delegate before
 * and after. The first selection is not reported unless it comes from a tap.
 */
#include "fundrel_ui/TabBarViewController.h"

#include "fundrel/Assertions.h"
#include "fundrel_ui/Fill.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/View.h"

namespace fundrel_ui {

TabBarViewController::TabBarViewController(ui::MakeKey key, ChildLayout layout, bool inreasesSafeArea,
                                           TabPivot tabPivot, std::shared_ptr<TabBarViewable> tabBarView,
                                           std::vector<TabBarItem> tabs)
    : ui::ViewController(key),
      layout_(layout),
      increasesSafeArea_(inreasesSafeArea),
      pivot_(tabPivot),
      bar_(std::move(tabBarView)),
      barView_(std::dynamic_pointer_cast<ui::View>(bar_)),
      tabs_(std::move(tabs)) {
    // The bar is used both as a TabBarViewable and as a view, so a bar that is not a view is
    // rejected.
    if (bar_ && !barView_) fundrel::assertionWrapperFailure("invalid tab bar", "the tab bar must be a view");
    // Every tab needs a controller; later code also skips tabs without one.
    for (const auto& tab : tabs_)
        if (!tab.controller)
            fundrel::assertionWrapperFailure("invalid tab",
                                             "tab \"" + tab.identifier + "\" has no controller");
}

void TabBarViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // With no bar, the height is zero, so the safe area is unchanged.
    double barHeight = bar_ ? bar_->height() : 0;
    for (const auto& tab : tabs_) {
        if (!tab.controller) continue;
        addChild(tab.controller);
        // The child's safe area grows by the bar's height on the bar's edge, so content that lies
        // under the bar can stay clear of it.
        if (increasesSafeArea_) {
            auto insets = tab.controller->additionalSafeAreaInsets();
            (pivot_ == TabPivot::bottom ? insets.bottom : insets.top) += barHeight;
            tab.controller->setAdditionalSafeAreaInsets(insets);
        }
        // Children join at load, but their views are only added when their tab is selected.
        tab.controller->didMoveToParent(this);
    }
    if (!bar_) return;

    std::vector<std::shared_ptr<TabBarItemViewable>> items;
    // Items follow the tab order, so an item's index in the bar is its tab's index in tabs_.
    for (const auto& tab : tabs_) items.push_back(tab.itemView);
    bar_->setItems(std::move(items));
    bar_->setDelegate(std::static_pointer_cast<TabBarViewController>(shared()));
    if (!barView_) return;

    // The bar covers its edge's safe area and reaches `height` beyond it.
    view()->addSubview(barView_);
    auto bar = ui::anchors(*barView_), root = ui::anchors(*view());
    auto safe = ui::anchors(ui::safeAreaLayoutGuide(*view()));
    std::vector<std::shared_ptr<ui::LayoutConstraint>> constraints{
        bar.leading().constraintEqualTo(root.leading()),
        bar.trailing().constraintEqualTo(root.trailing()),
    };
    // The bar's height is its own height plus the safe inset of its edge. For example, a bar of
    // height 49 at the bottom, with a 34-point bottom inset, is 83 tall.
    if (pivot_ == TabPivot::bottom) {
        constraints.push_back(bar.bottom().constraintEqualTo(root.bottom()));
        constraints.push_back(bar.top().constraintEqualTo(safe.bottom(), -barHeight));
    } else {
        constraints.push_back(bar.top().constraintEqualTo(root.top()));
        constraints.push_back(bar.bottom().constraintEqualTo(safe.top(), barHeight));
    }
    ui::LayoutConstraint::activate(constraints);
}

// The first tab with a matching identifier is selected; an unknown identifier gives false.
bool TabBarViewController::selectTab(const std::string& identifier, bool animated) {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].identifier == identifier) return selectTab(i, animated);
    return false;
}

// An index past the end, or a tab without a controller, gives false and changes nothing.
bool TabBarViewController::selectTab(std::size_t index, bool animated) {
    if (index >= tabs_.size() || !tabs_[index].controller) return false;
    select(index, animated, false);
    return true;
}

void TabBarViewController::tabBarViewDidTapItem(TabBarViewable&, TabBarItemViewable&, int index) {
    // Taps with a negative or out-of-range index, or on a tab without a controller, are ignored.
    if (index < 0 || std::size_t(index) >= tabs_.size() || !tabs_[std::size_t(index)].controller) return;
    select(std::size_t(index), true, true);
}

void TabBarViewController::select(std::size_t index, bool animated, bool tapped) {
    // Loading first ensures the children and the bar are set up before any view is swapped.
    loadViewIfNeeded();
    // The tab shown at start is chosen by code and is nobody's news; taps always are.
    bool reported = tapped || selected_.has_value();
    // Holds this controller through the delegate callbacks.
    auto keep = shared();
    const TabBarItem tab = tabs_[index];
    // The delegate is held weakly; a released delegate is simply not told.
    auto delegate = reported ? delegate_.lock() : nullptr;
    if (delegate) delegate->tabBarViewControllerWillSelect(*this, tab);

    // Selecting the tab already shown leaves the views alone, but the bar and the delegate are
    // still told.
    if (selected_ != index) {
        // Only the old child's view leaves; its controller stays a child.
        if (selected_)
            if (auto old = tabs_[*selected_].controller->viewIfLoaded()) old->removeFromSuperview();
        selected_ = index;
        show(tab);
        // The tab arrives laid out: its layout must not run inside the bar's animation, which
        // would move its content into place with the bar's cursor.
        if (animated) view()->layoutIfNeeded();
    }
    if (bar_) bar_->select(int(index), animated);
    if (delegate) delegate->tabBarViewControllerDidSelect(*this, tab);
}

// Adds the child's view and pins it to the root's sides. The child's view is inserted relative to
// the bar's view when the bar is in this view, and otherwise added on top.
void TabBarViewController::show(const TabBarItem& tab) {
    const auto& child = tab.controller->view();
    if (barView_ && barView_->superview() == view().get())
        view()->insertSubview(child, *barView_, false);
    else
        view()->addSubview(child);
    auto c = ui::anchors(*child), root = ui::anchors(*view());
    std::vector<std::shared_ptr<ui::LayoutConstraint>> constraints{
        c.leading().constraintEqualTo(root.leading()),
        c.trailing().constraintEqualTo(root.trailing()),
    };
    // besideTabBar only has an effect when there is a bar view. Otherwise the child fills the
    // whole root, under any bar.
    bool beside = layout_ == ChildLayout::besideTabBar && barView_;
    if (pivot_ == TabPivot::bottom) {
        constraints.push_back(c.top().constraintEqualTo(root.top()));
        constraints.push_back(beside ? c.bottom().constraintEqualTo(ui::anchors(*barView_).top())
                                     : c.bottom().constraintEqualTo(root.bottom()));
    } else {
        constraints.push_back(c.bottom().constraintEqualTo(root.bottom()));
        constraints.push_back(beside ? c.top().constraintEqualTo(ui::anchors(*barView_).bottom())
                                     : c.top().constraintEqualTo(root.top()));
    }
    ui::LayoutConstraint::activate(constraints);
}

}  // namespace fundrel_ui
