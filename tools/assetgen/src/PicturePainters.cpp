/*
 * Paints full-colour pictures with gradients, shadows, clipping and text. Each painter takes its
 * sizes from the canvas width and height as fractions, so the drawings scale to any output size.
 * Shared helpers build paths (heartPath, triangle) or draw composite parts (eyeWithIris, card,
 * letterRows) that the named painters combine. addPicturePainters registers each painter under its
 * asset name.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Drawing.h"
#include "FontFaces.h"
#include "Painters.h"

// Pictures shown in their own colours: the consent heart, the slider knob, the instruction
// drawings and the artwork of the test list.
namespace assetgen {

namespace {

using namespace drawing;
constexpr const char* kAsh = "#2D3142";
constexpr const char* kSky = "#2F80ED";
constexpr double kPi = std::numbers::pi;

// The outline runs from the notch at the top down the left lobe to the point at top + h, and back
// up the right lobe. The lobe control points rise 0.05 h above `top`, so the ink reaches slightly
// above it.
void heartPath(cairo_t* cr, double cx, double top, double w) {
    const double h = w * 0.9;
    cairo_move_to(cr, cx, top + h * 0.28);
    cairo_curve_to(cr, cx - w * 0.05, top - h * 0.05, cx - w * 0.5, top - h * 0.05, cx - w * 0.5,
                   top + h * 0.3);
    cairo_curve_to(cr, cx - w * 0.5, top + h * 0.62, cx - w * 0.12, top + h * 0.8, cx, top + h);
    cairo_curve_to(cr, cx + w * 0.12, top + h * 0.8, cx + w * 0.5, top + h * 0.62, cx + w * 0.5,
                   top + h * 0.3);
    cairo_curve_to(cr, cx + w * 0.5, top - h * 0.05, cx + w * 0.05, top - h * 0.05, cx, top + h * 0.28);
    cairo_close_path(cr);
}

void redHeart(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    // Every size comes from the width alone, so a non-square canvas keeps the heart's proportions
    // and leaves the extra height empty.
    const double s = canvas.width;
    // Soft shadow under the heart.
    cairo_save(cr);
    cairo_translate(cr, s / 2, s * 0.9);
    // A unit circle under this scale becomes a flat ellipse 0.6 s wide and 0.1 s high. The radial
    // pattern is defined in the same scaled space, so its fade follows the ellipse.
    cairo_scale(cr, s * 0.3, s * 0.05);
    cairo_pattern_t* shadow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0.45, 0.05, 0.1, 0.35);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0.45, 0.05, 0.1, 0);
    cairo_set_source(cr, shadow);
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    cairo_restore(cr);
    // Body lit from the upper left.
    heartPath(cr, s / 2, s * 0.14, s * 0.84);
    cairo_pattern_t* body =
        cairo_pattern_create_radial(s * 0.36, s * 0.3, s * 0.02, s * 0.48, s * 0.48, s * 0.55);
    cairo_pattern_add_color_stop_rgb(body, 0, 1.0, 0.55, 0.58);
    cairo_pattern_add_color_stop_rgb(body, 0.35, 0.93, 0.16, 0.26);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.55, 0.02, 0.12);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Gloss.
    cairo_save(cr);
    cairo_translate(cr, s * 0.31, s * 0.3);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, s * 0.09, s * 0.045);
    circle(cr, 0, 0, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
    cairo_restore(cr);
}

void triangle(cairo_t* cr, double x, double y, double size, double direction) {
    // A direction of +1 points the tip right, at x + size, and -1 points it left. The base stands
    // 0.6 size behind x and spans 2 size vertically.
    cairo_move_to(cr, x + direction * size, y);
    cairo_line_to(cr, x - direction * size * 0.6, y - size);
    cairo_line_to(cr, x - direction * size * 0.6, y + size);
    cairo_close_path(cr);
}

void compareKnot(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double s = canvas.width;
    // The shadow disc is slightly larger and 0.02 s lower than the white knob painted over it.
    circle(cr, s / 2, s / 2 + s * 0.02, s * 0.47);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_fill(cr);
    circle(cr, s / 2, s / 2, s * 0.45);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    setSource(cr, kAsh);
    // Both triangles join one path and are filled together in the same colour.
    triangle(cr, s * 0.33, s / 2, s * 0.11, -1);
    triangle(cr, s * 0.67, s / 2, s * 0.11, 1);
    cairo_fill(cr);
}

void eyeWithIris(cairo_t* cr, double cx, double cy, double w, const char* iris) {
    almond(cr, cx - w / 2, cx + w / 2, cy, w * 0.36);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Clipping to the almond keeps the iris inside the eye. cairo_clip consumes the path, so the
    // outline is rebuilt later for the stroke.
    cairo_clip(cr);
    setSource(cr, iris);
    circle(cr, cx, cy, w * 0.2);
    cairo_fill(cr);
    setSource(cr, "#1B1E2B");
    circle(cr, cx, cy, w * 0.09);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    circle(cr, cx + w * 0.06, cy - w * 0.06, w * 0.035);
    cairo_fill(cr);
    // Restoring drops the clip before the outline stroke, so the stroke can extend outside the
    // eye.
    cairo_restore(cr);
    almond(cr, cx - w / 2, cx + w / 2, cy, w * 0.36);
    setSource(cr, kAsh);
    pen(cr, w * 0.04);
    cairo_stroke(cr);
}

void introEye(const Canvas& canvas) {
    eyeWithIris(canvas.cr, canvas.width / 2, canvas.height / 2, canvas.width * 0.94, "#5B8DEF");
}

// The back of a hand held up over one eye: palm, four fingers and a thumb.
void introHand(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    auto shape = [&] {
        // All parts add sub-paths to one path. The thumb is built in a rotated frame, and save and
        // restore undo the rotation without clearing the path.
        roundedRect(cr, w * 0.28, h * 0.42, w * 0.62, h * 0.5, w * 0.2);
        const double fingers[4][3] = {
            {0.3, 0.16, 0.5}, {0.45, 0.06, 0.5}, {0.6, 0.04, 0.5}, {0.75, 0.12, 0.5}};
        for (const auto& f : fingers) roundedRect(cr, w * f[0], h * f[1], w * 0.13, h * f[2], w * 0.065);
        cairo_save(cr);
        cairo_translate(cr, w * 0.34, h * 0.66);
        cairo_rotate(cr, -0.6);
        roundedRect(cr, -w * 0.07, -h * 0.3, w * 0.14, h * 0.32, w * 0.07);
        cairo_restore(cr);
    };
    // Stroking every part twice as thick and then filling them all on top leaves only the outer
    // outline of the whole hand.
    shape();
    setSource(cr, "#C98C64");
    // The stroke reaches 0.035 w beyond every part. The later fill covers its inner half and the
    // seams between parts.
    pen(cr, w * 0.07);
    cairo_stroke(cr);
    shape();
    setSource(cr, "#F4C7A1");
    cairo_fill(cr);
    // Finger nails hint the back of the hand.
    setSource(cr, "#FBE3CF");
    for (const double x : {0.365, 0.515, 0.665, 0.815}) {
        // Each nail centres on a finger (left edge + 0.065 w). The two middle fingers start
        // higher, so their nails sit at 0.12 h instead of 0.22 h.
        circle(cr, w * x, h * (x == 0.515 || x == 0.665 ? 0.12 : 0.22), w * 0.035);
        cairo_fill(cr);
    }
}

// A face on the left, a phone on the right, and a dashed measuring arrow between them.
void introDistance(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    const double cy = h * 0.5;
    // Head in profile, facing right.
    setSource(cr, "#F4C7A1");
    circle(cr, w * 0.13, cy, h * 0.3);
    cairo_fill(cr);
    setSource(cr, kAsh);
    circle(cr, w * 0.17, cy - h * 0.05, h * 0.035);
    cairo_fill(cr);
    pen(cr, h * 0.03);
    cairo_move_to(cr, w * 0.15, cy + h * 0.13);
    cairo_curve_to(cr, w * 0.17, cy + h * 0.16, w * 0.19, cy + h * 0.15, w * 0.2, cy + h * 0.12);
    cairo_stroke(cr);
    setSource(cr, "#6B4E3D");
    // An arc from 0.92 π to 1.75 π runs over the back and top of the head, just outside the face
    // circle, as hair.
    cairo_arc(cr, w * 0.13, cy, h * 0.31, kPi * 0.92, kPi * 1.75);
    cairo_stroke(cr);
    // Phone.
    const double pw = h * 0.42, ph = h * 0.78;
    const double px = w * 0.9 - pw / 2, py = cy - ph / 2;
    setSource(cr, kAsh);
    roundedRect(cr, px, py, pw, ph, pw * 0.18);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    roundedRect(cr, px + pw * 0.1, py + ph * 0.08, pw * 0.8, ph * 0.84, pw * 0.08);
    cairo_fill(cr);
    setSource(cr, kAsh);
    // The letter is centred on the phone screen, with its baseline 0.12 of the phone height below
    // the vertical centre.
    showCenteredText(cr, canvas.font("Inter-Bold.otf"), "E", px + pw / 2, cy + ph * 0.12, ph * 0.32);
    // Measuring arrow.
    const double x0 = w * 0.3, x1 = px - w * 0.05;
    setSource(cr, kSky);
    pen(cr, h * 0.03);
    const double dash[] = {h * 0.06, h * 0.06};
    // The dash pattern is unset again afterwards because nothing restores it, and later strokes
    // would otherwise be dashed.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, x0 + h * 0.08, cy);
    cairo_line_to(cr, x1 - h * 0.08, cy);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Arrowheads point outward at each end, just beyond the ends of the dashed line.
    triangle(cr, x0 + h * 0.06, cy, h * 0.08, -1);
    triangle(cr, x1 - h * 0.06, cy, h * 0.08, 1);
    cairo_fill(cr);
}

void card(cairo_t* cr, double x, double y, double w, double h) {
    // A faint copy 2% of the height lower acts as the card's shadow.
    roundedRect(cr, x, y + h * 0.02, w, h, w * 0.08);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, w * 0.08);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void eyeRainbow(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    // The almond's height is 2 × 0.75 × 0.36 = 0.54 of its width. Capping the width at 1.7 h keeps
    // it within 0.918 h, so it also fits short canvases.
    const double cx = w / 2, cy = h / 2, ew = std::min(w * 0.9, h * 1.7);
    almond(cr, cx - ew / 2, cx + ew / 2, cy, ew * 0.36);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const char* colors[] = {"#EB5757", "#F2994A", "#F2C94C", "#27AE60", "#2F80ED", "#7B61FF"};
    const double r = ew * 0.22;
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, cx, cy);
        // Six 60° wedges run clockwise from straight up, one per colour, and together form the
        // iris.
        cairo_arc(cr, cx, cy, r, -kPi / 2 + i * kPi / 3, -kPi / 2 + (i + 1) * kPi / 3);
        cairo_close_path(cr);
        setSource(cr, colors[i]);
        cairo_fill(cr);
    }
    setSource(cr, "#1B1E2B");
    circle(cr, cx, cy, r * 0.42);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    circle(cr, cx + r * 0.3, cy - r * 0.3, r * 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    almond(cr, cx - ew / 2, cx + ew / 2, cy, ew * 0.36);
    setSource(cr, kAsh);
    pen(cr, ew * 0.03);
    cairo_stroke(cr);
}

void letterRows(const Canvas& canvas, const std::vector<std::string>& rows, const std::vector<double>& alphas,
                bool shrink) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    // The card is 0.8 h wide and 0.92 h tall, centred, independent of the canvas width.
    const double cw = h * 0.8, ch = h * 0.92;
    const double x = (w - cw) / 2, y = (h - ch) / 2;
    card(cr, x, y, cw, ch);
    const auto font = canvas.font("Inter-Bold.otf");
    double baseline = y + ch * 0.08;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With shrink, each row is 0.7 of the one above: 0.26 ch, then 0.182 ch, then 0.127 ch.
        // Without it, every row is 0.15 ch. Each row's alpha is read from alphas[i], so that list
        // needs one entry per row.
        const double size = shrink ? ch * 0.26 * std::pow(0.7, static_cast<double>(i)) : ch * 0.15;
        // The baseline moves down before drawing, so the first row sits a full line below the top
        // margin.
        baseline += size * 1.15;
        const Srgb ash = srgbFromHex(kAsh);
        cairo_set_source_rgba(cr, ash.r, ash.g, ash.b, alphas[i]);
        showCenteredText(cr, font, rows[i], w / 2, baseline, size);
    }
}

void eyeChart(const Canvas& canvas) {
    letterRows(canvas, {"E", "F P", "T O Z", "L P E D", "P E C F D"}, {1, 1, 1, 1, 1}, true);
}

void eyeContrast(const Canvas& canvas) {
    letterRows(canvas, {"H V", "R N C", "K S O", "D Z H", "N V R"}, {1, 0.55, 0.3, 0.16, 0.08}, false);
}

void eyeVisualField(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    const double side = h * 0.9, x = (w - side) / 2, y = (h - side) / 2;
    card(cr, x, y, side, side);
    const double m = side * 0.1, cell = (side - 2 * m) / 10;
    setSource(cr, kAsh);
    cairo_set_line_width(cr, side * 0.008);
    // A bulge of waves in the upper right hints a distorted patch of the field.
    auto bend = [&](double px, double py) {
        const double dx = px - (x + side * 0.68), dy = py - (y + side * 0.34);
        const double d = std::exp(-(dx * dx + dy * dy) / (side * side * 0.012));
        return side * 0.035 * d;
    };
    for (int i = 0; i <= 10; ++i) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k <= 40; ++k) {
                const double t = m + (side - 2 * m) * k / 40, at = m + i * cell;
                // Pass 0 draws vertical lines with x fixed at `at` and bends them sideways. Pass 1
                // draws horizontal lines and bends them vertically. The grid has 11 lines each
                // way, each a 41-point polyline in one shared path.
                double px = x + (pass == 0 ? at : t), py = y + (pass == 0 ? t : at);
                const double b = bend(px, py);
                px += pass == 0 ? b : 0;
                py += pass == 1 ? b : 0;
                k == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
            }
        }
    }
    cairo_stroke(cr);
    setSource(cr, "#EB5757");
    circle(cr, x + side / 2, y + side / 2, side * 0.035);
    cairo_fill(cr);
}

void eyeAstigmatism(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double w = canvas.width, h = canvas.height;
    const double side = h * 0.9, cx = w / 2, cy = h / 2;
    card(cr, cx - side / 2, cy - side / 2, side, side);
    setSource(cr, kAsh);
    for (int hour = 0; hour < 12; ++hour) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, hour * kPi / 6);
        // Two directions look bolder, as they do to an astigmatic eye.
        cairo_set_line_width(cr, side * (hour % 6 == 2 ? 0.022 : 0.01));
        // Each spoke is three parallel strokes 0.03 side apart, from 0.09 to 0.42 of the side away
        // from the centre.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, k * side * 0.03, -side * 0.09);
            cairo_line_to(cr, k * side * 0.03, -side * 0.42);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace

// Each function converts to a Painter. Reusing a key replaces the earlier entry.
void addPicturePainters(PainterMap& map) {
    map["red-heart-3d"] = redHeart;
    map["compare-knot"] = compareKnot;
    map["vision-intro-eye"] = introEye;
    map["vision-intro-hand"] = introHand;
    map["vision-intro-distance"] = introDistance;
    map["eye-rainbow"] = eyeRainbow;
    map["eye-chart"] = eyeChart;
    map["eye-contrast"] = eyeContrast;
    map["eye-visual-field"] = eyeVisualField;
    map["eye-astigmatism"] = eyeAstigmatism;
}

}  // namespace assetgen
