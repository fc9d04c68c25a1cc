/*
 * Builds reusable Cairo paths and pen settings: rounded rectangles, circles and almond eye
 * outlines, plus a colour source set from a hex string. Each path helper starts a fresh sub-path
 * and closes it, so it adds to the current path without a joining line. The caller fills or
 * strokes the path afterwards, which lets one path serve both operations.
 */
#include "Drawing.h"

#include <numbers>

namespace assetgen::drawing {

// Corners run clockwise in Cairo's y-down space, starting at the top right. Each cairo_arc adds a
// straight line from the end of the previous arc, and those lines form the four edges.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    constexpr double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void setSource(cairo_t* cr, const char* hex, double alpha) {
    const Srgb c = srgbFromHex(hex);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void almond(cairo_t* cr, double x0, double x1, double y, double open) {
    const double w = x1 - x0;
    cairo_move_to(cr, x0, y);
    // Control points sit a quarter of the width in from each end and `open` off the axis, so a
    // curve peaks at only 0.75 × open: (0 + 3·open + 3·open + 0) / 8.
    cairo_curve_to(cr, x0 + w * 0.25, y - open, x1 - w * 0.25, y - open, x1, y);
    cairo_curve_to(cr, x1 - w * 0.25, y + open, x0 + w * 0.25, y + open, x0, y);
    cairo_close_path(cr);
}

void pen(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace assetgen::drawing
