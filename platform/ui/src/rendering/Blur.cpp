#include "rendering/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "rendering/RoundedMean.h"

namespace ui {

namespace {

// Widths of three boxes whose repeated application approximates a Gaussian of `sigma`.
void boxSizes(double sigma, int sizes[3]) {
    double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    int upper = lower + 2;
    double m =
        std::round((12 * sigma * sigma - 3 * lower * lower - 4 * 3 * lower - 3 * 3) / (-4 * lower - 4));
    for (int i = 0; i < 3; ++i) sizes[i] = std::max(1, i < m ? lower : upper);
}

// One box pass over `count` values spaced `step` apart, `channels` interleaved bytes each.
void boxLine(std::uint8_t* data, int count, int step, int radius, std::uint8_t* scratch) {
    if (radius <= 0 || count <= 0) return;
    for (int i = 0; i < count; ++i) scratch[i] = data[i * step];
    RoundedMean mean(2 * radius + 1);
    // Outside the image counts as zero, so shapes fade out at the edges of their mask.
    int sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += scratch[i];
    for (int i = 0; i < count; ++i) {
        data[i * step] = std::uint8_t(mean(std::uint32_t(sum)));
        int add = i + radius + 1, remove = i - radius;
        if (add < count) sum += scratch[add];
        if (remove >= 0) sum -= scratch[remove];
    }
}

// One box pass down every column at once, row after row, so that memory is read in order.
// `copy` holds the rows as they were before the pass; the arithmetic is boxLine's.
void boxColumns(std::uint8_t* data, int rowBytes, int height, int stride, int radius,
                std::vector<std::uint8_t>& copy, std::vector<int>& sums) {
    if (radius <= 0 || height <= 0) return;
    copy.resize(std::size_t(rowBytes) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(data + std::size_t(y) * stride, rowBytes, copy.data() + std::size_t(y) * rowBytes);
    sums.assign(std::size_t(rowBytes), 0);
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const std::uint8_t* row = copy.data() + std::size_t(y) * rowBytes;
        for (int j = 0; j < rowBytes; ++j) sums[j] += row[j];
    }
    RoundedMean mean(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* out = data + std::size_t(y) * stride;
        for (int j = 0; j < rowBytes; ++j) out[j] = std::uint8_t(mean(std::uint32_t(sums[j])));
        int add = y + radius + 1, remove = y - radius;
        if (add < height) {
            const std::uint8_t* row = copy.data() + std::size_t(add) * rowBytes;
            for (int j = 0; j < rowBytes; ++j) sums[j] += row[j];
        }
        if (remove >= 0) {
            const std::uint8_t* row = copy.data() + std::size_t(remove) * rowBytes;
            for (int j = 0; j < rowBytes; ++j) sums[j] -= row[j];
        }
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, double sigma) {
    if (sigma <= 0.2) return;
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    int sizes[3];
    boxSizes(sigma, sizes);
    std::vector<std::uint8_t> scratch(std::max(width, height));
    std::vector<std::uint8_t> copy;
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        int radius = (sizes[pass] - 1) / 2;
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < channels; ++c)
                boxLine(data + y * stride + c, width, channels, radius, scratch.data());
        boxColumns(data, width * channels, height, stride, radius, copy, sums);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace ui
