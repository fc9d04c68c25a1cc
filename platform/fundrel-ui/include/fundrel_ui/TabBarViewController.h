#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fundrel_ui/TabBarItem.h"
#include "fundrel_ui/TabBarViewControllerDelegate.h"
#include "fundrel_ui/TabBarViewable.h"
#include "ui/controllers/ViewController.h"

namespace ui {
class View;
}  // namespace ui

namespace fundrel_ui {

// Shows one of several child controllers under a custom tab bar. The bar (a view implementing
// TabBarViewable) is pinned to the pivot edge, spanning the width, its height plus that edge's
// safe-area inset. Every tab's controller is a child from the moment the view loads and stays
// alive; only the selected one's view is in the hierarchy.
class TabBarViewController : public ui::ViewController, public TabBarViewDelegate {
public:
    // Where the selected child's view goes: over the whole view (the bar lies over it), or the
    // view less the bar.
    enum class ChildLayout { fullscreen, besideTabBar };
    // The edge the bar sits on.
    enum class TabPivot { bottom, top };

    // `inreasesSafeArea` adds the bar's height to each child's safe-area inset on the pivot edge,
    // so its content stays clear of the bar.
    TabBarViewController(ui::MakeKey key, ChildLayout layout, bool inreasesSafeArea, TabPivot tabPivot,
                         std::shared_ptr<TabBarViewable> tabBarView, std::vector<TabBarItem> tabs);

    ChildLayout layout() const { return layout_; }
    bool inreasesSafeArea() const { return increasesSafeArea_; }
    TabPivot tabPivot() const { return pivot_; }
    const std::shared_ptr<TabBarViewable>& tabBarView() const { return bar_; }
    const std::vector<TabBarItem>& tabs() const { return tabs_; }

    std::shared_ptr<TabBarViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TabBarViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    std::optional<std::size_t> selectedIndex() const { return selected_; }
    const TabBarItem* selectedTab() const { return selected_ ? &tabs_[*selected_] : nullptr; }

    // Selects a tab by identifier or position. False (and nothing changes) when there is none.
    bool selectTab(const std::string& identifier, bool animated);
    bool selectTab(std::size_t index, bool animated);

    void tabBarViewDidTapItem(TabBarViewable& bar, TabBarItemViewable& item, int index) override;

protected:
    void viewDidLoad() override;

private:
    void select(std::size_t index, bool animated, bool tapped);
    void show(const TabBarItem& tab);

    ChildLayout layout_;
    bool increasesSafeArea_;
    TabPivot pivot_;
    std::shared_ptr<TabBarViewable> bar_;
    std::shared_ptr<ui::View> barView_;
    std::vector<TabBarItem> tabs_;
    std::weak_ptr<TabBarViewControllerDelegate> delegate_;
    std::optional<std::size_t> selected_;
};

}  // namespace fundrel_ui
