#pragma once

#include <functional>

#include "ui/views/View.h"

namespace vistrel {

// A view whose touch area a function decides: with a function, pointInside answers what it
// returns for the view, the point (in the view's coordinates) and the event; without one, the
// usual bounds test applies. A parent routes touches to or past it accordingly.
class HitTestView : public ui::View {
public:
    using Function = std::function<bool(const HitTestView& view, ui::Point point, const ui::Event* event)>;

    explicit HitTestView(Function hitTest = nullptr) : hitTest_(std::move(hitTest)) {}

    using ui::View::hitTest;
    const Function& hitTest() const { return hitTest_; }
    void setHitTest(Function hitTest) { hitTest_ = std::move(hitTest); }

    bool pointInside(ui::Point point, const ui::Event* event) const override;

private:
    Function hitTest_;
};

}  // namespace vistrel
