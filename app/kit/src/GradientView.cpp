/*
 * A view that draws a gradient layer sized to its bounds, with interaction turned off so touches
 * pass through. applyStops() copies the stops' colors and locations into the layer, in the stops'
 * order.
 */
#include "kit/GradientView.h"

namespace vistrel {

GradientView::GradientView(const ui::Rect& frame)
    : ui::View(frame), gradientLayer_(std::make_shared<ui::GradientLayer>()) {
    // With a top-left anchor, the layer's position is its origin, which layoutSubviews relies on.
    gradientLayer_->setAnchorPoint({0, 0});
    layer().addSublayer(gradientLayer_);
    setUserInteractionEnabled(false);
}

void GradientView::applyStops() {
    std::vector<ui::Color> colors;
    std::vector<double> locations;
    colors.reserve(stops_.size());
    locations.reserve(stops_.size());
    for (const auto& stop : stops_) {
        colors.push_back(stop.color);
        locations.push_back(stop.location);
    }
    gradientLayer_->setColors(std::move(colors));
    gradientLayer_->setLocations(std::move(locations));
}

void GradientView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Anchored at its top-left corner, placed at the bounds' origin, the layer covers the view.
    gradientLayer_->setBounds({{0, 0}, bounds().size});
    gradientLayer_->setPosition(bounds().origin);
}

}  // namespace vistrel
