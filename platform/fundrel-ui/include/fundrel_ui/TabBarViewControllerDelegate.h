#pragma once

namespace fundrel_ui {

class TabBarViewController;
struct TabBarItem;

// Learns of the selections of a tab bar controller: every tap on an item (also on the selected
// one) and every selection made by code except the first.
class TabBarViewControllerDelegate {
public:
    virtual ~TabBarViewControllerDelegate() = default;
    // Before the tab's controller is shown.
    virtual void tabBarViewControllerWillSelect(TabBarViewController& controller, const TabBarItem& tab) = 0;
    // After it is shown and the bar shows the selection.
    virtual void tabBarViewControllerDidSelect(TabBarViewController& controller, const TabBarItem& tab) = 0;
};

}  // namespace fundrel_ui
