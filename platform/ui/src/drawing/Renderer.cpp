/*
 * Paints a tree of views and their layers into a cairo ARGB surface that the Renderer keeps, at a
 * given point size and scale. render clears the surface to a background colour, shifts the root so
 * it fills the surface, and walks the tree through drawView and drawLayer, which both lead to
 * drawLayerTree. drawLayerTree applies each layer's transform, culls layers outside the clip,
 * handles opacity either through the context's alpha or through a group, and draws the shadow
 * before the body. drawBody recurses into sublayers and subviews. Blurred shadows come from an A8
 * mask, which is cached on the layer when the shape is known and rebuilt each frame when the shape
 * comes from drawn content.
 */
#include "ui/drawing/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "drawing/Blur.h"
#include "drawing/LayerRenderCache.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {

namespace {

// How far a blur of this radius reaches past the shape, in points.
double blurReach(double radius) {
    // Gives a margin wide enough for the blur to fade out, plus one point of slack; a radius of 4
    // gives 7.
    return std::ceil(radius * 1.5) + 1;
}

void applyLayerTransform(cairo_t* cr, const LayerState& s) {
    Transform t = Layer::transformOf(s);
    cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cr, &m);
}

// The shadow's blurred mask for `shape`, from the layer's cache when still valid.
const Layer::RenderCache::Shadow& shadowMask(const Layer& layer, const Path& shape, double radius,
                                             double scale) {
    auto& cache = layer.renderCache().shadow;
    // The cached mask is reused only when the radius, the scale and the shape all match; any
    // change rebuilds it.
    if (cache && cache->radius == radius && cache->scale == scale && cache->shape == shape) return *cache;
    Rect bounds = shape.bounds();
    double reach = blurReach(radius);
    Rect area = bounds.insetBy(-reach, -reach);
    // The origin is floored to whole points. For example, bounds from x 10.3 with radius 4 give a
    // reach of 7, an area starting at 3.3 and x0 of 3; if the area ends at 57, scale 2 gives
    // ceil((57-3)*2) = 108 pixels.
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
    // The cache takes ownership of the mask through cairo_surface_destroy, and the stored origin
    // tells paintMask where to place it.
    cache = Layer::RenderCache::Shadow{shape, radius, scale, {mask, cairo_surface_destroy}, x0, y0};
    return *cache;
}

void paintMask(cairo_t* cr, cairo_surface_t* mask, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The mask is in device pixels, so undoing the scale maps one mask pixel onto one surface
    // pixel.
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
}

bool drawsAnything(const Layer& layer) {
    const auto& s = layer.presentation();
    // A hidden or fully transparent layer is skipped together with its whole subtree.
    return !layer.isHidden() && s.opacity > 0;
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

void drawShadowFromShape(GraphicsContext& ctx, const Layer& layer, const Path& shape) {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    Color color = s.shadowColor.withAlpha(s.shadowColor.a * s.shadowOpacity);
    // With no blur radius the shape itself is filled at the offset, and no mask is needed.
    if (s.shadowRadius <= 0) {
        cairo_save(cr);
        cairo_translate(cr, s.shadowOffset.width, s.shadowOffset.height);
        ctx.fill(shape, color);
        cairo_restore(cr);
        return;
    }
    const auto& mask = shadowMask(layer, shape, s.shadowRadius, ctx.scale());
    ctx.setSourceColor(color);
    paintMask(cr, mask.mask.get(), mask.originX + s.shadowOffset.width, mask.originY + s.shadowOffset.height,
              ctx.scale());
}

void drawBody(GraphicsContext& ctx, const Layer& layer, const View* view);

// A shadow cast by whatever the layer draws (no path, no background): the content's alpha,
// blurred each frame.
void drawShadowFromContent(GraphicsContext& ctx, const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    double reach = blurReach(s.shadowRadius);
    Rect area = s.bounds.insetBy(-reach, -reach);
    double scale = ctx.scale();
    // The mask covers the bounds plus the blur reach at device resolution. It is never cached,
    // because the drawn content can change from frame to frame.
    int w = std::max(1, int(std::ceil(area.width() * scale))),
        h = std::max(1, int(std::ceil(area.height() * scale)));
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mcr = cairo_create(mask);
    cairo_scale(mcr, scale, scale);
    cairo_translate(mcr, -area.x(), -area.y());
    GraphicsContext maskContext(mcr, mask, scale);
    // The body is drawn into the mask with the same tint, so tinted content yields the alpha it
    // has on screen; the A8 surface keeps only that alpha.
    maskContext.setTintColor(ctx.tintColor());
    drawBody(maskContext, layer, view);
    cairo_destroy(mcr);
    blurSurface(mask, s.shadowRadius / 2 * scale);
    Color color = s.shadowColor.withAlpha(s.shadowColor.a * s.shadowOpacity);
    ctx.setSourceColor(color);
    paintMask(cr, mask, area.x() + s.shadowOffset.width, area.y() + s.shadowOffset.height, scale);
    cairo_surface_destroy(mask);
}

// Whether part of `rect` (in the current user space, widened by `reach`) is inside the clip.
bool visible(cairo_t* cr, const Rect& rect, double reach) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Rect r = rect.insetBy(-reach, -reach);
    // Uses strict comparisons, so a rectangle that only touches the edge of the clip counts as not
    // visible.
    return r.maxX() > x1 && r.minX() < x2 && r.maxY() > y1 && r.minY() < y2;
}

// Background, content, sublayers, subviews and border, clipped when the layer masks.
void drawBody(GraphicsContext& ctx, const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    bool rounded = s.cornerRadius > 0;
    if (s.backgroundColor.a > 0) {
        if (rounded)
            ctx.fill(layer.outline(), s.backgroundColor);
        else
            ctx.fillRect(s.bounds, s.backgroundColor);
    }
    bool clip = layer.masksToBounds();
    if (clip) {
        cairo_save(cr);
        // Discards any pending path so that the clip is the layer's outline alone.
        cairo_new_path(cr);
        if (rounded)
            layer.outline().addTo(cr);
        else
            cairo_rectangle(cr, s.bounds.x(), s.bounds.y(), s.bounds.width(), s.bounds.height());
        cairo_clip(cr);
    }
    if (layer.hasContent()) layer.drawContent(ctx);
    if (view && view->hasContent()) view->draw(ctx);
    for (const auto& sublayer : layer.sublayers()) Renderer::drawLayer(ctx, *sublayer);
    if (view) {
        // Each subview sets its own tint in drawLayerTree, so the tint is saved and restored
        // around them for the border drawn afterwards.
        Color tint = ctx.tintColor();
        for (const auto& subview : view->subviews()) Renderer::drawView(ctx, *subview);
        ctx.setTintColor(tint);
    }
    // The clip is lifted before the border is drawn, so a masking layer does not cut its own
    // border off.
    if (clip) cairo_restore(cr);
    if (s.borderWidth > 0 && s.borderColor.a > 0) {
        // The border lies inside the bounds.
        double w = s.borderWidth, half = w / 2;
        // Insetting by half the width keeps the stroke inside the bounds, and the corner radius
        // shrinks by the same amount to stay concentric. A width of 2 on radius 8 strokes a path
        // inset by 1 with radius 7.
        Path inner = Path::roundedRect(s.bounds.insetBy(half, half), std::max(0.0, s.cornerRadius - half),
                                       layer.maskedCorners());
        ctx.stroke(inner, s.borderColor, w);
    }
}

bool needsGroup(const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    int parts = (s.backgroundColor.a > 0) + (s.borderWidth > 0) + layer.hasContent() + layer.hasShadow() +
                int(layer.sublayers().size()) +
                (view ? int(view->subviews().size()) + view->hasContent() : 0);
    // A single part faded by alpha looks the same as a faded group. With two or more parts,
    // overlaps would show through each other, so those are drawn into a group and faded as one.
    return parts > 1;
}

void drawLayerTree(GraphicsContext& ctx, const Layer& layer, const View* view) {
    if (!drawsAnything(layer)) return;
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    cairo_save(cr);
    applyLayerTransform(cr, s);
    // The cull test widens the bounds by the blur reach plus the larger shadow offset, so a
    // visible shadow keeps its layer from being culled.
    double reach = layer.hasShadow() ? blurReach(s.shadowRadius) + std::max(std::abs(s.shadowOffset.width),
                                                                            std::abs(s.shadowOffset.height))
                                     : 0;
    // Subviews may draw outside an unclipped view, so only a clipping or childless view is culled.
    bool cullable =
        layer.masksToBounds() || (layer.sublayers().empty() && (!view || view->subviews().empty()));
    if (cullable && !visible(cr, s.bounds, reach)) {
        cairo_restore(cr);
        return;
    }
    double outerAlpha = ctx.alpha();
    // Inside a group the parts draw at full alpha and the whole group is painted at the combined
    // opacity. Otherwise the opacity is multiplied into the context alpha that children inherit.
    bool group = s.opacity < 1 && needsGroup(layer, view);
    if (group) {
        cairo_push_group(cr);
        ctx.setAlpha(1);
    } else {
        ctx.setAlpha(outerAlpha * s.opacity);
    }
    if (view) ctx.setTintColor(view->tintColor());
    // The shadow is drawn first so that the body paints over it.
    if (layer.hasShadow()) {
        Path shape;
        if (shapeForShadow(layer, shape))
            drawShadowFromShape(ctx, layer, shape);
        else
            drawShadowFromContent(ctx, layer, view);
    }
    drawBody(ctx, layer, view);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, outerAlpha * s.opacity);
    }
    // Restores the outer alpha so that siblings are not affected by this layer's opacity.
    ctx.setAlpha(outerAlpha);
    cairo_restore(cr);
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::drawView(GraphicsContext& context, const View& view) {
    drawLayerTree(context, view.layer(), &view);
}

void Renderer::drawLayer(GraphicsContext& context, const Layer& layer) {
    drawLayerTree(context, layer, layer.view());
}

void Renderer::render(const View& root, Size size, double scale, Color background) {
    // A scale of zero or less is treated as 1.
    if (scale <= 0) scale = 1;
    // A new surface is made only when the size or scale changes. The pixel size is rounded and at
    // least 1, so 100.4 points at scale 2 gives 201 pixels.
    if (!surface_ || size_ != size || scale_ != scale) {
        int w = std::max(1, int(std::lround(size.width * scale))),
            h = std::max(1, int(std::lround(size.height * scale)));
        surface_ = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy};
        size_ = size;
        scale_ = scale;
    }
    cairo_t* cr = cairo_create(surface_.get());
    // SOURCE replaces every pixel, alpha included, with the background, so nothing of the previous
    // frame is left; OVER is then restored for normal painting.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_scale(cr, scale, scale);
    GraphicsContext context(cr, surface_.get(), scale);
    // The root fills the surface whatever its own position.
    const auto& s = root.layer().presentation();
    // Shifts by the opposite of the root's position minus its anchor share of the bounds, so the
    // root's bounds start at the surface origin wherever the root is placed.
    cairo_translate(cr, -(s.position.x - s.bounds.x() - s.anchorPoint.x * s.bounds.width()),
                    -(s.position.y - s.bounds.y() - s.anchorPoint.y * s.bounds.height()));
    drawView(context, root);
    cairo_destroy(cr);
    cairo_surface_flush(surface_.get());
}

void Renderer::render(const Window& window) {
    render(window, window.bounds().size, window.scale());
}

int Renderer::pixelWidth() const {
    return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0;
}
int Renderer::pixelHeight() const {
    return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0;
}

Image Renderer::snapshot() const {
    if (!surface_) return {};
    // Painting into a new surface gives the image pixels of its own, separate from the kept
    // surface that later renders overwrite.
    int w = pixelWidth(), h = pixelHeight();
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, surface_.get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    Image image = Image::fromSurface(copy, scale_);
    cairo_surface_destroy(copy);
    return image;
}

bool Renderer::writePng(const std::filesystem::path& path) const {
    // Returns false when nothing has been rendered yet or when cairo cannot write the file.
    return surface_ && cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ui
