#include "ui/drawing/GraphicsContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "ResampledImage.h"
#include "drawing/BackdropPainter.h"

namespace ui {

namespace {

// Where user-space x (on the row at y) meets the nearest vertical edge between device pixels, back in
// user space; x itself when the transformation turns or skews, so that no pixel column stands for it.
double snappedX(cairo_t* cr, double x, double y) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || m.xx == 0) return x;
    cairo_user_to_device(cr, &x, &y);
    x = std::round(x);
    cairo_device_to_user(cr, &x, &y);
    return x;
}

// The same for user-space y and horizontal edges.
double snappedY(cairo_t* cr, double x, double y) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || m.yy == 0) return y;
    cairo_user_to_device(cr, &x, &y);
    y = std::round(y);
    cairo_device_to_user(cr, &x, &y);
    return y;
}

}  // namespace

void GraphicsContext::setSourceColor(Color c) const {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a * alpha_);
}

void GraphicsContext::fill(const Path& path, Color color) const {
    if (color.a <= 0 || path.isEmpty()) return;
    cairo_new_path(cr_);
    path.addTo(cr_);
    setSourceColor(color);
    cairo_fill(cr_);
}

void GraphicsContext::fillRect(const Rect& rect, Color color) const {
    if (color.a <= 0) return;
    cairo_rectangle(cr_, rect.x(), rect.y(), rect.width(), rect.height());
    setSourceColor(color);
    cairo_fill(cr_);
}

void GraphicsContext::drawBackdropBlur(const Rect& rect, double radius, Color tint) {
    if (backdropPainter_)
        backdropPainter_->paintBackdropBlur(*this, rect, radius, tint);
    else
        fillRect(rect, tint);
}

void GraphicsContext::stroke(const Path& path, Color color, double width, LineCap cap, LineJoin join) const {
    if (color.a <= 0 || width <= 0 || path.isEmpty()) return;
    cairo_new_path(cr_);
    path.addTo(cr_);
    setSourceColor(color);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, cap == LineCap::butt    ? CAIRO_LINE_CAP_BUTT
                            : cap == LineCap::round ? CAIRO_LINE_CAP_ROUND
                                                    : CAIRO_LINE_CAP_SQUARE);
    cairo_set_line_join(cr_, join == LineJoin::miter   ? CAIRO_LINE_JOIN_MITER
                             : join == LineJoin::round ? CAIRO_LINE_JOIN_ROUND
                                                       : CAIRO_LINE_JOIN_BEVEL);
    cairo_stroke(cr_);
}

Rect GraphicsContext::imageRect(Size image, const Rect& b, ContentMode mode) {
    if (image.width <= 0 || image.height <= 0) return b;
    switch (mode) {
        case ContentMode::scaleToFill:
            return b;
        case ContentMode::scaleAspectFit:
        case ContentMode::scaleAspectFill: {
            double sx = b.width() / image.width, sy = b.height() / image.height;
            double s = mode == ContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
            Size size{image.width * s, image.height * s};
            return {b.midX() - size.width / 2, b.midY() - size.height / 2, size.width, size.height};
        }
        case ContentMode::center:
            return {b.midX() - image.width / 2, b.midY() - image.height / 2, image.width, image.height};
    }
    return b;
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect, std::optional<Color> tint) const {
    if (!image || rect.isEmpty()) return;
    std::optional<Color> color;
    if (image.isTemplate()) color = tint ? *tint : tint_;
    const double pw = image.pixelWidth(), ph = image.pixelHeight();
    if (!image.isResizable()) return drawImagePart(image, {0, 0, pw, ph}, rect, color);

    // Nine slices: corners keep their size, edges stretch along one axis, the centre along both.
    EdgeInsets caps = image.capInsets();
    // The slices' edges in the image's pixels. An image made at a fractional scale has its caps end
    // inside a pixel: each pixel goes whole to one slice (the one its larger part lies in), or a
    // slice narrower than a pixel would paint nothing and leave a gap.
    auto pixelEdge = [&](double points, double size) {
        return std::clamp(std::round(points * image.scale()), 0.0, size);
    };
    double sx[4] = {0, pixelEdge(caps.left, pw), pw - pixelEdge(caps.right, pw), pw};
    double sy[4] = {0, pixelEdge(caps.top, ph), ph - pixelEdge(caps.bottom, ph), ph};
    if (sx[2] < sx[1]) sx[1] = sx[2] = std::round((sx[1] + sx[2]) / 2);
    if (sy[2] < sy[1]) sy[1] = sy[2] = std::round((sy[1] + sy[2]) / 2);
    double left = std::min(caps.left, rect.width() / 2), right = std::min(caps.right, rect.width() / 2);
    double top = std::min(caps.top, rect.height() / 2), bottom = std::min(caps.bottom, rect.height() / 2);
    double dx[4] = {rect.minX(), rect.minX() + left, rect.maxX() - right, rect.maxX()};
    double dy[4] = {rect.minY(), rect.minY() + top, rect.maxY() - bottom, rect.maxY()};
    // The edges between slices fall on edges between device pixels, whatever the scale and the
    // transformation: two slices that shared a pixel would each cover only their part of it, and
    // the background would show through as a lighter seam. The outer edges stay where they are.
    for (int i : {1, 2}) {
        dx[i] = std::clamp(snappedX(cr_, dx[i], rect.minY()), rect.minX(), rect.maxX());
        dy[i] = std::clamp(snappedY(cr_, rect.minX(), dy[i]), rect.minY(), rect.maxY());
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect source{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            Rect dest{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (source.width() > 0 && source.height() > 0 && dest.width() > 0 && dest.height() > 0)
                drawImagePart(image, source, dest, color);
        }
}

void GraphicsContext::drawImagePart(const Image& image, const Rect& source, const Rect& dest,
                                    const std::optional<Color>& tint) const {
    bool whole = source.x() == 0 && source.y() == 0 && source.width() == image.pixelWidth() &&
                 source.height() == image.pixelHeight();
    // A whole picture drawn smaller than its pixels, upright: its pixels resampled once to the
    // size it takes on the device, then drawn about one to one.
    cairo_surface_t* resampled = nullptr;
    if (whole) {
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        if (m.xy == 0 && m.yx == 0 && m.xx > 0 && m.yy > 0) {
            long width = std::lround(dest.width() * m.xx), height = std::lround(dest.height() * m.yy);
            if (width > 0 && height > 0 && width <= image.pixelWidth() && height <= image.pixelHeight() &&
                (width < image.pixelWidth() || height < image.pixelHeight()))
                resampled = resampledImage(image.surface(), int(width), int(height));
        }
    }
    cairo_save(cr_);
    cairo_rectangle(cr_, dest.x(), dest.y(), dest.width(), dest.height());
    cairo_clip(cr_);
    if (resampled) {
        // Pixel for pixel from the device pixel nearest to the corner, so that it is copied, not
        // filtered again; it is less than half a pixel off the exact size.
        double x = dest.x(), y = dest.y();
        cairo_user_to_device(cr_, &x, &y);
        cairo_identity_matrix(cr_);
        cairo_translate(cr_, std::round(x), std::round(y));
    } else {
        cairo_translate(cr_, dest.x(), dest.y());
        // Source pixels to destination points.
        cairo_scale(cr_, dest.width() / source.width(), dest.height() / source.height());
    }
    // A slice samples only its own pixels, so stretched edges do not pick up their neighbours.
    cairo_surface_t* slice = resampled ? cairo_surface_reference(resampled)
                             : whole
                                 ? cairo_surface_reference(image.surface())
                                 : cairo_surface_create_for_rectangle(image.surface(), source.x(), source.y(),
                                                                      source.width(), source.height());
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(slice);
    cairo_surface_destroy(slice);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    if (tint) {
        setSourceColor(*tint);
        cairo_mask(cr_, pattern);
    } else {
        cairo_set_source(cr_, pattern);
        cairo_paint_with_alpha(cr_, alpha_);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
}

}  // namespace ui
