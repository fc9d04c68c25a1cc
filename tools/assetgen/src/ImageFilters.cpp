/*
 * Applies in-place pixel filters to Cairo image surfaces. Each filter reads the 32-bit pixels into
 * float channels scaled to 0..1 and transforms them. It then writes them back, clamping each
 * colour channel to its alpha and marking the surface dirty. Colour values are handled as stored
 * alongside alpha, so tinting toward grey multiplies the grey by alpha, and simulate divides alpha
 * out before its colour maths.
 */
#include "assetgen/ImageFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::filters {

namespace {

// Straight (not premultiplied) channels as floats, for filters that mix pixels.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 4>> data;  // r, g, b, a premultiplied, 0...1

    // Row-major storage: the pixel at (x, y) is at index y × width + x.
    std::array<float, 4>& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
};

Pixels read(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels p;
    p.width = cairo_image_surface_get_width(surface);
    p.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    p.data.resize(static_cast<std::size_t>(p.width) * p.height);
    for (int y = 0; y < p.height; ++y) {
        // Each pixel is read as one native 32-bit word with alpha in the top byte and red, green
        // and blue below it.
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * stride);
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t v = row[x];
            p.at(x, y) = {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f,
                          (v >> 24) / 255.0f};
        }
    }
    return p;
}

void write(Pixels& p, cairo_surface_t* surface) {
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* bytes = cairo_image_surface_get_data(surface);
    auto byte = [](float f) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bytes + y * stride);
        for (int x = 0; x < p.width; ++x) {
            auto c = p.at(x, y);
            const float a = std::clamp(c[3], 0.0f, 1.0f);
            // Clamping each colour channel to alpha keeps every written pixel a valid
            // premultiplied value even after a filter overshoots.
            row[x] = byte(a) << 24 | byte(std::min(c[0], a)) << 16 | byte(std::min(c[1], a)) << 8 |
                     byte(std::min(c[2], a));
        }
    }
    // Cairo must be told about direct writes to the data before it draws from this surface again.
    cairo_surface_mark_dirty(surface);
}

// One box pass along rows (horizontal) or columns, clamping at the edges.
void boxPass(Pixels& p, int radius, bool horizontal) {
    const int n = horizontal ? p.width : p.height;
    const int lines = horizontal ? p.height : p.width;
    // Results go to a separate buffer because the sliding sum still reads original pixels that an
    // in-place write would already have changed.
    std::vector<std::array<float, 4>> line(static_cast<std::size_t>(n));
    for (int l = 0; l < lines; ++l) {
        auto px = [&](int i) -> std::array<float, 4>& {
            i = std::clamp(i, 0, n - 1);
            return horizontal ? p.at(i, l) : p.at(l, i);
        };
        std::array<float, 4> sum{};
        // The window is primed for pixel 0 and then slid one step at a time, adding the entering
        // pixel and dropping the leaving one. This makes each line linear in its length whatever
        // the radius. With radius 2 the window holds 5 pixels, each weighted 0.2.
        for (int i = -radius; i <= radius; ++i)
            for (int c = 0; c < 4; ++c) sum[c] += px(i)[c];
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 4; ++c) line[static_cast<std::size_t>(i)][c] = sum[c] * scale;
            for (int c = 0; c < 4; ++c) sum[c] += px(i + radius + 1)[c] - px(i - radius)[c];
        }
        for (int i = 0; i < n; ++i) px(i) = line[static_cast<std::size_t>(i)];
    }
}

}  // namespace

void blur(cairo_surface_t* surface, double radius) {
    Pixels p = read(surface);
    // Three box passes of this size give a Gaussian of standard deviation about `radius` / 2.
    const int box = std::max(1, static_cast<int>(std::lround(radius * 0.58)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(p, box, true);
        boxPass(p, box, false);
    }
    write(p, surface);
}

void directionalBlur(cairo_surface_t* surface, double angle, double length) {
    Pixels source = read(surface);
    // Samples come from the untouched copy, so pixels already blurred in this pass never feed into
    // their neighbours.
    Pixels out = source;
    const int samples = std::max(2, static_cast<int>(length));
    const double dx = std::cos(angle), dy = std::sin(angle);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            std::array<float, 4> sum{};
            for (int s = 0; s < samples; ++s) {
                // Samples spread evenly over `length`, centred on the pixel. With length 5 there
                // are 5 samples at offsets -2.5, -1.25, 0, 1.25 and 2.5 along the angle. Lengths
                // below 2 still take two samples, at each end.
                const double t = (s / static_cast<double>(samples - 1) - 0.5) * length;
                const int sx = std::clamp(static_cast<int>(std::lround(x + t * dx)), 0, source.width - 1);
                const int sy = std::clamp(static_cast<int>(std::lround(y + t * dy)), 0, source.height - 1);
                for (int c = 0; c < 4; ++c) sum[c] += source.at(sx, sy)[c];
            }
            for (int c = 0; c < 4; ++c) out.at(x, y)[c] = sum[c] / static_cast<float>(samples);
        }
    }
    write(out, surface);
}

void reduceContrast(cairo_surface_t* surface, double amount) {
    Pixels p = read(surface);
    const auto k = static_cast<float>(amount);
    for (auto& c : p.data)
        for (int i = 0; i < 3; ++i) c[i] = c[i] * (1 - k) + 0.62f * c[3] * k;
    write(p, surface);
}

void darkenCenter(cairo_surface_t* surface, double radius, double strength) {
    Pixels p = read(surface);
    const double cx = p.width / 2.0, cy = p.height / 2.0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            // Fully dark inside, fading out smoothly over the rim.
            const double shade = strength * (d < 0.6 ? 1.0 : std::exp(-std::pow((d - 0.6) / 0.45, 2)));
            auto& c = p.at(x, y);
            for (int i = 0; i < 3; ++i) c[i] = static_cast<float>(c[i] * (1 - shade) + 0.08 * c[3] * shade);
        }
    }
    write(p, surface);
}

void simulate(cairo_surface_t* surface, const CvdSimulation& simulation) {
    Pixels p = read(surface);
    for (auto& c : p.data) {
        // Fully transparent pixels are skipped, which also avoids dividing by zero alpha below.
        if (c[3] <= 0) continue;
        // Alpha is divided out, and the simulation runs on linear light. The result is converted
        // back to sRGB and multiplied by the same alpha.
        const LinearRgb straight = toLinear(Srgb{c[0] / c[3], c[1] / c[3], c[2] / c[3]});
        const Srgb seen = toSrgb(simulation(straight));
        c = {static_cast<float>(seen.r) * c[3], static_cast<float>(seen.g) * c[3],
             static_cast<float>(seen.b) * c[3], c[3]};
    }
    write(p, surface);
}

}  // namespace assetgen::filters
