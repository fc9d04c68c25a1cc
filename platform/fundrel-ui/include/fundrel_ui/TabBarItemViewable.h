#pragma once

#include <functional>

#include "fundrel_ui/TabBarItemState.h"

namespace fundrel_ui {

// One item of a custom tab bar; implemented by a view. The bar sets the tap handler, which the
// item calls with itself when the user taps it; the bar sets the state on every selection.
class TabBarItemViewable {
public:
    using TapHandler = std::function<void(TabBarItemViewable& item)>;

    virtual ~TabBarItemViewable() = default;
    virtual TabBarItemState state() const = 0;
    virtual void setState(TabBarItemState state) = 0;
    virtual const TapHandler& tapHandler() const = 0;
    virtual void setTapHandler(TapHandler handler) = 0;
};

}  // namespace fundrel_ui
