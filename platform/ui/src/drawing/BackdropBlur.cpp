#include "drawing/BackdropBlur.h"

#include <cairo.h>

#include <algorithm>
#include <array>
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
// repeat) into `target`, whose pixel (0, 0) starts at source pixel (left, top). A block is
// sampled at the centres of up to 2 x 2 parts of it: the blur that follows hides the difference.
void downsample(const std::uint8_t* source, int sourceWidth, int sourceHeight, int sourceStride,
                std::uint32_t* target, int width, int height, int left, int top, int factor) {
    int taps = std::min(factor, 2);
    auto offset = [&](int t) { return (2 * t + 1) * factor / (2 * taps); };
    std::vector<int> columns(std::size_t(width * taps));
    for (int x = 0; x < width; ++x)
        for (int t = 0; t < taps; ++t)
            columns[std::size_t(x * taps + t)] =
                std::clamp(left + x * factor + offset(t), 0, sourceWidth - 1);
    std::vector<std::uint32_t> sums(std::size_t(width) * 4);
    const int shift = taps == 2 ? 2 : 0;  // divides by the taps
    for (int y = 0; y < height; ++y) {
        std::fill(sums.begin(), sums.end(), 0);
        for (int t = 0; t < taps; ++t) {
            int sy = std::clamp(top + y * factor + offset(t), 0, sourceHeight - 1);
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(source + std::ptrdiff_t(sy) * sourceStride);
            const int* col = columns.data();
            std::uint32_t* sum = sums.data();
            for (int x = 0; x < width; ++x, sum += 4) {
                for (int dx = 0; dx < taps; ++dx) {
                    std::uint32_t p = row[*col++];
                    sum[0] += p >> 24, sum[1] += (p >> 16) & 0xFF, sum[2] += (p >> 8) & 0xFF,
                        sum[3] += p & 0xFF;
                }
            }
        }
        std::uint32_t* out = target + std::size_t(y) * std::size_t(width);
        const std::uint32_t* sum = sums.data();
        const std::uint32_t half = shift ? 2 : 0;
        for (int x = 0; x < width; ++x, sum += 4)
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

// Where a device pixel falls between the pixels of the small copy: the left (or upper) one and
// the weight of the next, in 256ths.
struct Tap {
    int index;
    std::uint32_t weight;
};

std::vector<Tap> taps(int start, int count, int origin, int factor, int limit) {
    std::vector<Tap> result(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        double u = (start + i + 0.5 - origin) / factor - 0.5;
        double base = std::floor(u);
        int index = std::clamp(int(base), 0, limit - 1);
        std::uint32_t weight = u < 0 ? 0 : std::uint32_t(std::lround((u - base) * 256));
        if (index >= limit - 1) weight = 0;
        result[std::size_t(i)] = {index, std::min(weight, 256u)};
    }
    return result;
}

// Stretches the small copy (width x height, pixel (0, 0) at device (left, top), `factor` device
// pixels each) bilinearly over the device pixels [x0, x0 + outWidth) x [y0, y0 + outHeight).
void upscale(const std::vector<std::uint32_t>& small, int width, int height, int left, int top, int factor,
             std::uint32_t* out, int x0, int y0, int outWidth, int outHeight) {
    auto across = taps(x0, outWidth, left, factor, width);
    auto down = taps(y0, outHeight, top, factor, height);
    // Rows of the copy stretched across, two at a time, as bytes.
    std::vector<std::uint8_t> upper(std::size_t(outWidth) * 4), lower(std::size_t(outWidth) * 4);
    // A pixel's four channels in 16-bit lanes, so one multiply weighs them all.
    auto lanes = [](std::uint32_t p) {
        std::uint64_t v = p;
        return (v & 0xFF) | (v & 0xFF00) << 8 | (v & 0xFF0000) << 16 | (v & 0xFF000000) << 24;
    };
    auto stretch = [&](int row, std::vector<std::uint8_t>& into) {
        const std::uint32_t* src = small.data() + std::size_t(row) * std::size_t(width);
        auto* dst = reinterpret_cast<std::uint32_t*>(into.data());
        for (const Tap& t : across) {
            std::uint64_t a = lanes(src[t.index]), b = lanes(src[std::min(t.index + 1, width - 1)]);
            std::uint64_t mixed = (a * (256 - t.weight) + b * t.weight + 0x0080008000800080ull) >> 8;
            *dst++ = std::uint32_t((mixed & 0xFF) | (mixed >> 8 & 0xFF00) | (mixed >> 16 & 0xFF0000) |
                                   (mixed >> 24 & 0xFF000000));
        }
    };
    int upperRow = -1, lowerRow = -1;
    for (int y = 0; y < outHeight; ++y) {
        const Tap& t = down[std::size_t(y)];
        int next = std::min(t.index + 1, height - 1);
        if (upperRow != t.index) {
            if (lowerRow == t.index) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                stretch(t.index, upper);
                upperRow = t.index;
            }
        }
        if (lowerRow != next) {
            stretch(next, lower);
            lowerRow = next;
        }
        const std::uint8_t* a = upper.data();
        const std::uint8_t* b = lower.data();
        auto* dst = reinterpret_cast<std::uint8_t*>(out + std::size_t(y) * std::size_t(outWidth));
        std::uint32_t wb = t.weight, wa = 256 - wb;
        for (int i = 0; i < outWidth * 4; ++i) dst[i] = std::uint8_t((a[i] * wa + b[i] * wb + 128) >> 8);
    }
}

}  // namespace

void drawBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint,
                      Layer::RenderCache::Backdrop& cache) {
    cairo_t* cr = context.cairo();
    cairo_surface_t* backdrop = context.target();
    bool readable = backdrop && cairo_surface_get_type(backdrop) == CAIRO_SURFACE_TYPE_IMAGE &&
                    cairo_image_surface_get_format(backdrop) == CAIRO_FORMAT_ARGB32;
    double sigma = radius * context.scale();  // in device pixels
    if (!readable || sigma <= 0.2 || rect.isEmpty()) return context.fillRect(rect, tint);
    cairo_surface_flush(backdrop);
    int sourceWidth = cairo_image_surface_get_width(backdrop);
    int sourceHeight = cairo_image_surface_get_height(backdrop);
    double x0, y0, x1, y1;
    deviceBox(cr, rect, x0, y0, x1, y1);
    // The device pixels to paint: the rectangle's, within the surface.
    int outLeft = std::max(0, int(std::floor(x0))), outTop = std::max(0, int(std::floor(y0)));
    int outRight = std::min(sourceWidth, int(std::ceil(x1))),
        outBottom = std::min(sourceHeight, int(std::ceil(y1)));
    if (outRight <= outLeft || outBottom <= outTop) return;
    // Reduced so that the blur is about one and a half pixels of the copy, at most 16 times.
    int factor = std::clamp(int(std::lround(sigma / 1.5)), 1, 16);
    // The copy reaches past the rectangle by the blur's reach, so its edges blur with what lies
    // beside them (or with the repeated edge of the surface).
    int margin = int(std::ceil(3 * sigma / factor)) * factor;
    int left = int(std::floor(x0)) - margin, top = int(std::floor(y0)) - margin;
    int width = (int(std::ceil(x1)) + margin - left + factor - 1) / factor;
    int height = (int(std::ceil(y1)) + margin - top + factor - 1) / factor;
    // An equal reduced copy under equal numbers repaints from the layer's cache.
    int outWidth = outRight - outLeft, outHeight = outBottom - outTop;
    const std::array<int, 9> key{width, height, left, top, factor, outLeft, outTop, outWidth, outHeight};
    auto& copy = cache.copy;
    copy.resize(std::size_t(width) * std::size_t(height));
    downsample(cairo_image_surface_get_data(backdrop), sourceWidth, sourceHeight,
               cairo_image_surface_get_stride(backdrop), copy.data(), width, height, left, top, factor);
    bool same = cache.key == key && cache.sigma == sigma && cache.tint == tint && cache.small == copy;
    if (!same) {
        cache.small = copy;
        cache.key = key;
        cache.sigma = sigma;
        cache.tint = tint;
        std::vector<std::uint32_t> blurred = copy;
        blur(blurred, width, height, sigma / factor);
        // The tint commutes with the stretch, so it is laid on the small copy.
        applyTint(blurred, tint);
        cache.frame.resize(std::size_t(outWidth) * std::size_t(outHeight));
        upscale(blurred, width, height, left, top, factor, cache.frame.data(), outLeft, outTop, outWidth,
                outHeight);
    }
    auto& frame = cache.frame;

    cairo_surface_t* image =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(frame.data()),
                                            CAIRO_FORMAT_ARGB32, outWidth, outHeight, outWidth * 4);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, image, outLeft, outTop);
    // The blurred copy stands for what it covers: at full opacity it replaces it outright.
    if (context.alpha() >= 1) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, context.alpha());
    }
    cairo_restore(cr);
    cairo_surface_finish(image);
    cairo_surface_destroy(image);
}

}  // namespace ui
