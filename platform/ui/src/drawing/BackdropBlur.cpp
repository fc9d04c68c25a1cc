#include "drawing/BackdropBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/drawing/GraphicsContext.h"

namespace ui {

namespace {

// The device-pixel box of `rect` under the current transform.
void deviceBox(cairo_t* cr, const Rect& rect, double& x0, double& y0, double& x1, double& y1) {
    double xs[4] = {rect.minX(), rect.maxX(), rect.minX(), rect.maxX()};
    double ys[4] = {rect.minY(), rect.minY(), rect.maxY(), rect.maxY()};
    x0 = y0 = 1e300;
    x1 = y1 = -1e300;
    for (int i = 0; i < 4; ++i) {
        double x = xs[i], y = ys[i];
        cairo_user_to_device(cr, &x, &y);
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
}

// Averages blocks of `factor` x `factor` source pixels (clamped to the source, so the edges
// repeat) into the blocks [x0, x1) x [y0, y1) of `target` (`width` blocks a row), whose block
// (0, 0) starts at source pixel (left, top). A block is sampled at the centres of up to 2 x 2
// parts of it: the blur that follows hides the difference.
void downsample(const std::uint8_t* source, int sourceWidth, int sourceHeight, int sourceStride,
                std::uint32_t* target, int width, int x0, int y0, int x1, int y1, int left, int top,
                int factor) {
    if (x1 <= x0 || y1 <= y0) return;
    int taps = std::min(factor, 2);
    auto offset = [&](int t) { return (2 * t + 1) * factor / (2 * taps); };
    int count = x1 - x0;
    std::vector<int> columns(std::size_t(count * taps));
    for (int x = 0; x < count; ++x)
        for (int t = 0; t < taps; ++t)
            columns[std::size_t(x * taps + t)] =
                std::clamp(left + (x0 + x) * factor + offset(t), 0, sourceWidth - 1);
    std::vector<std::uint32_t> sums(std::size_t(count) * 4);
    const int shift = taps == 2 ? 2 : 0;  // divides by the taps
    for (int y = y0; y < y1; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int t = 0; t < taps; ++t) {
            int sy = std::clamp(top + y * factor + offset(t), 0, sourceHeight - 1);
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(source + std::ptrdiff_t(sy) * sourceStride);
            const int* col = columns.data();
            std::uint32_t* sum = sums.data();
            for (int x = 0; x < count; ++x, sum += 4) {
                for (int dx = 0; dx < taps; ++dx) {
                    std::uint32_t p = row[*col++];
                    sum[0] += p >> 24, sum[1] += (p >> 16) & 0xFF, sum[2] += (p >> 8) & 0xFF,
                        sum[3] += p & 0xFF;
                }
            }
        }
        std::uint32_t* out = target + std::size_t(y) * std::size_t(width) + std::size_t(x0);
        const std::uint32_t* sum = sums.data();
        const std::uint32_t half = shift ? 2 : 0;
        for (int x = 0; x < count; ++x, sum += 4)
            out[x] = ((sum[0] + half) >> shift) << 24 | ((sum[1] + half) >> shift) << 16 |
                     ((sum[2] + half) >> shift) << 8 | ((sum[3] + half) >> shift);
    }
}

// Widths of three boxes whose repeated application approximates a Gaussian of `sigma` pixels.
void boxSizes(double sigma, int sizes[3]) {
    double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    int upper = lower + 2;
    double m = std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4));
    for (int i = 0; i < 3; ++i) sizes[i] = std::max(1, i < m ? lower : upper);
}

// One box pass along each row, every channel at once, the edge pixel repeating outside.
void boxPassAcross(const std::uint32_t* in, std::uint32_t* out, int width, int height, int radius) {
    const std::uint32_t window = std::uint32_t(2 * radius + 1);
    const std::uint32_t scale = (65536 + window / 2) / window;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = in + std::size_t(y) * std::size_t(width);
        std::uint32_t* dst = out + std::size_t(y) * std::size_t(width);
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int i = -radius; i <= radius; ++i) {
            std::uint32_t p = src[std::clamp(i, 0, width - 1)];
            s0 += p >> 24, s1 += (p >> 16) & 0xFF, s2 += (p >> 8) & 0xFF, s3 += p & 0xFF;
        }
        for (int i = 0; i < width; ++i) {
            dst[i] = ((s0 * scale) >> 16) << 24 | ((s1 * scale) >> 16) << 16 | ((s2 * scale) >> 16) << 8 |
                     ((s3 * scale) >> 16);
            int ai = i + radius + 1, di = i - radius;
            std::uint32_t add = src[ai < width ? ai : width - 1], drop = src[di > 0 ? di : 0];
            s0 += (add >> 24) - (drop >> 24);
            s1 += ((add >> 16) & 0xFF) - ((drop >> 16) & 0xFF);
            s2 += ((add >> 8) & 0xFF) - ((drop >> 8) & 0xFF);
            s3 += (add & 0xFF) - (drop & 0xFF);
        }
    }
}

// Rows of sums slide down the image, so every pass reads and writes whole rows in order.
void boxPassDown(const std::uint32_t* in, std::uint32_t* out, int width, int height, int radius) {
    const std::uint32_t window = std::uint32_t(2 * radius + 1);
    const std::uint32_t scale = (65536 + window / 2) / window;
    std::vector<std::uint32_t> sums(std::size_t(width) * 4, 0);
    auto row = [&](int y) { return in + std::size_t(std::clamp(y, 0, height - 1)) * std::size_t(width); };
    auto accumulate = [&](const std::uint32_t* r, int sign) {
        std::uint32_t* s = sums.data();
        for (int x = 0; x < width; ++x, s += 4) {
            std::uint32_t p = r[x];
            if (sign > 0)
                s[0] += p >> 24, s[1] += (p >> 16) & 0xFF, s[2] += (p >> 8) & 0xFF, s[3] += p & 0xFF;
            else
                s[0] -= p >> 24, s[1] -= (p >> 16) & 0xFF, s[2] -= (p >> 8) & 0xFF, s[3] -= p & 0xFF;
        }
    };
    for (int i = -radius; i <= radius; ++i) accumulate(row(i), 1);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* dst = out + std::size_t(y) * std::size_t(width);
        const std::uint32_t* s = sums.data();
        for (int x = 0; x < width; ++x, s += 4)
            dst[x] = ((s[0] * scale) >> 16) << 24 | ((s[1] * scale) >> 16) << 16 |
                     ((s[2] * scale) >> 16) << 8 | ((s[3] * scale) >> 16);
        accumulate(row(y + radius + 1), 1);
        accumulate(row(y - radius), -1);
    }
}

// About a Gaussian of `sigma` pixels: three box passes each way, the edges repeating.
void blur(std::vector<std::uint32_t>& pixels, int width, int height, double sigma) {
    int sizes[3];
    boxSizes(sigma, sizes);
    std::vector<std::uint32_t> scratch(pixels.size());
    for (int pass = 0; pass < 3; ++pass) {
        int radius = (sizes[pass] - 1) / 2;
        if (radius <= 0) continue;
        boxPassAcross(pixels.data(), scratch.data(), width, height, radius);
        boxPassDown(scratch.data(), pixels.data(), width, height, radius);
    }
}

// Lays `tint` (straight alpha) over every premultiplied pixel.
void applyTint(std::vector<std::uint32_t>& pixels, Color tint) {
    std::uint32_t a = std::uint32_t(std::lround(std::clamp(tint.a, 0.0, 1.0) * 256));
    if (a == 0) return;
    auto premultiplied = [&](double c) {
        return std::uint32_t(std::lround(std::clamp(c, 0.0, 1.0) * tint.a * 255 * 256));
    };
    std::uint32_t ta = std::uint32_t(std::lround(std::clamp(tint.a, 0.0, 1.0) * 255 * 256));
    std::uint32_t tr = premultiplied(tint.r), tg = premultiplied(tint.g), tb = premultiplied(tint.b);
    std::uint32_t keep = 256 - a;
    for (auto& p : pixels) {
        std::uint32_t ca = ((p >> 24) * keep + ta + 128) >> 8,
                      cr = (((p >> 16) & 0xFF) * keep + tr + 128) >> 8;
        std::uint32_t cg = (((p >> 8) & 0xFF) * keep + tg + 128) >> 8,
                      cb = ((p & 0xFF) * keep + tb + 128) >> 8;
        p = std::min(ca, 255u) << 24 | std::min(cr, 255u) << 16 | std::min(cg, 255u) << 8 |
            std::min(cb, 255u);
    }
}

// The backdrop must be an image the blur can read.
bool readable(cairo_surface_t* surface) {
    return surface && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
}

// Pixels of the reduced copy [x0, x1) x [y0, y1) that read from the device pixels `r` of a
// backdrop of `w` x `h` (a pixel on the backdrop's edge also stands for all beyond it).
struct Blocks {
    int x0, y0, x1, y1;
};
Blocks blocksReading(const Rect& r, const BackdropBlur::Geometry& g, int w, int h) {
    double minX = r.minX() <= 0 ? -1e9 : r.minX(), maxX = r.maxX() >= w ? 1e9 : r.maxX();
    double minY = r.minY() <= 0 ? -1e9 : r.minY(), maxY = r.maxY() >= h ? 1e9 : r.maxY();
    auto block = [&](double device, int origin, int limit, bool up) {
        double b = (device - origin) / g.factor;
        return std::clamp(int(up ? std::ceil(b) : std::floor(b)), 0, limit);
    };
    return {block(minX, g.left, g.width, false), block(minY, g.top, g.height, false),
            block(maxX, g.left, g.width, true), block(maxY, g.top, g.height, true)};
}

}  // namespace

// Geometry ------------------------------------------------------------------------------------

BackdropBlur::Geometry BackdropBlur::Geometry::of(double x0, double y0, double x1, double y1, double sigma,
                                                  int width, int height) {
    Geometry g;
    // Reduced so that the blur is about one and a half pixels of the copy, at most 16 times.
    g.factor = std::clamp(int(std::lround(sigma / 1.5)), 1, 16);
    // The copy reaches past the box by the blur's reach, so its edges blur with what lies beside
    // them (or with the repeated edge of the backdrop).
    int margin = int(std::ceil(3 * sigma / g.factor)) * g.factor;
    g.left = int(std::floor(x0)) - margin;
    g.top = int(std::floor(y0)) - margin;
    g.width = (int(std::ceil(x1)) + margin - g.left + g.factor - 1) / g.factor;
    g.height = (int(std::ceil(y1)) + margin - g.top + g.factor - 1) / g.factor;
    Rect backdrop{0, 0, double(width), double(height)};
    double px0 = std::floor(x0), py0 = std::floor(y0);
    g.painted = Rect{px0, py0, std::ceil(x1) - px0, std::ceil(y1) - py0}.intersection(backdrop);
    g.sampled = Rect{double(g.left), double(g.top), double(g.width * g.factor), double(g.height * g.factor)}
                    .intersection(backdrop);
    int sizes[3];
    boxSizes(sigma / g.factor, sizes);
    for (int size : sizes) g.support += (size - 1) / 2;
    return g;
}

PixelRegion BackdropBlur::Geometry::affectedBy(const PixelRegion& changed, int backdropWidth,
                                               int backdropHeight) const {
    PixelRegion affected;
    for (const Rect& r : changed.rects()) {
        if (!r.intersects(sampled)) continue;
        Blocks b = blocksReading(r, *this, backdropWidth, backdropHeight);
        if (b.x1 <= b.x0 || b.y1 <= b.y0) continue;
        // The blur spreads a pixel of the copy by its support; the stretch mixes each with the
        // next one on either side.
        int spread = support + 1;
        Rect area{double(left + (b.x0 - spread) * factor), double(top + (b.y0 - spread) * factor),
                  double((b.x1 - b.x0 + 2 * spread) * factor), double((b.y1 - b.y0 + 2 * spread) * factor)};
        // A pixel at the copy's edge also stands for all beyond it.
        if (b.x0 - spread <= 0) area = area.unionWith({-1e6, area.y(), 1, area.height()});
        if (b.x1 + spread >= width) area = area.unionWith({1e6, area.y(), 1, area.height()});
        if (b.y0 - spread <= 0) area = area.unionWith({area.x(), -1e6, area.width(), 1});
        if (b.y1 + spread >= height) area = area.unionWith({area.x(), 1e6, area.width(), 1});
        affected.add(area.intersection(painted));
    }
    return affected;
}

// Blur -----------------------------------------------------------------------------------------

BackdropBlur::BackdropBlur() = default;
BackdropBlur::~BackdropBlur() = default;

void BackdropBlur::setSource(cairo_surface_t* backdrop, PixelRegion changed) {
    source_ = backdrop;
    changed_ = std::move(changed);
    allChanged_ = false;
}

void BackdropBlur::setSourceAllChanged(cairo_surface_t* backdrop) {
    source_ = backdrop;
    changed_.clear();
    allChanged_ = true;
}

void BackdropBlur::readAll(cairo_surface_t* backdrop) {
    const auto& g = geometry_;
    copy_.resize(std::size_t(g.width) * std::size_t(g.height));
    downsample(cairo_image_surface_get_data(backdrop), cairo_image_surface_get_width(backdrop),
               cairo_image_surface_get_height(backdrop), cairo_image_surface_get_stride(backdrop),
               copy_.data(), g.width, 0, 0, g.width, g.height, g.left, g.top, g.factor);
}

void BackdropBlur::readChanged(cairo_surface_t* backdrop, const PixelRegion& changed) {
    const auto& g = geometry_;
    int w = cairo_image_surface_get_width(backdrop), h = cairo_image_surface_get_height(backdrop);
    for (const Rect& r : changed.rects()) {
        if (!r.intersects(g.sampled)) continue;
        Blocks b = blocksReading(r, g, w, h);
        downsample(cairo_image_surface_get_data(backdrop), w, h, cairo_image_surface_get_stride(backdrop),
                   copy_.data(), g.width, b.x0, b.y0, b.x1, b.y1, g.left, g.top, g.factor);
    }
}

void BackdropBlur::blurCopy(double sigma, Color tint) {
    const auto& g = geometry_;
    auto* previous = blurred_.data();
    blurred_ = copy_;
    blur(blurred_, g.width, g.height, sigma);
    // The tint commutes with the stretch, so it is laid on the small copy.
    applyTint(blurred_, tint);
    if (!blurredSurface_ || blurred_.data() != previous ||
        cairo_image_surface_get_width(blurredSurface_.get()) != g.width ||
        cairo_image_surface_get_height(blurredSurface_.get()) != g.height) {
        blurredSurface_ = {
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(blurred_.data()),
                                                CAIRO_FORMAT_ARGB32, g.width, g.height, g.width * 4),
            cairo_surface_destroy};
    }
    cairo_surface_mark_dirty(blurredSurface_.get());
}

void BackdropBlur::draw(GraphicsContext& context, const Rect& rect, double radius, Color tint) {
    cairo_t* cr = context.cairo();
    cairo_surface_t* backdrop = source_ ? source_ : context.target();
    bool all = allChanged_;
    // Unless the renderer says otherwise before the next frame, that one reads everything again.
    source_ = nullptr;
    allChanged_ = true;
    PixelRegion changed = std::move(changed_);
    changed_.clear();

    double sigma = radius * context.scale();  // in device pixels
    if (!readable(backdrop) || sigma <= 0.2 || rect.isEmpty()) {
        valid_ = false;
        return context.fillRect(rect, tint);
    }
    double x0, y0, x1, y1;
    deviceBox(cr, rect, x0, y0, x1, y1);
    cairo_surface_flush(backdrop);
    Geometry g = Geometry::of(x0, y0, x1, y1, sigma, cairo_image_surface_get_width(backdrop),
                              cairo_image_surface_get_height(backdrop));
    if (g.painted.isEmpty()) return;
    bool same = valid_ && g == geometry_ && sigma == sigma_;
    geometry_ = g;
    if (!same || all) {
        readAll(backdrop);
    } else if (!changed.isEmpty()) {
        readChanged(backdrop, changed);
    }
    if (!same || all || !changed.isEmpty() || !(tint == tint_)) blurCopy(sigma / g.factor, tint);
    valid_ = true;
    sigma_ = sigma;
    tint_ = tint;

    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    cairo_pattern_t* stretched = cairo_pattern_create_for_surface(blurredSurface_.get());
    cairo_matrix_t toCopy;
    cairo_matrix_init_scale(&toCopy, 1.0 / g.factor, 1.0 / g.factor);
    cairo_matrix_translate(&toCopy, -g.left, -g.top);
    cairo_pattern_set_matrix(stretched, &toCopy);
    cairo_pattern_set_filter(stretched, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(stretched, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, stretched);
    // The blurred copy stands for what it covers: at full opacity it replaces it outright.
    if (context.alpha() >= 1) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, context.alpha());
    }
    cairo_restore(cr);
    cairo_pattern_destroy(stretched);
}

void drawBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint) {
    if (BackdropBlur* kept = context.backdropBlur()) return kept->draw(context, rect, radius, tint);
    BackdropBlur once;
    once.draw(context, rect, radius, tint);
}

}  // namespace ui
