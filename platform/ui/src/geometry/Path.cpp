/*
 * Records a path as a list of move, line, cubic curve and close elements, tracking the current
 * point and the start of the subpath. The builders for rectangles, rounded rectangles, ellipses
 * and arcs produce only cubics, and quadratic curves are raised to cubics. addTo replays the
 * elements into a cairo context, and contains uses it for hit testing with the winding rule.
 * bounds measures the stored points, control points included.
 */
#include "ui/geometry/Path.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {
// Control-point distance for a quarter circle drawn as one cubic.
constexpr double kKappa = 0.5522847498307936;
}  // namespace

Path Path::rect(const Rect& r) {
    Path p;
    p.moveTo({r.minX(), r.minY()});
    p.lineTo({r.maxX(), r.minY()});
    p.lineTo({r.maxX(), r.maxY()});
    p.lineTo({r.minX(), r.maxY()});
    p.close();
    return p;
}

Path Path::roundedRect(const Rect& rect, double radius, Corner corners) {
    Rect r = rect.standardized();
    // The radius is clamped to half the shorter side so that opposite corners can at most meet; a
    // 100x40 rectangle with radius 30 uses 20.
    double rad = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    // A zero radius or an empty corner set gives a plain rectangle.
    if (rad <= 0 || corners == Corner{}) return Path::rect(r);
    // Corners not selected get radius 0, so their curve is skipped and the edges meet at a sharp
    // corner.
    auto radiusAt = [&](Corner c) { return has(corners, c) ? rad : 0.0; };
    double tl = radiusAt(Corner::topLeft), tr = radiusAt(Corner::topRight);
    double bl = radiusAt(Corner::bottomLeft), br = radiusAt(Corner::bottomRight);
    double k = kKappa;
    Path p;
    // The outline runs clockwise on screen from the end of the top-left corner. Each corner is a
    // cubic whose control points lie kKappa times the radius along the tangents from its ends, so
    // a radius of 10 puts them about 5.52 from each end.
    p.moveTo({r.minX() + tl, r.minY()});
    p.lineTo({r.maxX() - tr, r.minY()});
    if (tr > 0)
        p.curveTo({r.maxX() - tr * (1 - k), r.minY()}, {r.maxX(), r.minY() + tr * (1 - k)},
                  {r.maxX(), r.minY() + tr});
    p.lineTo({r.maxX(), r.maxY() - br});
    if (br > 0)
        p.curveTo({r.maxX(), r.maxY() - br * (1 - k)}, {r.maxX() - br * (1 - k), r.maxY()},
                  {r.maxX() - br, r.maxY()});
    p.lineTo({r.minX() + bl, r.maxY()});
    if (bl > 0)
        p.curveTo({r.minX() + bl * (1 - k), r.maxY()}, {r.minX(), r.maxY() - bl * (1 - k)},
                  {r.minX(), r.maxY() - bl});
    p.lineTo({r.minX(), r.minY() + tl});
    if (tl > 0)
        p.curveTo({r.minX(), r.minY() + tl * (1 - k)}, {r.minX() + tl * (1 - k), r.minY()},
                  {r.minX() + tl, r.minY()});
    p.close();
    return p;
}

Path Path::ellipse(const Rect& rect) {
    Rect r = rect.standardized();
    double rx = r.width() / 2, ry = r.height() / 2, cx = r.midX(), cy = r.midY();
    // Four quarter curves start at the rightmost point and pass through the bottom, left and top,
    // with their control points at kKappa of each semi-axis.
    double kx = rx * kKappa, ky = ry * kKappa;
    Path p;
    p.moveTo({cx + rx, cy});
    p.curveTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    p.curveTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    p.curveTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    p.curveTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    p.close();
    return p;
}

void Path::moveTo(Point p) {
    elements_.push_back({Op::move, {p, {}, {}}});
    current_ = start_ = p;
}

void Path::lineTo(Point p) {
    // A line on an empty path starts the path at that point instead.
    if (elements_.empty()) return moveTo(p);
    elements_.push_back({Op::line, {p, {}, {}}});
    current_ = p;
}

void Path::curveTo(Point c1, Point c2, Point end) {
    // An empty path begins at the first control point.
    if (elements_.empty()) moveTo(c1);
    elements_.push_back({Op::curve, {c1, c2, end}});
    current_ = end;
}

void Path::quadCurveTo(Point c, Point end) {
    Point from = current_;
    // Raises the degree of the curve: each cubic control point lies two thirds of the way from an
    // end toward the quadratic control. From 0,0 with control 3,0 to 3,3, this gives 2,0 and 3,1.
    curveTo(from + (c - from) * (2.0 / 3), end + (c - end) * (2.0 / 3), end);
}

void Path::addArc(Point center, double radius, double start, double end, bool clockwise) {
    // Screen coordinates grow downwards, so increasing angles run clockwise on screen.
    double sweep = end - start;
    const double full = 2 * std::numbers::pi;
    if (clockwise) {
        while (sweep < 0) sweep += full;
        sweep = std::min(sweep, full);
    } else {
        while (sweep > 0) sweep -= full;
        sweep = std::max(sweep, -full);
    }
    Point first{center.x + radius * std::cos(start), center.y + radius * std::sin(start)};
    // On a path that already has elements, a straight line joins the current point to the start of
    // the arc.
    if (elements_.empty())
        moveTo(first);
    else
        lineTo(first);
    // Uses at most a quarter turn per cubic, so a sweep of π makes 2 segments. The small epsilon
    // keeps a sweep of exactly π/2 from rounding up to 2.
    int segments = std::max(1, int(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    double step = sweep / segments;
    // Sets the control distance along each tangent for a segment of angle step; a quarter turn
    // gives kKappa times the radius.
    double h = 4.0 / 3.0 * std::tan(step / 4) * radius;
    double a0 = start;
    for (int i = 0; i < segments; ++i) {
        double a1 = a0 + step;
        Point p0{center.x + radius * std::cos(a0), center.y + radius * std::sin(a0)};
        Point p1{center.x + radius * std::cos(a1), center.y + radius * std::sin(a1)};
        // The tangent at angle a points along (-sin a, cos a). A negative step makes h negative,
        // which turns the control points around for arcs that run backwards.
        curveTo({p0.x - h * std::sin(a0), p0.y + h * std::cos(a0)},
                {p1.x + h * std::sin(a1), p1.y - h * std::cos(a1)}, p1);
        a0 = a1;
    }
}

void Path::close() {
    // Closing an empty path does nothing.
    if (elements_.empty()) return;
    elements_.push_back({Op::close, {}});
    current_ = start_;
}

void Path::append(const Path& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    // The current and start points come from the appended path, so a following lineTo continues
    // from its end.
    current_ = other.current_;
    start_ = other.start_;
}

Rect Path::bounds() const {
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& e : elements_) {
        // Curves contribute both control points as well as the end point, so the box can be larger
        // than the drawn shape but still contains it.
        int n = e.op == Op::curve ? 3 : e.op == Op::close ? 0 : 1;
        for (int i = 0; i < n; ++i) {
            const Point& p = e.p[i];
            if (!any) {
                x0 = x1 = p.x, y0 = y1 = p.y, any = true;
            } else {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
            }
        }
    }
    // An empty path gives a zero-sized rectangle at the origin.
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Path::contains(Point p) const {
    if (elements_.empty()) return false;
    // A 1x1 surface is enough, because cairo_in_fill tests the path's geometry, not pixels.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    addTo(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    bool inside = cairo_in_fill(cr, p.x, p.y);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return inside;
}

void Path::addTo(cairo_t* cr) const {
    for (const auto& e : elements_) {
        switch (e.op) {
            case Op::move:
                cairo_move_to(cr, e.p[0].x, e.p[0].y);
                break;
            case Op::line:
                cairo_line_to(cr, e.p[0].x, e.p[0].y);
                break;
            case Op::curve:
                cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
                break;
            case Op::close:
                cairo_close_path(cr);
                break;
        }
    }
}

}  // namespace ui
