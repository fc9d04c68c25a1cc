#include "rendering/LayerPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "rendering/BackdropBlur.h"
#include "rendering/BackdropBlurs.h"
#include "rendering/GroupMix.h"
#include "rendering/PaintRules.h"
#include "rendering/PixelMix.h"
#include "rendering/ShadowPainter.h"
#include "ui/drawing/GraphicsContext.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

namespace {

const WalkPlan kWholeTree;

void applyLayerTransform(cairo_t* cr, const LayerState& s) {
    Transform t = Layer::transformOf(s);
    cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cr, &m);
}

// Whether part of `rect` (in the current user space, widened by `reach`) is inside the clip.
bool visible(cairo_t* cr, const Rect& rect, double reach) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Rect r = rect.insetBy(-reach, -reach);
    return r.maxX() > x1 && r.minX() < x2 && r.maxY() > y1 && r.minY() < y2;
}

// Whether nothing of the layer can show within the clip. Subviews may draw outside an unclipped
// view, so only a clipping or childless view is culled.
bool culled(cairo_t* cr, const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    double reach = layer.hasShadow() ? blurReach(s.shadowRadius) + std::max(std::abs(s.shadowOffset.width),
                                                                            std::abs(s.shadowOffset.height))
                                     : 0;
    bool cullable =
        layer.masksToBounds() || (layer.sublayers().empty() && (!view || view->subviews().empty()));
    return cullable && !visible(cr, s.bounds, reach);
}

}  // namespace

LayerPainter::LayerPainter() : plan_(&kWholeTree) {}

LayerPainter::LayerPainter(const WalkPlan& plan, const BackdropBlurs* blurs, ShadowMaskCache* masks)
    : plan_(&plan), blurs_(blurs), masks_(masks) {}

void LayerPainter::drawView(GraphicsContext& context, const View& view) {
    drawLayerTree(context, view.layer(), &view);
}

void LayerPainter::drawLayer(GraphicsContext& context, const Layer& layer) {
    drawLayerTree(context, layer, layer.view());
}

bool LayerPainter::splitFilled(const Rect& box, const BackdropBlur& blur) const {
    return splitCovers_ && splitCovers_->contains(box) && blur.painted().contains(box) &&
           splitInto_ != SplitInto::elsewhere;
}

std::uint32_t LayerPainter::splitWeight() const {
    return splitInto_ == SplitInto::mixingGroup ? mixWeight(mixAlpha_) : 256;
}

LayerPainter::Visit LayerPainter::visit(const Layer& layer) {
    // Under a split, one walk paints only what lies below the blur and the other only the rest.
    if (!plan_->splits()) return Visit::whole;
    bool below = plan_->paintsBelowSplit();
    if (below && splitReached_) return Visit::skip;
    if (&layer == plan_->split) {
        splitReached_ = true;
        return below ? Visit::skip : Visit::whole;
    }
    if (!below && !splitReached_)
        return plan_->leadsToSplit(layer) ? Visit::withoutOwn : Visit::skip;  // else in the kept backdrop
    return Visit::whole;
}

void LayerPainter::drawLayerTree(GraphicsContext& ctx, const Layer& layer, const View* view) {
    if (!drawsAnything(layer)) return;
    Visit how = visit(layer);
    if (how == Visit::skip) return;
    bool ownSkipped = how == Visit::withoutOwn;
    const auto& s = layer.presentation();
    cairo_t* cr = ctx.cairo();
    cairo_save(cr);
    applyLayerTransform(cr, s);
    if (culled(cr, layer, view)) {
        // The split blur's place in the order passes all the same.
        if (plan_->leadsToSplit(layer)) splitReached_ = true;
        cairo_restore(cr);
        return;
    }
    double outerAlpha = ctx.alpha();
    double alpha = outerAlpha * s.opacity;
    bool group = paintsAsGroup(layer, view);
    bool mixes = group && ownSkipped && mixesOverBackdrop(ctx);
    if (group)
        beginGroup(ctx, mixes, alpha);
    else
        ctx.setAlpha(alpha);
    if (view) ctx.setTintColor(view->tintColor());
    if (layer.hasShadow() && !ownSkipped) ShadowPainter(masks_, &drawPlainBody).paint(ctx, layer, view);
    drawBody(ctx, layer, view, ownSkipped);
    if (group) endGroup(ctx, mixes, alpha);
    ctx.setAlpha(outerAlpha);
    cairo_restore(cr);
}

bool LayerPainter::mixesOverBackdrop(const GraphicsContext& ctx) const {
    return plan_->backdropOpaque && cairo_get_group_target(ctx.cairo()) == ctx.target() && !splitReached_;
}

void LayerPainter::beginGroup(GraphicsContext& ctx, bool mixes, double alpha) {
    cairo_t* cr = ctx.cairo();
    cairo_push_group(cr);
    ctx.setAlpha(1);
    if (mixes) {
        mixingGroup_ = cairo_get_group_target(cr);
        mixAlpha_ = alpha;
    }
}

void LayerPainter::endGroup(GraphicsContext& ctx, bool mixes, double alpha) {
    cairo_t* cr = ctx.cairo();
    if (mixes) mixingGroup_ = nullptr;
    // Opaque where the blur covered its box only if its copy went straight into this group.
    if (mixes && splitCovers_ && splitInto_ == SplitInto::mixingGroup) {
        paintGroupOverBackdrop(cr, ctx.target(), *splitCovers_, alpha, plan_->under, plan_->blurBox);
    } else {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

// Background, content, sublayers, subviews and border, clipped when the layer masks. A layer on
// the way to the split blur, painted over the kept backdrop, leaves out what it drew under the
// blur: its background and content.
void LayerPainter::drawBody(GraphicsContext& ctx, const Layer& layer, const View* view, bool ownSkipped) {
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
    if (!ownSkipped) drawContent(ctx, layer, view);
    for (const auto& sublayer : layer.sublayers()) drawLayer(ctx, *sublayer);
    if (view) {
        Color tint = ctx.tintColor();
        for (const auto& subview : view->subviews()) drawView(ctx, *subview);
        ctx.setTintColor(tint);
    }
    if (clip) cairo_restore(cr);
    // Under the split, the walk below it has passed the blur before the border is due: the border
    // lies over the blur, and the other walk paints it.
    if (!plan_->paintsBelowSplit() || !splitReached_) drawBorder(ctx, layer);
}

void LayerPainter::drawContent(GraphicsContext& ctx, const Layer& layer, const View* view) {
    if (layer.hasContent()) layer.drawContent(ctx);
    if (!view || !view->hasContent()) return;
    ctx.setBackdropPainter(this);
    drawing_ = &layer;
    view->draw(ctx);
    drawing_ = nullptr;
    ctx.setBackdropPainter(nullptr);
}

void LayerPainter::drawBorder(GraphicsContext& ctx, const Layer& layer) const {
    const auto& s = layer.presentation();
    if (s.borderWidth <= 0 || s.borderColor.a <= 0) return;
    // The border lies inside the bounds.
    double w = s.borderWidth, half = w / 2;
    Path inner = Path::roundedRect(s.bounds.insetBy(half, half), std::max(0.0, s.cornerRadius - half),
                                   layer.maskedCorners());
    ctx.stroke(inner, s.borderColor, w);
}

void LayerPainter::drawPlainBody(GraphicsContext& context, const Layer& layer, const View* view) {
    LayerPainter plain;
    plain.drawBody(context, layer, view, false);
}

void LayerPainter::paintBackdropBlur(GraphicsContext& ctx, const Rect& rect, double radius, Color tint) {
    // The split blur leaves the pixels a layer painted over it fills with opaque colour.
    bool paintsSplit = plan_->paintsFromSplit() && drawing_ == plan_->split;
    std::optional<Rect> hidden = paintsSplit ? plan_->blurHidden : std::nullopt;
    BackdropBlur* kept = blurs_ ? blurs_->of(drawing_) : nullptr;
    if (!kept) {
        BackdropBlur once;
        once.draw(ctx, rect, radius, tint, hidden);
        return;
    }
    bool covered = kept->draw(ctx, rect, radius, tint, hidden);
    if (paintsSplit && covered) noteSplitCovers(ctx, rect);
}

// The split blur tells its walk which pixels its copy of the kept backdrop now fills.
void LayerPainter::noteSplitCovers(GraphicsContext& ctx, const Rect& rect) {
    double x0 = rect.minX(), y0 = rect.minY(), x1 = rect.maxX(), y1 = rect.maxY();
    cairo_user_to_device(ctx.cairo(), &x0, &y0);
    cairo_user_to_device(ctx.cairo(), &x1, &y1);
    splitCovers_ = Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    cairo_surface_t* into = cairo_get_group_target(ctx.cairo());
    splitInto_ = into == ctx.target()   ? SplitInto::frame
                 : into == mixingGroup_ ? SplitInto::mixingGroup
                                        : SplitInto::elsewhere;
}

}  // namespace ui
