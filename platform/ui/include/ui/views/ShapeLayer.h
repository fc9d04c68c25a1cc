#pragma once

#include <optional>

#include "ui/geometry/LineStyle.h"
#include "ui/views/Layer.h"

namespace ui {

// Fills and strokes a path, in the layer's bounds coordinates.
class ShapeLayer : public Layer {
public:
    const std::optional<Path>& path() const { return path_; }
    void setPath(std::optional<Path> path);
    // Black by default; clear to leave the inside empty.
    Color fillColor() const { return fill_; }
    void setFillColor(Color color);
    // No stroke by default.
    std::optional<Color> strokeColor() const { return stroke_; }
    void setStrokeColor(std::optional<Color> color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    LineCap lineCap() const { return cap_; }
    void setLineCap(LineCap cap);
    LineJoin lineJoin() const { return join_; }
    void setLineJoin(LineJoin join);

    void drawContent(GraphicsContext& context) const override;
    bool hasContent() const override { return path_.has_value(); }
    // The path's filled and stroked area, wherever it lies.
    Rect contentExtent() const override;

private:
    std::optional<Path> path_;
    Color fill_ = Color::black();
    std::optional<Color> stroke_;
    double lineWidth_ = 1;
    LineCap cap_ = LineCap::butt;
    LineJoin join_ = LineJoin::miter;
};

}  // namespace ui
