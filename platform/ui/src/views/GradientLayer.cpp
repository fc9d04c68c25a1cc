/*
 * Draws a linear gradient over the layer's presentation bounds, with start and end points given as
 * fractions of the bounds and colors placed at given or evenly spread offsets. Each setter drops
 * the cached raster and reports a content change only when the value differs. When the context's
 * matrix is a pure scale equal to the context's scale with a whole-pixel offset, the gradient is
 * rasterised once into an image surface keyed by size and scale, then copied. Otherwise it is
 * painted directly, inside a group when the context alpha is below 1.
 */
#include "ui/views/GradientLayer.h"

#include <cairo.h>

#include <cmath>

#include "ui/drawing/GraphicsContext.h"

namespace ui {

// The gradient rasterised once at device resolution; painting it again is a copy.
struct GradientLayer::Cache {
    // The size and scale the raster was made for; a different value at draw time forces a rebuild.
    Size size;
    double scale = 0;
    std::shared_ptr<cairo_surface_t> surface;
};

GradientLayer::GradientLayer() = default;
GradientLayer::~GradientLayer() = default;

void GradientLayer::setColors(std::vector<Color> colors) {
    if (colors_ == colors) return;
    colors_ = std::move(colors);
    cache_.reset();
    contentDidChange();
}

void GradientLayer::setLocations(std::vector<double> locations) {
    if (locations_ == locations) return;
    locations_ = std::move(locations);
    cache_.reset();
    contentDidChange();
}

void GradientLayer::setStartPoint(Point point) {
    if (start_ == point) return;
    start_ = point;
    cache_.reset();
    contentDidChange();
}

void GradientLayer::setEndPoint(Point point) {
    if (end_ == point) return;
    end_ = point;
    cache_.reset();
    contentDidChange();
}

namespace {

void addStops(cairo_pattern_t* pattern, const std::vector<Color>& colors,
              const std::vector<double>& locations) {
    std::size_t n = colors.size();
    // Locations are used only when there is exactly one per color; otherwise stops spread evenly,
    // e.g. three colors get offsets 0, 0.5 and 1, and a single color sits at 0.
    bool useLocations = locations.size() == n;
    for (std::size_t i = 0; i < n; ++i) {
        double offset = useLocations ? locations[i] : (n == 1 ? 0 : double(i) / double(n - 1));
        const Color& c = colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
    }
}

void paintGradient(cairo_t* cr, Size size, Point start, Point end, const std::vector<Color>& colors,
                   const std::vector<double>& locations) {
    // Start and end are fractions of the size, e.g. start (0, 0) and end (0, 1) on a 100 x 40 area
    // run from y 0 to y 40.
    cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x * size.width, start.y * size.height,
                                                           end.x * size.width, end.y * size.height);
    addStops(pattern, colors, locations);
    // PAD carries the end colors past the gradient line so the whole rectangle is filled.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, size.width, size.height);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

void GradientLayer::drawContent(GraphicsContext& context) const {
    if (colors_.empty()) return;
    cairo_t* cr = context.cairo();
    Rect b = presentation().bounds;
    Size size = b.size;
    if (size.isEmpty()) return;
    cairo_save(cr);
    cairo_translate(cr, b.x(), b.y());

    // A cached raster is exact only when the context maps points to whole device pixels at the
    // context's scale with no rotation or stretch.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    double scale = context.scale();
    bool aligned = m.xy == 0 && m.yx == 0 && std::abs(m.xx - scale) < 1e-9 && std::abs(m.yy - scale) < 1e-9 &&
                   std::abs(m.x0 - std::round(m.x0)) < 1e-6 && std::abs(m.y0 - std::round(m.y0)) < 1e-6;
    if (!aligned) {
        // Grouping fades the finished gradient once as a whole rather than each painted part on
        // its own.
        if (context.alpha() < 1) cairo_push_group(cr);
        paintGradient(cr, size, start_, end_, colors_, locations_);
        if (context.alpha() < 1) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, context.alpha());
        }
        cairo_restore(cr);
        return;
    }
    if (!cache_ || cache_->size != size || cache_->scale != scale) {
        // The pixel size rounds up and is at least 1, e.g. 100.3 x 40 points at scale 3 give 301 x
        // 120 pixels.
        int w = std::max(1, int(std::ceil(size.width * scale))),
            h = std::max(1, int(std::ceil(size.height * scale)));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* g = cairo_create(surface);
        cairo_scale(g, scale, scale);
        paintGradient(g, size, start_, end_, colors_, locations_);
        cairo_destroy(g);
        // The shared_ptr owns the surface and releases it with cairo_surface_destroy when the
        // cache is replaced or dropped.
        cache_ = std::make_unique<Cache>(Cache{size, scale, {surface, cairo_surface_destroy}});
    }
    // Switching to device space at the rounded origin puts one raster pixel on one device pixel,
    // which is why the clip is sized in pixels (size times scale).
    cairo_identity_matrix(cr);
    cairo_translate(cr, std::round(m.x0), std::round(m.y0));
    cairo_set_source_surface(cr, cache_->surface.get(), 0, 0);
    cairo_rectangle(cr, 0, 0, size.width * scale, size.height * scale);
    cairo_clip(cr);
    bool opaque = context.alpha() >= 1;
    // Opaque only if the context alpha and every color's alpha are at least 1.
    for (const auto& c : colors_) opaque = opaque && c.a >= 1;
    // An opaque gradient replaces what is under it: a plain copy.
    if (opaque) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(cr, context.alpha());
    cairo_restore(cr);
}

}  // namespace ui
