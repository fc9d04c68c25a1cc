/*
 * Paints a drawn landscape and registers painters for its normal view and for views through
 * several impairments. A filtered painter draws the same scene, flushes the Cairo surface so that
 * the pixel filters read finished drawing, then changes the pixels in place. The scene's Random
 * always starts from the same seed, and each normal and impaired pair uses the same scene flags,
 * so both pictures of a pair place their trees and flowers alike. The flags add a barn and more
 * red flowers, or a letter board.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "Drawing.h"
#include "FontFaces.h"
#include "Painters.h"
#include "assetgen/CvdSimulation.h"
#include "assetgen/ImageFilters.h"
#include "assetgen/Random.h"

// The comparison pairs of the test descriptions: a drawn landscape as normal sight sees it, and
// the same picture through each impairment.
namespace assetgen {

namespace {

using namespace drawing;
constexpr double kPi = std::numbers::pi;

struct Scene {
    bool poppies = false;    // a field of red flowers and a red barn: what red-green blindness loses
    bool signboard = false;  // a board of letters: what blur loses
};

// This fills the area below a wavy ridge down to the canvas bottom. The ridge is sampled at 65
// points and built from two sines weighted 0.6 and 0.4, so it stays within base ± amplitude. The
// phase shifts it so that each hill differs.
void hill(cairo_t* cr, double w, double h, double base, double amplitude, double phase, const char* color) {
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= 64; ++i) {
        const double x = w * i / 64;
        const double y = base - amplitude * (0.6 * std::sin(x / w * 2 * kPi + phase) +
                                             0.4 * std::sin(x / w * 5 * kPi + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setSource(cr, color);
    cairo_fill(cr);
}

// The trunk is 0.16 × size wide and reaches half of size above the ground, with two crown circles
// above it.
void tree(cairo_t* cr, double x, double ground, double size) {
    setSource(cr, "#6D4C3D");
    cairo_rectangle(cr, x - size * 0.08, ground - size * 0.5, size * 0.16, size * 0.5);
    cairo_fill(cr);
    setSource(cr, "#2E7D4F");
    circle(cr, x, ground - size * 0.75, size * 0.38);
    cairo_fill(cr);
    setSource(cr, "#3C9A5F");
    circle(cr, x - size * 0.12, ground - size * 0.85, size * 0.22);
    cairo_fill(cr);
}

// The body is size wide and 0.6 × size tall. The roof overhangs by 0.08 × size on each side and
// peaks a full size above the ground, with a door in the middle.
void barn(cairo_t* cr, double x, double ground, double size) {
    setSource(cr, "#C0392B");
    cairo_rectangle(cr, x, ground - size * 0.6, size, size * 0.6);
    cairo_fill(cr);
    setSource(cr, "#7B241C");
    cairo_move_to(cr, x - size * 0.08, ground - size * 0.6);
    cairo_line_to(cr, x + size / 2, ground - size * 1.0);
    cairo_line_to(cr, x + size * 1.08, ground - size * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x + size * 0.38, ground - size * 0.36, size * 0.24, size * 0.36);
    cairo_fill(cr);
}

// Shapes are painted from back to front: sky, sun, clouds, mountains, hills, lake, trees, the
// front hill, flowers and the board. The trees always take the first 14 random draws, so they land
// in the same places in every scene.
void landscape(const Canvas& canvas, Scene scene) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    Random random(Random::seedFor("vision-nature"));

    // The gradient spans the top 60%; below that, Cairo's default pad extend repeats the last
    // stop, and the hills cover it anyway.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.42, 0.68, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.84, 0.92, 0.99);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    setSource(cr, "#FFD45C");
    circle(cr, w * 0.8, h * 0.18, h * 0.08);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    // Each triple gives x as a fraction of w, y as a fraction of h and the radius as a fraction of
    // h, scaled by 1.4.
    for (const auto& c :
         {std::array{0.18, 0.16, 0.05}, std::array{0.24, 0.14, 0.065}, std::array{0.3, 0.17, 0.045},
          std::array{0.55, 0.1, 0.04}, std::array{0.6, 0.09, 0.05}}) {
        circle(cr, w * c[0], h * c[1], h * c[2] * 1.4);
        cairo_fill(cr);
    }

    // Mountains with snow caps.
    setSource(cr, "#8FA3BF");
    cairo_move_to(cr, 0, h * 0.55);
    cairo_line_to(cr, w * 0.18, h * 0.3);
    cairo_line_to(cr, w * 0.32, h * 0.45);
    cairo_line_to(cr, w * 0.5, h * 0.22);
    cairo_line_to(cr, w * 0.7, h * 0.46);
    cairo_line_to(cr, w * 0.84, h * 0.33);
    cairo_line_to(cr, w, h * 0.5);
    cairo_line_to(cr, w, h * 0.6);
    cairo_line_to(cr, 0, h * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, w * 0.5, h * 0.22);
    cairo_line_to(cr, w * 0.45, h * 0.28);
    cairo_line_to(cr, w * 0.55, h * 0.28);
    cairo_close_path(cr);
    cairo_move_to(cr, w * 0.18, h * 0.3);
    cairo_line_to(cr, w * 0.145, h * 0.35);
    cairo_line_to(cr, w * 0.215, h * 0.35);
    cairo_close_path(cr);
    cairo_fill(cr);

    hill(cr, w, h, h * 0.6, h * 0.05, 0.3, "#7DBE6E");
    // A lake in the valley.
    setSource(cr, "#4F9BD9");
    // The scale turns the unit circle into an ellipse 0.44w wide and 0.1h tall. restore drops the
    // scale before the next hill is drawn, and the source set earlier survives because it was set
    // before save.
    cairo_save(cr);
    cairo_translate(cr, w * 0.3, h * 0.68);
    cairo_scale(cr, w * 0.22, h * 0.05);
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    hill(cr, w, h, h * 0.78, h * 0.06, 2.1, "#5DAA52");
    // The barn is drawn before the trees, so they stand in front of it.
    if (scene.poppies) barn(cr, w * 0.62, h * 0.74, h * 0.16);
    // The trees spread from 0.06w to 0.90w with ±0.03w jitter and heights of 0.16h to 0.24h.
    for (int i = 0; i < 7; ++i)
        tree(cr, w * (0.06 + 0.14 * i + random.uniform(-0.03, 0.03)), h * 0.8,
             h * random.uniform(0.16, 0.24));
    hill(cr, w, h, h * 0.9, h * 0.04, 4.0, "#4C9A45");

    // Flowers in the foreground grass.
    for (int i = 0; i < (scene.poppies ? 140 : 40); ++i) {
        const double x = random.uniform(0, w), y = random.uniform(h * 0.86, h);
        const double r = h * random.uniform(0.008, 0.016);
        // With poppies, 80% of 140 flowers are red; otherwise 30% of 40. The rest split evenly
        // between two other colours, and only they take the extra draw, so the stream's length
        // varies from one flower to the next.
        const bool red = scene.poppies ? random.uniform() < 0.8 : random.uniform() < 0.3;
        setSource(cr, red ? "#E0302A" : (random.uniform() < 0.5 ? "#FFE066" : "#FFFFFF"));
        circle(cr, x, y, r);
        cairo_fill(cr);
    }

    // The board is 0.3w by 0.24h with a post under its centre. fill_preserve keeps the path for
    // the outline stroke, and the two rows of letters get smaller toward the bottom.
    if (scene.signboard) {
        const double bw = w * 0.3, bh = h * 0.24, bx = w * 0.64, by = h * 0.5;
        setSource(cr, "#6D4C3D");
        cairo_rectangle(cr, bx + bw / 2 - w * 0.008, by + bh, w * 0.016, h * 0.2);
        cairo_fill(cr);
        roundedRect(cr, bx, by, bw, bh, h * 0.015);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        setSource(cr, "#2D3142");
        cairo_set_line_width(cr, h * 0.006);
        cairo_stroke(cr);
        const auto font = canvas.font("Inter-Bold.otf");
        showCenteredText(cr, font, "E F P", bx + bw / 2, by + bh * 0.45, bh * 0.3);
        showCenteredText(cr, font, "T O Z L D", bx + bw / 2, by + bh * 0.8, bh * 0.2);
    }
}

// Paints the scene, then runs a pixel filter over it.
template <typename Filter>
Painter filtered(Scene scene, Filter filter) {
    // The lambda captures scene and filter by value, because the painter outlives this call.
    // cairo_surface_flush must come before the filters touch the pixel data directly.
    return [=](const Canvas& canvas) {
        landscape(canvas, scene);
        cairo_surface_flush(canvas.surface);
        filter(canvas);
    };
}

}  // namespace

// Filter sizes are given in points and multiplied by c.scale, so the effect looks the same at
// every scale. For example, a 6-point blur is 18 pixels at @3x. The scotoma radius is 0.42 of the
// picture height.
void addComparisonPainters(PainterMap& map) {
    // An empty Scene has no barn, extra red flowers or board; the contrast, field and astigmatism
    // painters filter this same scene.
    map["vision-nature-normal"] = [](const Canvas& c) { landscape(c, {}); };
    map["colorblind-normal"] = [](const Canvas& c) { landscape(c, {.poppies = true}); };
    map["colorblind-protanopia"] = filtered({.poppies = true}, [](const Canvas& c) {
        filters::simulate(c.surface, CvdSimulation(Dichromacy::protanopia));
    });
    map["visual-acuity-normal"] = [](const Canvas& c) { landscape(c, {.signboard = true}); };
    map["visual-acuity-bad"] =
        filtered({.signboard = true}, [](const Canvas& c) { filters::blur(c.surface, 6 * c.scale); });
    // Contrast is reduced before the light blur.
    map["contrast-vision-bad"] = filtered({}, [](const Canvas& c) {
        filters::reduceContrast(c.surface, 0.62);
        filters::blur(c.surface, 0.8 * c.scale);
    });
    map["visual-field-bad"] = filtered({}, [](const Canvas& c) {
        filters::blur(c.surface, 1.5 * c.scale);
        filters::darkenCenter(c.surface, c.height * 0.42 * c.scale, 0.92);
    });
    map["astigmatism-bad"] =
        filtered({}, [](const Canvas& c) { filters::directionalBlur(c.surface, kPi / 5, 12 * c.scale); });
}

}  // namespace assetgen
