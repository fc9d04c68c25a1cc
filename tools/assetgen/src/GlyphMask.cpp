/*
 * Rasterises text into an 8-bit alpha mask that fits a circle, then answers how much of a point or
 * dot the ink covers. render measures the ink at a fixed size and scales and centres the outline
 * into a square of side 2 × radius × fill. It thickens the outline slightly and copies the surface
 * rows into alpha_. The point overload of coverage reads one mask byte as 0..1. The dot overload
 * averages 17 such samples.
 */
#include "assetgen/GlyphMask.h"

#include "FontFaces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace assetgen {

GlyphMask GlyphMask::render(const std::string& text, const std::filesystem::path& fontFile, int width,
                            int height, Circle area, double fill) {
    GlyphMask mask;
    mask.width_ = width;
    mask.height_ = height;
    // The mask starts fully clear, so empty text yields a blank mask without the font ever being
    // opened.
    mask.alpha_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (text.empty()) return mask;

    cairo_font_face_t* face = fontFace(fontFile);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);

    // Measure the ink at a reference size, then scale the path to the wanted box.
    constexpr double reference = 100;
    cairo_set_font_size(cr, reference);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    // Example: radius 100 and fill 0.8 give side 160. Ink 50 wide and 70 high at size 100 gives
    // scale 160 / 70 ≈ 2.29, so the longer ink side spans the square.
    const double side = 2 * area.radius * fill;
    const double scale = side / std::max(ink.width, ink.height);
    // A slight stroke around the outline fattens thin joints so several dots always fit across.
    const double thickening = area.radius * 0.012;
    // The ink centre lies at bearing + half extent from the text origin. Translating by minus
    // that, scaled, puts the ink centre on the circle centre.
    cairo_translate(cr, area.x - (ink.x_bearing + ink.width / 2) * scale,
                    area.y - (ink.y_bearing + ink.height / 2) * scale);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill_preserve(cr);
    // The width is given after cairo_scale, so it is divided by scale. This makes the stroke add
    // `thickening` device pixels on each side of the outline.
    cairo_set_line_width(cr, 2 * thickening / scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_surface_flush(surface);

    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Rows in the surface are `stride` bytes apart, and stride can exceed width, so only the first
    // width bytes of each row are copied.
    for (int y = 0; y < height; ++y)
        std::copy_n(data + y * stride, width, mask.alpha_.begin() + static_cast<std::ptrdiff_t>(y) * width);

    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return mask;
}

double GlyphMask::coverage(double x, double y) const {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    // Points outside the mask count as uncovered rather than being clamped to the edge.
    if (ix < 0 || iy < 0 || ix >= width_ || iy >= height_) return 0;
    return alpha_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(ix)] /
           255.0;
}

double GlyphMask::coverage(const Circle& dot) const {
    double sum = coverage(dot.x, dot.y);
    int samples = 1;
    // The centre sample plus two rings of eight gives 17 samples. Each ring value is both the
    // fraction of the radius and an angle offset in radians, so the two rings are turned against
    // each other.
    for (const double ring : {0.45, 0.85}) {
        for (int k = 0; k < 8; ++k) {
            const double angle = k * std::numbers::pi / 4 + ring;
            sum += coverage(dot.x + ring * dot.radius * std::cos(angle),
                            dot.y + ring * dot.radius * std::sin(angle));
            ++samples;
        }
    }
    return sum / samples;
}

}  // namespace assetgen
