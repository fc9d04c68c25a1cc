/*
 * Holds a shape layer's path, fill and stroke settings. Each setter ignores a value equal to the
 * current one and otherwise calls contentDidChange. drawContent fills the path and then strokes it
 * when a stroke colour is set.
 */
#include "ui/drawing/ShapeLayer.h"

#include "ui/drawing/GraphicsContext.h"

namespace ui {

void ShapeLayer::setPath(std::optional<Path> path) {
    if (path_ == path) return;
    path_ = std::move(path);
    contentDidChange();
}

void ShapeLayer::setFillColor(Color color) {
    if (fill_ == color) return;
    fill_ = color;
    contentDidChange();
}

void ShapeLayer::setStrokeColor(std::optional<Color> color) {
    if (stroke_ == color) return;
    stroke_ = color;
    contentDidChange();
}

void ShapeLayer::setLineWidth(double width) {
    if (lineWidth_ == width) return;
    lineWidth_ = width;
    contentDidChange();
}

void ShapeLayer::setLineCap(LineCap cap) {
    if (cap_ == cap) return;
    cap_ = cap;
    contentDidChange();
}

void ShapeLayer::setLineJoin(LineJoin join) {
    if (join_ == join) return;
    join_ = join;
    contentDidChange();
}

void ShapeLayer::drawContent(GraphicsContext& context) const {
    // Without a path nothing is drawn, whatever colours are set.
    if (!path_) return;
    context.fill(*path_, fill_);
    if (stroke_) context.stroke(*path_, *stroke_, lineWidth_, cap_, join_);
}

}  // namespace ui
