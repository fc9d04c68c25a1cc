#include "rendering/GroupMix.h"

#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "rendering/PixelMix.h"
#include "rendering/RectDifference.h"

namespace ui {

namespace {

// Where a popped group's pixels lie: device pixel (x, y) shows group pixel (x + x0, y + y0).
struct GroupPixels {
    cairo_surface_t* pixels = nullptr;
    double x0 = 0, y0 = 0;
};

// The group's pixels, when they can be read straight: image surfaces on both sides, placed for
// the transform `user` it was popped under at a whole-pixel offset and no scale or turn.
std::optional<GroupPixels> readableGroup(cairo_pattern_t* group, cairo_surface_t* target,
                                         const cairo_matrix_t& user) {
    GroupPixels g;
    if (cairo_pattern_get_surface(group, &g.pixels) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(g.pixels) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return std::nullopt;
    cairo_matrix_t toUser = user, fromUser, toGroup;
    cairo_pattern_get_matrix(group, &fromUser);
    bool mixable = cairo_matrix_invert(&toUser) == CAIRO_STATUS_SUCCESS;
    cairo_matrix_multiply(&toGroup, &toUser, &fromUser);
    mixable = mixable && std::abs(toGroup.xx - 1) < 1e-9 && std::abs(toGroup.yy - 1) < 1e-9 &&
              std::abs(toGroup.xy) < 1e-9 && std::abs(toGroup.yx) < 1e-9 &&
              std::abs(toGroup.x0 - std::round(toGroup.x0)) < 1e-9 &&
              std::abs(toGroup.y0 - std::round(toGroup.y0)) < 1e-9;
    // The group's surface covers only the clip, from its own origin.
    double dx = 0, dy = 0;
    cairo_surface_get_device_offset(g.pixels, &dx, &dy);
    mixable = mixable && dx == std::round(dx) && dy == std::round(dy);
    if (!mixable) return std::nullopt;
    g.x0 = std::round(toGroup.x0 + dx);
    g.y0 = std::round(toGroup.y0 + dy);
    return g;
}

// Mixes the group at `weight` over the pixels `r` of `target`, what lies below them read from
// `below` (a surface of the target's size).
void mixRect(const GroupPixels& g, cairo_surface_t* target, cairo_surface_t* below, const Rect& r,
             std::uint32_t weight) {
    auto* out = cairo_image_surface_get_data(target);
    int outStride = cairo_image_surface_get_stride(target);
    const auto* in = cairo_image_surface_get_data(g.pixels);
    int inStride = cairo_image_surface_get_stride(g.pixels);
    const auto* from = cairo_image_surface_get_data(below);
    int fromStride = cairo_image_surface_get_stride(below);
    int x = int(r.x()), w = int(r.width());
    for (int y = int(r.y()); y < int(r.maxY()); ++y) {
        auto* row = out + std::ptrdiff_t(y) * outStride + x * 4;
        const auto* groupRow = in + std::ptrdiff_t(y + int(g.y0)) * inStride + (x + int(g.x0)) * 4;
        mixBytes(from + std::ptrdiff_t(y) * fromStride + x * 4, groupRow, row, w * 4, weight);
    }
}

// Mixes the group over the opaque pixels within the clip `clip` (device space); inside `box`, what
// lies below is read from `under` when given.
void mixOpaquePixels(const cairo_rectangle_list_t* clip, const GroupPixels& g, cairo_surface_t* target,
                     const Rect& opaque, double alpha, cairo_surface_t* under,
                     const std::optional<Rect>& box) {
    cairo_surface_flush(target);
    cairo_surface_flush(g.pixels);
    double outWidth = cairo_image_surface_get_width(target),
           outHeight = cairo_image_surface_get_height(target);
    double inWidth = cairo_image_surface_get_width(g.pixels),
           inHeight = cairo_image_surface_get_height(g.pixels);
    if (under) cairo_surface_flush(under);
    auto weight = mixWeight(alpha);
    for (int i = 0; i < clip->num_rectangles; ++i) {
        const auto& c = clip->rectangles[i];
        Rect r =
            Rect{c.x, c.y, c.width, c.height}.intersection(opaque).intersection({0, 0, outWidth, outHeight});
        // Device pixel (x, y) shows group pixel (x + x0, y + y0).
        r = r.intersection({-g.x0, -g.y0, inWidth, inHeight});
        if (r.isEmpty()) continue;
        if (!under) {
            mixRect(g, target, target, r, weight);
            continue;
        }
        if (Rect inside = r.intersection(*box); !inside.isEmpty()) mixRect(g, target, under, inside, weight);
        for (const Rect& rest : rectDifference(r, {*box}, 4).value_or(std::vector<Rect>{}))
            mixRect(g, target, target, rest, weight);
    }
    cairo_surface_mark_dirty(target);
}

// Narrows the clip of `cr` (in device space) to leave out `opaque`.
void clipOutOpaque(cairo_t* cr, const Rect& opaque) {
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_rectangle(cr, opaque.x(), opaque.y(), opaque.width(), opaque.height());
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
}

}  // namespace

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

void paintGroupOverBackdrop(cairo_t* cr, cairo_surface_t* target, const Rect& opaque, double alpha,
                            cairo_surface_t* under, const std::optional<Rect>& box) {
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_save(cr);
    // The group's pattern is placed for the transform it was popped under.
    cairo_matrix_t user;
    cairo_get_matrix(cr, &user);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    std::optional<GroupPixels> pixels;
    if (clip->status == CAIRO_STATUS_SUCCESS) pixels = readableGroup(group, target, user);
    // The mix reads what lies below from `under` only where the group's opaque pixels cover the
    // box; anywhere Cairo is to composite within the box, the target needs its copy after all.
    bool fromUnder = under && box && pixels && opaque.contains(*box);
    if (under && box && !fromUnder) copyUnder(cr, under, *box);
    if (pixels) {
        mixOpaquePixels(clip, *pixels, target, opaque, alpha, fromUnder ? under : nullptr, box);
        // What lies outside the opaque pixels is composited as usual.
        clipOutOpaque(cr, opaque);
    }
    cairo_rectangle_list_destroy(clip);
    cairo_set_matrix(cr, &user);
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(group);
}

}  // namespace ui
