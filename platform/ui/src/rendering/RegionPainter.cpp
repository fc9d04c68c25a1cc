#include "rendering/RegionPainter.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "rendering/BackdropBlur.h"
#include "rendering/PixelRegion.h"
#include "rendering/WalkPlan.h"
#include "ui/drawing/GraphicsContext.h"

namespace ui {

namespace {

// Narrows the clip of `cr` to leave out `pixels` (device rectangles that do not overlap).
void clipOut(cairo_t* cr, cairo_surface_t* target, const std::vector<Rect>& pixels) {
    if (pixels.empty()) return;
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    for (const Rect& r : pixels) cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

void RegionPainter::copy(cairo_surface_t* to, cairo_surface_t* from, const PixelRegion& region) {
    if (region.isEmpty()) return;
    cairo_t* cr = cairo_create(to);
    region.addTo(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, from, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void RegionPainter::paint(cairo_surface_t* target, const PixelRegion& region, const WalkPlan& plan) const {
    walk(target, region, plan);
}

LayerPainter RegionPainter::walk(cairo_surface_t* target, const PixelRegion& region,
                                 const WalkPlan& plan) const {
    LayerPainter painter(plan, &blurs_, &masks_);
    if (region.isEmpty()) return painter;
    cairo_t* cr = cairo_create(target);
    region.addTo(cr);
    cairo_clip(cr);
    // The renderer writes what shows the split blur alone; within the blur's box, what lies below
    // is left to the blur.
    clipOut(cr, target, plan.blurOnly);
    cairo_save(cr);
    if (plan.blurBox) clipOut(cr, target, {*plan.blurBox});
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (plan.under)
        cairo_set_source_surface(cr, plan.under, 0, 0);
    else
        cairo_set_source_rgba(cr, background_.r, background_.g, background_.b, background_.a);
    cairo_paint(cr);
    cairo_restore(cr);
    // The root's own transform is applied by its walk; what comes before it places the root.
    cairo_translate(cr, rootToDevice_.tx, rootToDevice_.ty);
    cairo_scale(cr, scale_, scale_);
    GraphicsContext context(cr, target, scale_);
    painter.drawView(context, root_);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    return painter;
}

// When the walk was given no copy of the kept backdrop in the split blur's box, writes the pixels
// it left to the blur's copy (the copy as it is, or mixed over the kept backdrop as the group
// around it would be). Should the walk not have painted the blur as the tree promised, a walk of
// their own with that copy paints the box again.
void RegionPainter::paintFromSplit(cairo_surface_t* target, const PixelRegion& region, const WalkPlan& plan,
                                   BackdropBlur& blur) const {
    LayerPainter painter = walk(target, region, plan);
    if (!plan.blurBox) return;
    const Rect& box = *plan.blurBox;
    if (!painter.splitFilled(box, blur)) {
        PixelRegion again;
        for (const Rect& d : region.rects()) again.add(d.intersection(box));
        blur.readAgain(plan.under);
        paint(target, again, plan.withoutBlurBox());
        return;
    }
    std::uint32_t weight = painter.splitWeight();
    for (const Rect& piece : plan.blurOnly)
        for (const Rect& d : region.rects())
            if (Rect r = piece.intersection(d); !r.isEmpty()) blur.show(target, plan.under, r, weight);
}

}  // namespace ui
