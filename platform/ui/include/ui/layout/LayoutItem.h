#pragma once

#include <memory>

namespace ui {

class View;
class LayoutGuide;

// What an anchor belongs to: a view, or a layout guide of a view. Held weakly: a constraint does
// not keep its views alive, and one whose view is gone stops being active.
class LayoutItem {
public:
    LayoutItem() = default;
    explicit LayoutItem(View& view);
    explicit LayoutItem(const std::shared_ptr<LayoutGuide>& guide);

    // The view itself, or the view that owns the guide; null once it is gone.
    std::shared_ptr<View> view() const;
    bool isGuide() const { return isGuide_; }

    friend bool operator==(const LayoutItem& a, const LayoutItem& b);

private:
    std::weak_ptr<View> view_;
    std::weak_ptr<LayoutGuide> guide_;
    bool isGuide_ = false;
};

}  // namespace ui
