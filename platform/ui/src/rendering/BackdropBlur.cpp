#include "rendering/BackdropBlur.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "rendering/PixelMix.h"
#include "rendering/RoundedMean.h"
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
    const RoundedMean mean(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* src = in + std::size_t(y) * std::size_t(width);
        std::uint32_t* dst = out + std::size_t(y) * std::size_t(width);
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int i = -radius; i <= radius; ++i) {
            std::uint32_t p = src[std::clamp(i, 0, width - 1)];
            s0 += p >> 24, s1 += (p >> 16) & 0xFF, s2 += (p >> 8) & 0xFF, s3 += p & 0xFF;
        }
        for (int i = 0; i < width; ++i) {
            dst[i] = mean(s0) << 24 | mean(s1) << 16 | mean(s2) << 8 | mean(s3);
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
    const RoundedMean mean(2 * radius + 1);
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
            dst[x] = mean(s[0]) << 24 | mean(s[1]) << 16 | mean(s[2]) << 8 | mean(s[3]);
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
// pixels each) bilinearly over the device pixels [x0, x0 + outWidth) x [y0, y0 + outHeight): for
// each device row y, `row(y, upper, lower, weight)` gets the two rows of the copy around it,
// stretched across as bytes, and the weight of the lower one in 256ths, to mix where it wants.
template <class Row>
void stretchRows(const std::vector<std::uint32_t>& small, int width, int height, int left, int top,
                 int factor, int x0, int y0, int outWidth, int outHeight, Row&& row) {
    auto across = taps(x0, outWidth, left, factor, width);
    auto down = taps(y0, outHeight, top, factor, height);
    // Rows of the copy stretched across, two at a time, as bytes.
    std::vector<std::uint8_t> upper(std::size_t(outWidth) * 4), lower(std::size_t(outWidth) * 4);
    // A pixel's four channels in 16-bit lanes, so one multiply weighs them all.
    auto lanes = [](std::uint32_t p) {
        std::uint64_t v = p;
        return (v & 0xFF) | (v & 0xFF00) << 8 | (v & 0xFF0000) << 16 | (v & 0xFF000000) << 24;
    };
    auto stretch = [&](int index, std::vector<std::uint8_t>& into) {
        const std::uint32_t* src = small.data() + std::size_t(index) * std::size_t(width);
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
        row(y0 + y, upper.data(), lower.data(), t.weight);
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

void BackdropBlur::readAgain(cairo_surface_t* backdrop) {
    if (source_) return;
    setSource(backdrop, {});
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
    blurred_ = copy_;
    blur(blurred_, g.width, g.height, sigma);
    // The tint commutes with the stretch, so it is laid on the small copy.
    applyTint(blurred_, tint);
}

void BackdropBlur::blurChanged(const PixelRegion& changed, int backdropWidth, int backdropHeight) {
    const auto& g = geometry_;
    int s = g.support;
    std::vector<std::uint32_t> part;
    for (const Rect& r : changed.rects()) {
        if (!r.intersects(g.sampled)) continue;
        Blocks b = blocksReading(r, g, backdropWidth, backdropHeight);
        // The pixels of the copy the change spreads to, and those they are blurred from: with the
        // edges of the part at least the blur's reach away, the part blurs as the whole would.
        int x0 = std::max(0, b.x0 - s), y0 = std::max(0, b.y0 - s);
        int x1 = std::min(g.width, b.x1 + s), y1 = std::min(g.height, b.y1 + s);
        int px0 = std::max(0, x0 - s), py0 = std::max(0, y0 - s);
        int px1 = std::min(g.width, x1 + s), py1 = std::min(g.height, y1 + s);
        if (x1 <= x0 || y1 <= y0) continue;
        int pw = px1 - px0, ph = py1 - py0;
        part.resize(std::size_t(pw) * std::size_t(ph));
        for (int y = 0; y < ph; ++y)
            std::copy_n(copy_.begin() + std::ptrdiff_t(py0 + y) * g.width + px0, pw,
                        part.begin() + std::ptrdiff_t(y) * pw);
        blur(part, pw, ph, sigma_ / g.factor);
        applyTint(part, tint_);
        for (int y = y0; y < y1; ++y)
            std::copy_n(part.begin() + std::ptrdiff_t(y - py0) * pw + (x0 - px0), x1 - x0,
                        blurred_.begin() + std::ptrdiff_t(y) * g.width + x0);
    }
}

void BackdropBlur::stretch(const PixelRegion& region) {
    const auto& g = geometry_;
    int w = int(g.painted.width()), h = int(g.painted.height());
    if (!frame_ || cairo_image_surface_get_width(frame_.get()) != w ||
        cairo_image_surface_get_height(frame_.get()) != h)
        frame_ = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy};
    cairo_surface_flush(frame_.get());
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(frame_.get()));
    int stride = cairo_image_surface_get_stride(frame_.get()) / 4;
    PixelRegion inside = region.intersection(g.painted);
    int px = int(g.painted.x()), py = int(g.painted.y());
    for (const Rect& r : inside.rects()) {
        int x0 = int(r.x()), w = int(r.width());
        stretchRows(blurred_, g.width, g.height, g.left, g.top, g.factor, x0, int(r.y()), w, int(r.height()),
                    [&](int y, const std::uint8_t* upper, const std::uint8_t* lower, std::uint32_t weight) {
                        auto* row = reinterpret_cast<std::uint8_t*>(pixels + std::ptrdiff_t(y - py) * stride +
                                                                    (x0 - px));
                        mixBytes(upper, lower, row, w * 4, weight);
                    });
    }
    cairo_surface_mark_dirty(frame_.get());
}

void BackdropBlur::update(cairo_surface_t* backdrop, const Geometry& g, double sigma, Color tint, bool all,
                          const PixelRegion& changed) {
    bool same = valid_ && g == geometry_ && sigma == sigma_;
    geometry_ = g;
    PixelRegion whole;
    whole.add(g.painted);
    if (!same || all) {
        readAll(backdrop);
        blurCopy(sigma / g.factor, tint);
        stretch(whole);
    } else if (!changed.isEmpty() && tint == tint_) {
        int w = cairo_image_surface_get_width(backdrop), h = cairo_image_surface_get_height(backdrop);
        readChanged(backdrop, changed);
        blurChanged(changed, w, h);
        stretch(g.affectedBy(changed, w, h));
    } else if (!changed.isEmpty() || !(tint == tint_)) {
        readChanged(backdrop, changed);
        blurCopy(sigma / g.factor, tint);
        stretch(whole);
    }
    valid_ = true;
    sigma_ = sigma;
    tint_ = tint;
}

bool BackdropBlur::paintCopy(GraphicsContext& context, const Rect& rect,
                             const std::optional<Rect>& hidden) const {
    cairo_t* cr = context.cairo();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cr);
    cairo_identity_matrix(cr);
    if (hidden) {
        double cx0, cy0, cx1, cy1;
        cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
        cairo_rectangle(cr, cx0, cy0, cx1 - cx0, cy1 - cy0);
        cairo_rectangle(cr, hidden->x(), hidden->y(), hidden->width(), hidden->height());
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, frame_.get(), geometry_.painted.x(), geometry_.painted.y());
    // The blurred copy stands for what it covers: at full opacity it replaces it outright.
    bool replaces = context.alpha() >= 1;
    if (replaces) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, context.alpha());
    }
    cairo_restore(cr);
    return replaces;
}

bool BackdropBlur::draw(GraphicsContext& context, const Rect& rect, double radius, Color tint,
                        const std::optional<Rect>& hidden) {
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
        context.fillRect(rect, tint);
        return false;
    }
    double x0, y0, x1, y1;
    deviceBox(cr, rect, x0, y0, x1, y1);
    cairo_surface_flush(backdrop);
    Geometry g = Geometry::of(x0, y0, x1, y1, sigma, cairo_image_surface_get_width(backdrop),
                              cairo_image_surface_get_height(backdrop));
    if (g.painted.isEmpty()) return false;
    update(backdrop, g, sigma, tint, all, changed);
    bool replaces = paintCopy(context, rect, hidden);
    // Whether the rectangle's whole box of device pixels now holds the copy.
    return replaces && rect == rect.standardized() && g.painted.width() > 0 &&
           std::abs(x0 - std::round(x0)) < 1e-9 && std::abs(y0 - std::round(y0)) < 1e-9 &&
           std::abs(x1 - std::round(x1)) < 1e-9 && std::abs(y1 - std::round(y1)) < 1e-9;
}

void BackdropBlur::show(cairo_surface_t* target, cairo_surface_t* under, const Rect& area,
                        std::uint32_t weight) const {
    Rect r = area.intersection(painted());
    if (r.isEmpty() || !frame_) return;
    cairo_surface_flush(target);
    auto* out = cairo_image_surface_get_data(target);
    int outStride = cairo_image_surface_get_stride(target);
    const auto* in = cairo_image_surface_get_data(frame_.get());
    int inStride = cairo_image_surface_get_stride(frame_.get());
    const std::uint8_t* below = nullptr;
    int belowStride = 0;
    if (weight < 256) {
        cairo_surface_flush(under);
        below = cairo_image_surface_get_data(under);
        belowStride = cairo_image_surface_get_stride(under);
    }
    int x = int(r.x()), w = int(r.width()) * 4;
    int fx = x - int(geometry_.painted.x()), fy = -int(geometry_.painted.y());
    for (int y = int(r.y()); y < int(r.maxY()); ++y) {
        auto* row = out + std::ptrdiff_t(y) * outStride + x * 4;
        const auto* copyRow = in + std::ptrdiff_t(y + fy) * inStride + fx * 4;
        if (below)
            mixBytes(below + std::ptrdiff_t(y) * belowStride + x * 4, copyRow, row, w, weight);
        else
            std::copy_n(copyRow, w, row);
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace ui
