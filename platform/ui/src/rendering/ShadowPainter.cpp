#include "rendering/ShadowPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "rendering/Blur.h"
#include "rendering/LayerRenderCache.h"
#include "rendering/PaintRules.h"
#include "rendering/RectDifference.h"
#include "rendering/ShadowMaskCache.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

namespace {

// The shadow's blurred mask for `shape`, from the layer's cache when still valid, else from the
// masks the renderer keeps (`shared`, when given) when one of those fits.
const LayerRenderCache::Shadow& shadowMask(const Layer& layer, const Path& shape, double radius, double scale,
                                           ShadowMaskCache* shared) {
    auto& cache = LayerRenderCache::of(layer).shadow;
    if (cache && cache->content == 0 && cache->radius == radius && cache->scale == scale &&
        cache->shape == shape)
        return *cache;
    if (const auto* kept = shared ? shared->find(shape, radius, scale) : nullptr) {
        cache = *kept;
        return *cache;
    }
    Rect bounds = shape.bounds();
    double reach = blurReach(radius);
    Rect area = bounds.insetBy(-reach, -reach);
    double x0 = std::floor(area.x()), y0 = std::floor(area.y());
    int w = std::max(1, int(std::ceil((area.maxX() - x0) * scale)));
    int h = std::max(1, int(std::ceil((area.maxY() - y0) * scale)));
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(mask);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -x0, -y0);
    shape.addTo(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    // A shadow radius reads as about two standard deviations of blur.
    blurSurface(mask, radius / 2 * scale);
    cache = LayerRenderCache::Shadow{shape, 0, radius, scale, {mask, cairo_surface_destroy}, x0, y0};
    if (shared) shared->add(*cache);
    return *cache;
}

// Paints `mask` (pixels of 1/`scale` points, its top-left at (x, y) in user space) in the current
// source. A shadow is soft: the nearest mask pixel, at a whole device pixel, looks the same as an
// interpolated one and costs far less on a layer that moves or scales.
void paintMaskAt(cairo_t* cr, cairo_surface_t* mask, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (std::abs(m.xx - 1) < 1e-9 && std::abs(m.yy - 1) < 1e-9 && m.xy == 0 && m.yx == 0) {
        m.x0 = std::round(m.x0);
        m.y0 = std::round(m.y0);
        cairo_set_matrix(cr, &m);
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_mask(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

// As paintMaskAt, leaving out `covered` (user space) when given: the layer's own opaque body
// paints over it. The rest is painted as up to four bands around it, each clipped to a rectangle of
// whole device pixels: cairo keeps such clips as boxes, where a clip with a hole in it would be
// drawn into a mask of the whole clip first, which costs more than the shadow itself.
void paintMask(cairo_t* cr, cairo_surface_t* mask, double x, double y, double scale, const Rect* covered) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (!covered || m.xy != 0 || m.yx != 0) return paintMaskAt(cr, mask, x, y, scale);
    double x0 = covered->minX(), y0 = covered->minY(), x1 = covered->maxX(), y1 = covered->maxY();
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    double left = std::ceil(std::min(x0, x1)), top = std::ceil(std::min(y0, y1));
    double right = std::floor(std::max(x0, x1)), bottom = std::floor(std::max(y0, y1));
    if (right <= left || bottom <= top) return paintMaskAt(cr, mask, x, y, scale);

    // The mask's own extent, in whole device pixels: no band reaches past it.
    double mx0 = x, my0 = y;
    double mx1 = x + cairo_image_surface_get_width(mask) / scale;
    double my1 = y + cairo_image_surface_get_height(mask) / scale;
    cairo_user_to_device(cr, &mx0, &my0);
    cairo_user_to_device(cr, &mx1, &my1);
    double outerLeft = std::floor(std::min(mx0, mx1)) - 1, outerTop = std::floor(std::min(my0, my1)) - 1;
    double outerRight = std::ceil(std::max(mx0, mx1)) + 1, outerBottom = std::ceil(std::max(my0, my1)) + 1;

    const Rect outer{outerLeft, outerTop, outerRight - outerLeft, outerBottom - outerTop};
    const Rect hole{left, top, right - left, bottom - top};
    const auto bands = rectDifference(outer, {hole}, 4);
    if (!bands) return paintMaskAt(cr, mask, x, y, scale);
    for (const Rect& band : *bands) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, band.x(), band.y(), band.width(), band.height());
        cairo_clip(cr);
        cairo_set_matrix(cr, &m);
        paintMaskAt(cr, mask, x, y, scale);
        cairo_restore(cr);
    }
}

// Shadow from the layer's look alone: its shadow path, else its rounded bounds when they are
// filled. Returns false when the shape must come from the drawn content.
bool shapeForShadow(const Layer& layer, Path& shape) {
    if (layer.shadowPath()) {
        shape = *layer.shadowPath();
        return true;
    }
    if (layer.presentation().backgroundColor.a > 0) {
        shape = layer.outline();
        return true;
    }
    return false;
}

// Mixes into `hash` the display version of every layer drawn in a subtree: any change there
// changes the result.
void mixSubtree(const Layer& layer, const View* view, std::uint64_t& hash) {
    hash = (hash ^ layer.displayVersion()) * 1099511628211ull;
    for (const auto& sublayer : layer.sublayers()) mixSubtree(*sublayer, sublayer->view(), hash);
    if (view)
        for (const auto& subview : view->subviews()) mixSubtree(subview->layer(), subview.get(), hash);
}

}  // namespace

void ShadowPainter::paint(GraphicsContext& context, const Layer& layer, const View* view) const {
    Path shape;
    if (shapeForShadow(layer, shape))
        paintFromShape(context, layer, shape);
    else
        paintFromContent(context, layer, view);
}

void ShadowPainter::paintFromShape(GraphicsContext& ctx, const Layer& layer, const Path& shape) const {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    Color color = s.shadowColor.withAlpha(s.shadowColor.a * s.shadowOpacity);
    if (s.shadowRadius <= 0) {
        cairo_save(cr);
        cairo_translate(cr, s.shadowOffset.width, s.shadowOffset.height);
        ctx.fill(shape, color);
        cairo_restore(cr);
        return;
    }
    const auto& mask = shadowMask(layer, shape, s.shadowRadius, ctx.scale(), masks_);
    ctx.setSourceColor(color);
    // An opaque background, drawn next over the shadow, hides the shadow inside its corners.
    std::optional<Rect> covered;
    if (s.backgroundColor.a >= 1 && ctx.alpha() >= 1) {
        double inset = std::min(s.cornerRadius, std::min(s.bounds.width(), s.bounds.height()) / 2);
        covered = s.bounds.insetBy(inset, inset);
    }
    paintMask(cr, mask.mask.get(), mask.originX + s.shadowOffset.width, mask.originY + s.shadowOffset.height,
              ctx.scale(), covered ? &*covered : nullptr);
}

// A shadow cast by whatever the layer draws (no path, no background): the content's alpha,
// blurred, kept until something in the subtree changes.
void ShadowPainter::paintFromContent(GraphicsContext& ctx, const Layer& layer, const View* view) const {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    double reach = blurReach(s.shadowRadius);
    Rect area = s.bounds.insetBy(-reach, -reach);
    double scale = ctx.scale();
    std::uint64_t content = 14695981039346656037ull;
    mixSubtree(layer, view, content);
    auto& cache = LayerRenderCache::of(layer).shadow;
    if (!cache || cache->content != content || cache->radius != s.shadowRadius || cache->scale != scale) {
        int w = std::max(1, int(std::ceil(area.width() * scale))),
            h = std::max(1, int(std::ceil(area.height() * scale)));
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* mcr = cairo_create(mask);
        cairo_scale(mcr, scale, scale);
        cairo_translate(mcr, -area.x(), -area.y());
        GraphicsContext maskContext(mcr, mask, scale);
        maskContext.setTintColor(ctx.tintColor());
        drawBody_(maskContext, layer, view);
        cairo_destroy(mcr);
        blurSurface(mask, s.shadowRadius / 2 * scale);
        cache = LayerRenderCache::Shadow{
            {}, content, s.shadowRadius, scale, {mask, cairo_surface_destroy}, area.x(), area.y()};
    }
    Color color = s.shadowColor.withAlpha(s.shadowColor.a * s.shadowOpacity);
    ctx.setSourceColor(color);
    paintMask(cr, cache->mask.get(), cache->originX + s.shadowOffset.width,
              cache->originY + s.shadowOffset.height, scale, nullptr);
}

}  // namespace ui
