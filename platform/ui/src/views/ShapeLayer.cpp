/*
 * Draws an optional path, filled with a color and, when a stroke color is set, stroked with the
 * layer's width, cap and join. Each setter reports a content change only for a different value.
 * contentExtent measures how far drawing reaches beyond the bounds, using a single Cairo context
 * kept only for measuring.
 */
#include "ui/views/ShapeLayer.h"

#include <cairo.h>

#include <algorithm>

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

Rect ShapeLayer::contentExtent() const {
    if (!path_) return presentation().bounds;
    // Cairo measures on a context of its own; the stroke is measured as drawn, joins and caps too.
    static cairo_t* measure = [] {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        cairo_surface_destroy(surface);
        return cr;
    }();
    // Clearing before and after keeps one call's path from reaching the next on the shared
    // context.
    cairo_new_path(measure);
    path_->addTo(measure);
    double x0, y0, x1, y1;
    if (stroke_) {
        cairo_set_line_width(measure, lineWidth_);
        cairo_set_line_cap(measure, cap_ == LineCap::butt    ? CAIRO_LINE_CAP_BUTT
                                    : cap_ == LineCap::round ? CAIRO_LINE_CAP_ROUND
                                                             : CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(measure, join_ == LineJoin::miter   ? CAIRO_LINE_JOIN_MITER
                                     : join_ == LineJoin::round ? CAIRO_LINE_JOIN_ROUND
                                                                : CAIRO_LINE_JOIN_BEVEL);
        // Stroke extents leave out the fill, and drawContent always fills too, so both boxes are
        // merged.
        cairo_stroke_extents(measure, &x0, &y0, &x1, &y1);
        double fx0, fy0, fx1, fy1;
        cairo_fill_extents(measure, &fx0, &fy0, &fx1, &fy1);
        x0 = std::min(x0, fx0), y0 = std::min(y0, fy0), x1 = std::max(x1, fx1), y1 = std::max(y1, fy1);
    } else {
        cairo_fill_extents(measure, &x0, &y0, &x1, &y1);
    }
    cairo_new_path(measure);
    // The path's box is merged with the bounds, so a path lying inside the bounds leaves the
    // result equal to the bounds.
    return presentation().bounds.unionWith({x0, y0, x1 - x0, y1 - y0});
}

void ShapeLayer::drawContent(GraphicsContext& context) const {
    if (!path_) return;
    // The fill is always drawn, even when a stroke is set.
    context.fill(*path_, fill_);
    if (stroke_) context.stroke(*path_, *stroke_, lineWidth_, cap_, join_);
}

}  // namespace ui
