#pragma once

#include <memory>
#include <vector>

#include "fundrel_ui/TabBarItemViewable.h"
#include "fundrel_ui/TabBarViewDelegate.h"

namespace fundrel_ui {

// A custom tab bar; implemented by a view. It shows the items, reports their taps to its delegate
// (held weakly) and shows the selection it is told.
class TabBarViewable {
public:
    virtual ~TabBarViewable() = default;
    virtual std::shared_ptr<TabBarViewDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<TabBarViewDelegate> delegate) = 0;
    virtual const std::vector<std::shared_ptr<TabBarItemViewable>>& items() const = 0;
    virtual void setItems(std::vector<std::shared_ptr<TabBarItemViewable>> items) = 0;
    // The bar's own height in points, above the bottom safe area.
    virtual double height() const = 0;
    // Shows the item at `index` as selected and the others as normal; an index outside the items
    // leaves every item normal.
    virtual void select(int index, bool animated) = 0;
};

}  // namespace fundrel_ui
