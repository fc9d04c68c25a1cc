#include "ui/rendering/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "rendering/BackdropBlur.h"
#include "rendering/Blur.h"
#include "rendering/BlurBoxPlan.h"
#include "rendering/DamageTracker.h"
#include "rendering/FramePass.h"
#include "rendering/LayerRenderCache.h"
#include "rendering/PixelMix.h"
#include "rendering/PixelRegion.h"
#include "rendering/RectDifference.h"
#include "rendering/ShadowMaskCache.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {

namespace {

void applyLayerTransform(cairo_t* cr, const LayerState& s) {
    Transform t = Layer::transformOf(s);
    cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cr, &m);
}

// The shadow's blurred mask for `shape`, from the layer's cache when still valid, else from the
// masks the renderer keeps (`shared`, when given) when one of those fits.
const Layer::RenderCache::Shadow& shadowMask(const Layer& layer, const Path& shape, double radius,
                                             double scale, ShadowMaskCache* shared) {
    auto& cache = layer.renderCache().shadow;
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
    cache = Layer::RenderCache::Shadow{shape, 0, radius, scale, {mask, cairo_surface_destroy}, x0, y0};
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

void drawShadowFromShape(GraphicsContext& ctx, const Layer& layer, const Path& shape) {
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
    const auto& mask =
        shadowMask(layer, shape, s.shadowRadius, ctx.scale(), ctx.pass() ? ctx.pass()->masks : nullptr);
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

void drawBody(GraphicsContext& ctx, const Layer& layer, const View* view, bool ownSkipped = false);

// Mixes into `hash` the display version of every layer drawn in a subtree: any change there
// changes the result.
void mixSubtree(const Layer& layer, const View* view, std::uint64_t& hash) {
    hash = (hash ^ layer.displayVersion()) * 1099511628211ull;
    for (const auto& sublayer : layer.sublayers()) mixSubtree(*sublayer, sublayer->view(), hash);
    if (view)
        for (const auto& subview : view->subviews()) mixSubtree(subview->layer(), subview.get(), hash);
}

// A shadow cast by whatever the layer draws (no path, no background): the content's alpha,
// blurred, kept until something in the subtree changes.
void drawShadowFromContent(GraphicsContext& ctx, const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    double reach = blurReach(s.shadowRadius);
    Rect area = s.bounds.insetBy(-reach, -reach);
    double scale = ctx.scale();
    std::uint64_t content = 14695981039346656037ull;
    mixSubtree(layer, view, content);
    auto& cache = layer.renderCache().shadow;
    if (!cache || cache->content != content || cache->radius != s.shadowRadius || cache->scale != scale) {
        int w = std::max(1, int(std::ceil(area.width() * scale))),
            h = std::max(1, int(std::ceil(area.height() * scale)));
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* mcr = cairo_create(mask);
        cairo_scale(mcr, scale, scale);
        cairo_translate(mcr, -area.x(), -area.y());
        GraphicsContext maskContext(mcr, mask, scale);
        maskContext.setTintColor(ctx.tintColor());
        drawBody(maskContext, layer, view);
        cairo_destroy(mcr);
        blurSurface(mask, s.shadowRadius / 2 * scale);
        cache = Layer::RenderCache::Shadow{
            {}, content, s.shadowRadius, scale, {mask, cairo_surface_destroy}, area.x(), area.y()};
    }
    Color color = s.shadowColor.withAlpha(s.shadowColor.a * s.shadowOpacity);
    ctx.setSourceColor(color);
    paintMask(cr, cache->mask.get(), cache->originX + s.shadowOffset.width,
              cache->originY + s.shadowOffset.height, scale, nullptr);
}

// Whether part of `rect` (in the current user space, widened by `reach`) is inside the clip.
bool visible(cairo_t* cr, const Rect& rect, double reach) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Rect r = rect.insetBy(-reach, -reach);
    return r.maxX() > x1 && r.minX() < x2 && r.maxY() > y1 && r.minY() < y2;
}

// Background, content, sublayers, subviews and border, clipped when the layer masks. A layer on
// the way to the split blur, painted over the kept backdrop, leaves out what it drew under the
// blur: its background and content.
void drawBody(GraphicsContext& ctx, const Layer& layer, const View* view, bool ownSkipped) {
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    bool rounded = s.cornerRadius > 0;
    if (s.backgroundColor.a > 0 && !ownSkipped) {
        if (rounded)
            ctx.fill(layer.outline(), s.backgroundColor);
        else
            ctx.fillRect(s.bounds, s.backgroundColor);
    }
    bool clip = layer.masksToBounds();
    if (clip) {
        cairo_save(cr);
        cairo_new_path(cr);
        if (rounded)
            layer.outline().addTo(cr);
        else
            cairo_rectangle(cr, s.bounds.x(), s.bounds.y(), s.bounds.width(), s.bounds.height());
        cairo_clip(cr);
    }
    if (!ownSkipped) {
        if (layer.hasContent()) layer.drawContent(ctx);
        if (view && view->hasContent()) {
            FramePass* pass = ctx.pass();
            ctx.setBackdropBlur(pass ? pass->blurOf(layer) : nullptr);
            if (pass) pass->drawing = &layer;
            view->draw(ctx);
            if (pass) pass->drawing = nullptr;
            ctx.setBackdropBlur(nullptr);
        }
    }
    for (const auto& sublayer : layer.sublayers()) Renderer::drawLayer(ctx, *sublayer);
    if (view) {
        Color tint = ctx.tintColor();
        for (const auto& subview : view->subviews()) Renderer::drawView(ctx, *subview);
        ctx.setTintColor(tint);
    }
    if (clip) cairo_restore(cr);
    FramePass* pass = ctx.pass();
    bool borderAbove = !pass || pass->part != FramePass::Part::belowSplit || !pass->splitReached;
    if (s.borderWidth > 0 && s.borderColor.a > 0 && borderAbove) {
        // The border lies inside the bounds.
        double w = s.borderWidth, half = w / 2;
        Path inner = Path::roundedRect(s.bounds.insetBy(half, half), std::max(0.0, s.cornerRadius - half),
                                       layer.maskedCorners());
        ctx.stroke(inner, s.borderColor, w);
    }
}

// Copies `under` over the device pixels `box` of `target`, within the clip of `cr`.
void copyUnder(cairo_t* cr, cairo_surface_t* under, const Rect& box) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.x(), box.y(), box.width(), box.height());
    cairo_clip(cr);
    cairo_set_source_surface(cr, under, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Pops the group open on `cr` and paints it at `alpha` over `target`. Within `opaque` (device
// pixels the group fills with opaque colour) that is a plain mix of the two, done here in one pass
// over the pixels; elsewhere Cairo composites it. Where `target` holds no copy of what lies below
// (`box`, when given), that is read from `under` instead.
void paintGroupOverBackdrop(cairo_t* cr, cairo_surface_t* target, const Rect& opaque, double alpha,
                            cairo_surface_t* under, const std::optional<Rect>& box) {
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_surface_t* pixels = nullptr;
    cairo_save(cr);
    // The group's pattern is placed for the transform it was popped under.
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    bool mixable = clip->status == CAIRO_STATUS_SUCCESS &&
                   cairo_pattern_get_surface(group, &pixels) == CAIRO_STATUS_SUCCESS &&
                   cairo_surface_get_type(pixels) == CAIRO_SURFACE_TYPE_IMAGE &&
                   cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
    cairo_matrix_t toGroup;
    if (mixable) {
        cairo_matrix_t toUser = user, fromUser;
        cairo_pattern_get_matrix(group, &fromUser);
        mixable = cairo_matrix_invert(&toUser) == CAIRO_STATUS_SUCCESS;
        cairo_matrix_multiply(&toGroup, &toUser, &fromUser);
        mixable = mixable && std::abs(toGroup.xx - 1) < 1e-9 && std::abs(toGroup.yy - 1) < 1e-9 &&
                  std::abs(toGroup.xy) < 1e-9 && std::abs(toGroup.yx) < 1e-9 &&
                  std::abs(toGroup.x0 - std::round(toGroup.x0)) < 1e-9 &&
                  std::abs(toGroup.y0 - std::round(toGroup.y0)) < 1e-9;
        // The group's surface covers only the clip, from its own origin.
        double dx = 0, dy = 0;
        cairo_surface_get_device_offset(pixels, &dx, &dy);
        mixable = mixable && dx == std::round(dx) && dy == std::round(dy);
        toGroup.x0 = std::round(toGroup.x0 + dx);
        toGroup.y0 = std::round(toGroup.y0 + dy);
    }
    // The mix reads what lies below from `under` only where the group's opaque pixels cover the
    // box; anywhere Cairo is to composite within the box, the target needs its copy after all.
    bool fromUnder = under && box && mixable && opaque.contains(*box);
    if (under && box && !fromUnder) copyUnder(cr, under, *box);
    if (mixable) {
        cairo_surface_flush(target);
        cairo_surface_flush(pixels);
        auto* out = cairo_image_surface_get_data(target);
        int outStride = cairo_image_surface_get_stride(target);
        int outWidth = cairo_image_surface_get_width(target),
            outHeight = cairo_image_surface_get_height(target);
        const auto* in = cairo_image_surface_get_data(pixels);
        int inStride = cairo_image_surface_get_stride(pixels);
        int inWidth = cairo_image_surface_get_width(pixels),
            inHeight = cairo_image_surface_get_height(pixels);
        if (fromUnder) cairo_surface_flush(under);
        auto weight = mixWeight(alpha);
        // Mixes the group over the pixels `r`, what lies below them read from `below`.
        auto mix = [&](const Rect& r, cairo_surface_t* below) {
            const auto* from = cairo_image_surface_get_data(below);
            int fromStride = cairo_image_surface_get_stride(below);
            int x = int(r.x()), w = int(r.width());
            for (int y = int(r.y()); y < int(r.maxY()); ++y) {
                auto* row = out + std::ptrdiff_t(y) * outStride + x * 4;
                const auto* groupRow =
                    in + std::ptrdiff_t(y + int(toGroup.y0)) * inStride + (x + int(toGroup.x0)) * 4;
                mixBytes(from + std::ptrdiff_t(y) * fromStride + x * 4, groupRow, row, w * 4, weight);
            }
        };
        for (int i = 0; i < clip->num_rectangles; ++i) {
            const auto& c = clip->rectangles[i];
            Rect r = Rect{c.x, c.y, c.width, c.height}.intersection(opaque).intersection(
                {0, 0, double(outWidth), double(outHeight)});
            // Device pixel (x, y) shows group pixel (x + x0, y + y0).
            r = r.intersection({-toGroup.x0, -toGroup.y0, double(inWidth), double(inHeight)});
            if (r.isEmpty()) continue;
            if (!fromUnder) {
                mix(r, target);
                continue;
            }
            if (Rect inside = r.intersection(*box); !inside.isEmpty()) mix(inside, under);
            for (const Rect& rest : rectDifference(r, {*box}, 4).value_or(std::vector<Rect>{}))
                mix(rest, target);
        }
        cairo_surface_mark_dirty(target);
        // What lies outside the opaque pixels is composited as usual.
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        cairo_new_path(cr);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_rectangle(cr, opaque.x(), opaque.y(), opaque.width(), opaque.height());
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
    }
    cairo_rectangle_list_destroy(clip);
    cairo_set_matrix(cr, &user);
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(group);
}

void drawLayerTree(GraphicsContext& ctx, const Layer& layer, const View* view) {
    if (!drawsAnything(layer)) return;
    // Under a split, one walk paints only what lies below the blur and the other only the rest.
    FramePass* pass = ctx.pass();
    bool ownSkipped = false;
    if (pass && pass->part != FramePass::Part::whole) {
        bool below = pass->part == FramePass::Part::belowSplit;
        if (below && pass->splitReached) return;
        if (&layer == pass->split) {
            pass->splitReached = true;
            if (below) return;
        } else if (!below && !pass->splitReached) {
            if (!pass->leadsToSplit(layer)) return;  // in the kept backdrop
            ownSkipped = true;
        }
    }
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    cairo_save(cr);
    applyLayerTransform(cr, s);
    double reach = layer.hasShadow() ? blurReach(s.shadowRadius) + std::max(std::abs(s.shadowOffset.width),
                                                                            std::abs(s.shadowOffset.height))
                                     : 0;
    // Subviews may draw outside an unclipped view, so only a clipping or childless view is culled.
    bool cullable =
        layer.masksToBounds() || (layer.sublayers().empty() && (!view || view->subviews().empty()));
    if (cullable && !visible(cr, s.bounds, reach)) {
        // The split blur's place in the order passes all the same.
        if (pass && pass->leadsToSplit(layer)) pass->splitReached = true;
        cairo_restore(cr);
        return;
    }
    double outerAlpha = ctx.alpha();
    bool group = paintsAsGroup(layer, view);
    // The outermost group on the way to the split blur, painted straight over the copy of the kept
    // backdrop: if the blur fills it with its opaque copy, the group mixes into what lies below.
    bool mixesOverBackdrop = group && ownSkipped && pass->backdropOpaque &&
                             cairo_get_group_target(cr) == ctx.target() && !pass->splitReached;
    if (group) {
        cairo_push_group(cr);
        ctx.setAlpha(1);
        if (mixesOverBackdrop) {
            pass->mixingGroup = cairo_get_group_target(cr);
            pass->mixAlpha = outerAlpha * s.opacity;
        }
    } else {
        ctx.setAlpha(outerAlpha * s.opacity);
    }
    if (view) ctx.setTintColor(view->tintColor());
    if (layer.hasShadow() && !ownSkipped) {
        Path shape;
        if (shapeForShadow(layer, shape))
            drawShadowFromShape(ctx, layer, shape);
        else
            drawShadowFromContent(ctx, layer, view);
    }
    drawBody(ctx, layer, view, ownSkipped);
    if (mixesOverBackdrop) pass->mixingGroup = nullptr;
    // Opaque where the blur covered its box only if its copy went straight into this group.
    if (group && mixesOverBackdrop && pass->splitCovers &&
        pass->splitInto == FramePass::SplitInto::mixingGroup) {
        paintGroupOverBackdrop(cr, ctx.target(), *pass->splitCovers, outerAlpha * s.opacity, pass->under,
                               pass->blurBox);
    } else if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, outerAlpha * s.opacity);
    }
    ctx.setAlpha(outerAlpha);
    cairo_restore(cr);
}

std::shared_ptr<cairo_surface_t> makeSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

// Copies the pixels `region` of `from` to `to`, a surface of the same size.
void copyPixels(cairo_surface_t* to, cairo_surface_t* from, const PixelRegion& region) {
    if (region.isEmpty()) return;
    cairo_t* cr = cairo_create(to);
    region.addTo(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Narrows the clip of `cr` to leave out `pixels` (device rectangles that do not overlap).
void clipOut(cairo_t* cr, cairo_surface_t* target, const std::vector<Rect>& pixels) {
    if (pixels.empty()) return;
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    for (const Rect& r : pixels) cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Paints `region` of `target` with the part of the tree the pass walks, over `under` (a kept
// backdrop) or over the background.
void paintRegion(cairo_surface_t* target, const PixelRegion& region, FramePass& pass, const View& root,
                 const Transform& rootToDevice, double scale, cairo_surface_t* under, Color background) {
    if (region.isEmpty()) return;
    cairo_t* cr = cairo_create(target);
    region.addTo(cr);
    cairo_clip(cr);
    // The renderer writes what shows the split blur alone; within the blur's box, what lies below
    // is left to the blur.
    clipOut(cr, target, pass.blurOnly);
    cairo_save(cr);
    if (pass.blurBox) clipOut(cr, target, {*pass.blurBox});
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (under)
        cairo_set_source_surface(cr, under, 0, 0);
    else
        cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    cairo_paint(cr);
    cairo_restore(cr);
    // The root's own transform is applied by its walk; what comes before it places the root.
    cairo_translate(cr, rootToDevice.tx, rootToDevice.ty);
    cairo_scale(cr, scale, scale);
    GraphicsContext context(cr, target, scale);
    context.setPass(&pass);
    pass.splitReached = false;
    pass.splitCovers.reset();
    pass.splitInto = FramePass::SplitInto::elsewhere;
    Renderer::drawView(context, root);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

// Finishes the split blur's box when the walk was given no copy of the kept backdrop there: writes
// the pixels it left to the blur's copy (the copy as it is, or mixed over the kept backdrop as the
// group around it would be). Should the walk not have painted the blur as the tree promised, a
// walk of their own with that copy paints the box again.
void finishBlurBox(cairo_surface_t* target, FramePass& pass, BackdropBlur& blur, const PixelRegion& damage,
                   const View& root, const Transform& rootToDevice, double scale, Color background) {
    if (!pass.blurBox) return;
    Rect box = *pass.blurBox;
    std::vector<Rect> pieces = std::move(pass.blurOnly);
    pass.blurOnly.clear();
    pass.blurBox.reset();
    pass.blurHidden.reset();
    bool filled = pass.splitCovers && pass.splitCovers->contains(box) && blur.painted().contains(box) &&
                  pass.splitInto != FramePass::SplitInto::elsewhere;
    if (!filled) {
        PixelRegion again;
        for (const Rect& d : damage.rects()) again.add(d.intersection(box));
        blur.readAgain(pass.under);
        paintRegion(target, again, pass, root, rootToDevice, scale, pass.under, background);
        return;
    }
    std::uint32_t weight =
        pass.splitInto == FramePass::SplitInto::mixingGroup ? mixWeight(pass.mixAlpha) : 256;
    for (const Rect& piece : pieces)
        for (const Rect& d : damage.rects())
            if (Rect r = piece.intersection(d); !r.isEmpty()) blur.show(target, pass.under, r, weight);
}

}  // namespace

Renderer::Renderer()
    : tracker_(std::make_unique<DamageTracker>()), masks_(std::make_unique<ShadowMaskCache>()) {}
Renderer::~Renderer() = default;

void Renderer::drawView(GraphicsContext& context, const View& view) {
    drawLayerTree(context, view.layer(), &view);
}

void Renderer::drawLayer(GraphicsContext& context, const Layer& layer) {
    drawLayerTree(context, layer, layer.view());
}

void Renderer::invalidate() {
    invalid_ = true;
}

Size Renderer::pixelSize(Size size, double scale) {
    // A product that should be whole may come out a hair below it.
    auto whole = [](double pixels) { return std::max(1.0, std::floor(pixels + 1e-6)); };
    return {whole(size.width * scale), whole(size.height * scale)};
}

void Renderer::render(const View& root, Size size, double scale, Color background) {
    if (scale <= 0) scale = 1;
    bool everything = invalid_ || root_ != &root || !(background_ == background);
    if (!surface_ || size_ != size || scale_ != scale) {
        Size pixels = pixelSize(size, scale);
        surface_ = makeSurface(int(pixels.width), int(pixels.height));
        backdrop_.reset();
        size_ = size;
        scale_ = scale;
        everything = true;
    }
    invalid_ = false;
    root_ = &root;
    background_ = background;
    int width = pixelWidth(), height = pixelHeight();
    Rect whole{0, 0, double(width), double(height)};

    // The root fills the surface whatever its own position.
    const auto& s = root.layer().presentation();
    Transform rootToDevice =
        Transform::translation(-(s.position.x - s.bounds.x() - s.anchorPoint.x * s.bounds.width()),
                               -(s.position.y - s.bounds.y() - s.anchorPoint.y * s.bounds.height()))
            .concatenating(Transform::scale(scale));
    if (everything) tracker_->reset();
    tracker_->collect(root, rootToDevice, scale, width, height);
    const auto& changes = tracker_->changes();
    const auto& blurs = tracker_->blurs();

    // Blur state for the blur views drawn now; a view new here keeps nothing of one gone.
    for (auto it = blurs_.begin(); it != blurs_.end();) {
        bool kept = std::any_of(blurs.begin(), blurs.end(), [&](const auto& b) {
            return b.layer == it->first && !b.isNew && !everything;
        });
        it = kept ? std::next(it) : blurs_.erase(it);
    }
    for (const auto& b : blurs)
        if (!blurs_.count(b.layer)) blurs_[b.layer] = std::make_unique<BackdropBlur>();

    // The pixels whose layers changed before a place in the painting order (old places are not
    // known: they count as before).
    auto changedBefore = [&](int order) {
        PixelRegion region;
        for (const auto& c : changes)
            if (c.old || c.order < order) region.add(c.rect);
        return region;
    };
    // A blur reads what lies behind it: when that changed, or the blur did, it is painted anew
    // from a backdrop painted anew wherever it reads; else its kept copy is painted again.
    // `region` grows by what those blurs read; `recomputed` gathers what they paint.
    auto settleBlurs = [&](int from, int to, PixelRegion& region, cairo_surface_t* source) {
        PixelRegion recomputed;
        for (const auto& b : blurs) {
            if (b.order < from || b.order >= to) continue;
            PixelRegion before = changedBefore(b.order);
            before.add(recomputed);
            BackdropBlur& state = *blurs_[b.layer];
            if (everything || b.changed || before.intersects(b.geometry.sampled)) {
                region.add(b.geometry.sampled);
                recomputed.add(b.geometry.painted);
                state.setSourceAllChanged(source);
            } else {
                state.setSource(source, {});
            }
        }
    };

    const DamageTracker::Blur* split = nullptr;
    for (const auto& b : blurs)
        if (b.splittable) {
            split = &b;
            break;
        }

    FramePass pass;
    pass.blurs = &blurs_;
    pass.masks = masks_.get();
    PixelRegion damage;
    if (!split) {
        // Gone from over the kept backdrop of last frame's split: what is left was under it.
        bool fromBackdrop = backdrop_ && !everything && tracker_->split() && tracker_->keptTheirSide();
        // What the walk paints: all that changed, but what was over the split blur is gone and the
        // copy of the backdrop shows what lay under it.
        PixelRegion changed;
        if (everything) changed.add(whole);
        for (const auto& c : changes)
            if (!fromBackdrop || !c.old || c.wasBelowSplit) changed.add(c.rect);
        settleBlurs(0, std::numeric_limits<int>::max(), changed, nullptr);
        if (fromBackdrop) {
            for (const auto& c : changes) damage.add(c.rect);
            copyPixels(surface_.get(), backdrop_.get(), damage);
        }
        damage.add(changed);
        paintRegion(surface_.get(), changed, pass, root, rootToDevice, scale, nullptr, background);
        backdrop_.reset();
        tracker_->setSplit(nullptr, -1);
    } else {
        // The kept backdrop holds what lies under this blur when every layer drawn last frame too
        // lies on the same side of it as of last frame's, whichever blur that was.
        bool backdropKept = backdrop_ && !everything && tracker_->split() && tracker_->keptTheirSide();
        // A blur new over last frame, which had none: that frame, all of it now under the blur,
        // starts the backdrop.
        bool fromFrame =
            !backdropKept && !everything && !tracker_->split() && tracker_->lastKeptOrder() < split->order;
        if (!backdrop_) backdrop_ = makeSurface(width, height);
        pass.split = split->layer;
        for (const View* v = split->view; v; v = v == &root ? nullptr : v->superview())
            pass.splitPath.push_back(&v->layer());

        // Under the split: what changed there, or everything for a backdrop not kept.
        PixelRegion below;
        if (fromFrame) {
            PixelRegion all;
            all.add(whole);
            copyPixels(backdrop_.get(), surface_.get(), all);
        } else if (!backdropKept) {
            below.add(whole);
        }
        for (const auto& c : changes)
            if (c.old ? c.wasBelowSplit || fromFrame : c.order < split->order) below.add(c.rect);
        settleBlurs(0, split->order, below, nullptr);
        pass.part = FramePass::Part::belowSplit;
        paintRegion(backdrop_.get(), below, pass, root, rootToDevice, scale, nullptr, background);

        // The split blur reads again what changed under it, and paints anew where that shows.
        BackdropBlur& state = *blurs_[split->layer];
        // A blur that was not last frame's split read its backdrop elsewhere: it reads all of it.
        if (!backdropKept || split->isNew || tracker_->split() != split->layer) {
            state.setSourceAllChanged(backdrop_.get());
            damage.add(split->geometry.painted);
        } else {
            state.setSource(backdrop_.get(), below);
            damage.add(split->geometry.affectedBy(below, width, height));
        }
        if (everything) damage.add(whole);
        damage.add(below);
        for (const auto& c : changes) damage.add(c.rect);
        settleBlurs(split->order + 1, std::numeric_limits<int>::max(), damage, nullptr);
        pass.part = FramePass::Part::fromSplit;
        pass.backdropOpaque = background.a >= 1;
        pass.under = backdrop_.get();
        auto plan = damage.isEmpty()
                        ? std::nullopt
                        : BlurBoxPlan::of(*tracker_, *split, pass.splitPath, pass.backdropOpaque);
        if (plan) {
            pass.blurBox = split->geometry.painted;
            pass.blurOnly = std::move(plan->blurOnly);
            pass.blurHidden = plan->hidden;
        }
        paintRegion(surface_.get(), damage, pass, root, rootToDevice, scale, backdrop_.get(), background);
        finishBlurBox(surface_.get(), pass, state, damage, root, rootToDevice, scale, background);
        tracker_->setSplit(split->layer, split->order);
    }
    damage_ = damage.rects();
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
    return surface_ && cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ui
