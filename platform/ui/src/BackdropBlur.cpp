/*
 * Draws a frosted backdrop. It reads the device pixels already drawn under a rectangle, shrinks a
 * padded copy of them by block averaging and blurs it with blurSurface. It then paints the copy
 * back, clipped to the rectangle, and fills the tint over it. When the target is not an ARGB32
 * image surface, the blur is 0.2 device pixels or less, or the rectangle is empty, only the tint
 * is drawn.
 */
#include "BackdropBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Blur.h"
#include "ui/GraphicsContext.h"

namespace ui {

namespace {

// The device-pixel box of `rect` under the current transform.
void deviceBox(cairo_t* cr, const Rect& rect, double& x0, double& y0, double& x1, double& y1) {
    // All four corners are mapped, because under a rotation or skew the device box is the bounds
    // of all of them, not of two opposite corners.
    double xs[4] = {rect.minX(), rect.maxX(), rect.minX(), rect.maxX()};
    double ys[4] = {rect.minY(), rect.minY(), rect.maxY(), rect.maxY()};
    // Starting from extremes lets the first corner set every bound.
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        cairo_user_to_device(cr, &x, &y);
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
}

// Averages blocks of `factor` x `factor` source pixels (clamped to the source) into `target`,
// whose pixel (0, 0) starts at source pixel (left, top).
void downsample(const std::uint8_t* source, int sourceWidth, int sourceHeight, int sourceStride,
                cairo_surface_t* target, int left, int top, int factor) {
    int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    int stride = cairo_image_surface_get_stride(target);
    std::uint8_t* out = cairo_image_surface_get_data(target);
    // Source columns of each target column, clamped so the edges repeat.
    std::vector<int> columns(std::size_t(width * factor));
    // Worked example: with left = -3, factor 2 and width 3, the source columns are 0,0,0,0,1,2, so
    // pixels left of the edge repeat column 0.
    for (int i = 0; i < width * factor; ++i)
        columns[std::size_t(i)] = std::clamp(left + i, 0, sourceWidth - 1);
    // Each target column gets four channel sums over its whole factor x factor block, and they are
    // reset for every target row.
    std::vector<std::uint32_t> sums(std::size_t(width) * 4);
    const std::uint32_t area = std::uint32_t(factor * factor);
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int dy = 0; dy < factor; ++dy) {
            // Rows are clamped as well, so the top and bottom edges repeat too.
            int sy = std::clamp(top + y * factor + dy, 0, sourceHeight - 1);
            const std::uint32_t* row =
                reinterpret_cast<const std::uint32_t*>(source + std::ptrdiff_t(sy) * sourceStride);
            // The column table is walked in order, and each target column consumes the next
            // `factor` entries.
            const int* col = columns.data();
            for (int x = 0; x < width; ++x) {
                std::uint32_t a = 0, r = 0, g = 0, b = 0;
                for (int dx = 0; dx < factor; ++dx) {
                    std::uint32_t p = row[*col++];
                    // An ARGB32 pixel is a native 32-bit word with alpha in the top byte, and its
                    // channels are premultiplied, so averaging them directly keeps colour and
                    // alpha consistent.
                    a += p >> 24, r += (p >> 16) & 0xFF, g += (p >> 8) & 0xFF, b += p & 0xFF;
                }
                std::uint32_t* s = &sums[std::size_t(x) * 4];
                s[0] += a, s[1] += r, s[2] += g, s[3] += b;
            }
        }
        std::uint32_t* dst = reinterpret_cast<std::uint32_t*>(out + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t* s = &sums[std::size_t(x) * 4];
            // The average is rounded: with factor 2 (area 4), a sum of 5 gives (5+2)/4 = 1 and a
            // sum of 6 gives 2.
            auto avg = [&](std::uint32_t v) { return (v + area / 2) / area; };
            dst[x] = avg(s[0]) << 24 | avg(s[1]) << 16 | avg(s[2]) << 8 | avg(s[3]);
        }
    }
    // The pixels were written directly, so cairo must be told the surface changed.
    cairo_surface_mark_dirty(target);
}

}  // namespace

void drawBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint) {
    cairo_t* cr = context.cairo();
    cairo_surface_t* backdrop = context.target();
    bool readable = backdrop && cairo_surface_get_type(backdrop) == CAIRO_SURFACE_TYPE_IMAGE &&
                    cairo_image_surface_get_format(backdrop) == CAIRO_FORMAT_ARGB32;
    // The context's scale turns a radius in points into device pixels.
    double sigma = radius * context.scale();  // in device pixels
    if (readable && sigma > 0.2 && !rect.isEmpty()) {
        // Pending drawing on the target must land before its pixels are read.
        cairo_surface_flush(backdrop);
        int sourceWidth = cairo_image_surface_get_width(backdrop);
        int sourceHeight = cairo_image_surface_get_height(backdrop);
        double x0, y0, x1, y1;
        deviceBox(cr, rect, x0, y0, x1, y1);
        // Reduced so that the blur is about two pixels of the copy, at most eight times.
        int factor = std::clamp(int(sigma / 2), 1, 8);
        // The copy reaches past the rectangle by the blur's reach, so its edges blur with what
        // lies beside them.
        int margin = int(std::ceil(3 * sigma / factor)) * factor;
        // Example: sigma 6 gives factor 3 and margin 18, so a box from x0 = 10.4 to x1 = 50.2
        // gives left = -8 and width (51 + 18 + 8 + 2) / 3 = 26. The width is rounded up to whole
        // blocks.
        int left = int(std::floor(x0)) - margin, top = int(std::floor(y0)) - margin;
        int width = (int(std::ceil(x1)) + margin - left + factor - 1) / factor;
        int height = (int(std::ceil(y1)) + margin - top + factor - 1) / factor;
        // The padded box may reach past the target, and the clamping in downsample fills that part
        // with repeated edge pixels.
        if (width > 0 && height > 0 && sourceWidth > 0 && sourceHeight > 0) {
            cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            downsample(cairo_image_surface_get_data(backdrop), sourceWidth, sourceHeight,
                       cairo_image_surface_get_stride(backdrop), copy, left, top, factor);
            // The radius shrinks by the same factor, so it is measured in copy pixels.
            blurSurface(copy, sigma / factor);
            cairo_save(cr);
            // The clip is built under the caller's transform, before the matrix is reset below.
            cairo_new_path(cr);
            cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
            cairo_clip(cr);
            // This switches back to device space and then scales up, so copy pixel (i, j) starts
            // at device pixel (left + i*factor, top + j*factor).
            cairo_identity_matrix(cr);
            cairo_translate(cr, left, top);
            cairo_scale(cr, factor, factor);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(copy);
            // Bilinear filtering smooths the enlarged copy; with no reduction, the copy maps pixel
            // for pixel.
            cairo_pattern_set_filter(pattern, factor > 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            // Pad extends the edge pixels past the copy instead of fading to transparent.
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
            cairo_set_source(cr, pattern);
            // The copy replaces what it covers.
            cairo_paint_with_alpha(cr, context.alpha());
            cairo_pattern_destroy(pattern);
            cairo_restore(cr);
            cairo_surface_destroy(copy);
        }
    }
    // The tint is filled in every case, over the blur or on its own.
    context.fillRect(rect, tint);
}

}  // namespace ui
