#pragma once

#include <memory>
#include <vector>

#include "ui/views/Layer.h"

namespace ui {

// An axial gradient over the layer's bounds, from startPoint to endPoint in unit coordinates
// (0,0 top left, 1,1 bottom right). Without locations the colours are spread evenly.
class GradientLayer : public Layer {
public:
    GradientLayer();
    ~GradientLayer() override;

    const std::vector<Color>& colors() const { return colors_; }
    void setColors(std::vector<Color> colors);
    const std::vector<double>& locations() const { return locations_; }
    void setLocations(std::vector<double> locations);
    Point startPoint() const { return start_; }
    void setStartPoint(Point point);
    Point endPoint() const { return end_; }
    void setEndPoint(Point point);

    void drawContent(GraphicsContext& context) const override;
    bool hasContent() const override { return !colors_.empty(); }

private:
    struct Cache;
    std::vector<Color> colors_;
    std::vector<double> locations_;
    Point start_{0.5, 0};
    Point end_{0.5, 1};
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace ui
