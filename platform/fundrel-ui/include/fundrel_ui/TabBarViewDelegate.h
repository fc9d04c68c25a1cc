#pragma once

namespace fundrel_ui {

class TabBarItemViewable;
class TabBarViewable;

// Learns of taps on a tab bar's items (the tab bar controller is the one).
class TabBarViewDelegate {
public:
    virtual ~TabBarViewDelegate() = default;
    virtual void tabBarViewDidTapItem(TabBarViewable& bar, TabBarItemViewable& item, int index) = 0;
};

}  // namespace fundrel_ui
