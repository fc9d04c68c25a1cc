#pragma once

#include <memory>
#include <vector>

#include "ui/views/GradientLayer.h"
#include "ui/views/View.h"

namespace vistrel {

// A view painted by an axial gradient that covers it. Users set the layer's start and end points,
// set the stops and then call applyStops(). Touches pass through to what lies below.
class GradientView : public ui::View {
public:
    struct Stop {
        ui::Color color;
        double location = 0;  // 0 at the start point to 1 at the end point
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    explicit GradientView(const ui::Rect& frame = {});

    virtual const std::vector<Stop>& stops() const { return stops_; }
    virtual void setStops(std::vector<Stop> stops) { stops_ = std::move(stops); }
    virtual const std::shared_ptr<ui::GradientLayer>& gradientLayer() const { return gradientLayer_; }

    // Hands the stops' colours and locations, in order, to the gradient layer.
    virtual void applyStops();

protected:
    void layoutSubviews() override;

private:
    std::vector<Stop> stops_;
    std::shared_ptr<ui::GradientLayer> gradientLayer_;
};

}  // namespace vistrel
