/*
 * Registers monochrome template icons under their asset names. onGrid wraps each drawing function
 * in a Painter that scales the canvas to the icon's design grid, sets a black source and a round
 * pen of kStroke units, and restores the state afterwards. The drawing functions only build and
 * paint paths in grid units. Cut-outs use knockOut, which erases to transparency instead of
 * painting a colour, so the tint shows through the holes.
 */
#include <cmath>
#include <numbers>

#include "Drawing.h"
#include "Painters.h"

// Template icons: black shapes on transparency, tinted by the view that shows them. Each is drawn
// on a 24-unit grid (the arrow on an 8 x 14 one) and scaled to the icon's size.
namespace assetgen {

namespace {

using namespace drawing;
// Stroke width in grid units. It is scaled along with the grid, so it thickens as icons grow.
constexpr double kStroke = 2;

// Grid size and function pointer are captured by value, so the returned Painter depends on no
// outside state. When the canvas aspect differs from the grid, x and y are scaled unequally and
// strokes stretch the same way.
Painter onGrid(double gridWidth, double gridHeight, void (*draw)(cairo_t*)) {
    return [=](const Canvas& canvas) {
        cairo_t* cr = canvas.cr;
        cairo_save(cr);
        cairo_scale(cr, canvas.width / gridWidth, canvas.height / gridHeight);
        cairo_set_source_rgb(cr, 0, 0, 0);
        pen(cr, kStroke);
        draw(cr);
        cairo_restore(cr);
    };
}

// Cuts a shape out of what is drawn already.
void knockOut(cairo_t* cr, void (*shape)(cairo_t*), bool stroke) {
    // CLEAR sets covered pixels to fully transparent whatever the source. save and restore return
    // the operator to normal drawing for the caller.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    shape(cr);
    stroke ? cairo_stroke(cr) : cairo_fill(cr);
    cairo_restore(cr);
}

void eyeOutline(cairo_t* cr) {
    almond(cr, 2, 22, 12, 8);
}

// Two diagonals in one path, stroked together, form a 12-unit cross centred on the grid.
void close(cairo_t* cr) {
    cairo_move_to(cr, 6, 6);
    cairo_line_to(cr, 18, 18);
    cairo_move_to(cr, 18, 6);
    cairo_line_to(cr, 6, 18);
    cairo_stroke(cr);
}

void eyeOpened(cairo_t* cr) {
    eyeOutline(cr);
    cairo_stroke(cr);
    circle(cr, 12, 12, 3.2);
    cairo_fill(cr);
}

void eyeFilled(cairo_t* cr) {
    eyeOutline(cr);
    // Filling and then stroking the same outline makes the solid eye reach the same outer edge as
    // the stroked variants.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    // The 4.2 cut followed by a 2.6 pupil leaves a transparent ring 1.6 units wide around the
    // pupil.
    knockOut(
        cr, [](cairo_t* c) { circle(c, 12, 12, 4.2); }, false);
    circle(cr, 12, 12, 2.6);
    cairo_fill(cr);
}

void eyeClosed(cairo_t* cr) {
    cairo_move_to(cr, 2, 10);
    cairo_curve_to(cr, 7, 16, 17, 16, 22, 10);
    cairo_stroke(cr);
    const double lashes[4][4] = {
        {5.5, 13, 4, 16}, {9.5, 14.6, 9, 18}, {14.5, 14.6, 15, 18}, {18.5, 13, 20, 16}};
    for (const auto& l : lashes) {
        cairo_move_to(cr, l[0], l[1]);
        cairo_line_to(cr, l[2], l[3]);
    }
    cairo_stroke(cr);
}

void earOutline(cairo_t* cr) {
    // Open path: the caller either strokes it as a hook or closes it with its own curve before
    // filling.
    cairo_move_to(cr, 6.5, 10);
    cairo_curve_to(cr, 6.5, 5.5, 10, 2.5, 13.3, 2.5);
    cairo_curve_to(cr, 17, 2.5, 19.5, 5.5, 19.5, 9.3);
    cairo_curve_to(cr, 19.5, 13, 16.6, 14, 15.6, 16);
    cairo_curve_to(cr, 14.6, 18.2, 14.6, 21.5, 11.3, 21.5);
    cairo_curve_to(cr, 9.3, 21.5, 8.2, 20.3, 7.7, 19);
}

void earInner(cairo_t* cr) {
    cairo_move_to(cr, 10.3, 10);
    cairo_curve_to(cr, 10.3, 7.8, 11.7, 6.4, 13.4, 6.4);
    cairo_curve_to(cr, 15.2, 6.4, 16.2, 7.8, 16.2, 9.3);
    cairo_curve_to(cr, 16.2, 11, 14.4, 11.4, 13.3, 12.6);
}

void ear(cairo_t* cr) {
    earOutline(cr);
    cairo_stroke(cr);
    earInner(cr);
    cairo_stroke(cr);
}

void earFilled(cairo_t* cr) {
    earOutline(cr);
    // Continues from the outline's end back to its start at (6.5, 10), which gives earFilled a
    // closed shape to fill.
    cairo_curve_to(cr, 5.5, 16, 6.5, 13, 6.5, 10);
    cairo_close_path(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_save(cr);
    // The thinner pen is set inside save and restore, so the inner curve is erased 1.8 units wide
    // and kStroke applies again afterwards.
    pen(cr, 1.8);
    knockOut(cr, earInner, true);
    cairo_restore(cr);
}

void head(cairo_t* cr) {
    circle(cr, 12, 7.8, 4.3);
}

void shoulders(cairo_t* cr) {
    cairo_move_to(cr, 4, 21);
    cairo_curve_to(cr, 4, 16.2, 7.6, 14.2, 12, 14.2);
    cairo_curve_to(cr, 16.4, 14.2, 20, 16.2, 20, 21);
    cairo_close_path(cr);
}

void profile(cairo_t* cr) {
    head(cr);
    cairo_stroke(cr);
    shoulders(cr);
    cairo_stroke(cr);
}

void profileFilled(cairo_t* cr) {
    head(cr);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    shoulders(cr);
    // Fill and stroke are applied to each part while its path is current, because cairo_stroke
    // consumes the path.
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void successCheck(cairo_t* cr) {
    circle(cr, 12, 12, 11);
    cairo_fill(cr);
    cairo_save(cr);
    // The tick is erased 2.4 units wide out of the solid disc of radius 11, leaving a transparent
    // check mark.
    pen(cr, 2.4);
    knockOut(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 7, 12.3);
            cairo_line_to(c, 10.6, 15.8);
            cairo_line_to(c, 17, 8.6);
        },
        true);
    cairo_restore(cr);
}

void rightArrow(cairo_t* cr) {
    // Drawn on the 8 × 14 grid that onGrid receives for this icon, as a chevron pointing right.
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 6.5, 7);
    cairo_line_to(cr, 1.5, 12.5);
    cairo_stroke(cr);
}

void vibration(cairo_t* cr) {
    roundedRect(cr, 8, 3.5, 8, 17, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 4.5, 8);
    cairo_line_to(cr, 4.5, 16);
    cairo_move_to(cr, 19.5, 8);
    cairo_line_to(cr, 19.5, 16);
    cairo_move_to(cr, 1.5, 10);
    cairo_line_to(cr, 1.5, 14);
    cairo_move_to(cr, 22.5, 10);
    cairo_line_to(cr, 22.5, 14);
    cairo_stroke(cr);
}

void instagram(cairo_t* cr) {
    roundedRect(cr, 3, 3, 18, 18, 5.5);
    cairo_stroke(cr);
    circle(cr, 12, 12, 4.2);
    cairo_stroke(cr);
    circle(cr, 17, 7, 1.3);
    cairo_fill(cr);
}

void share(cairo_t* cr) {
    cairo_move_to(cr, 8.5, 9.5);
    cairo_line_to(cr, 6, 9.5);
    cairo_line_to(cr, 6, 21);
    cairo_line_to(cr, 18, 21);
    cairo_line_to(cr, 18, 9.5);
    cairo_line_to(cr, 15.5, 9.5);
    cairo_move_to(cr, 12, 15);
    cairo_line_to(cr, 12, 3);
    cairo_move_to(cr, 8.5, 6.5);
    cairo_line_to(cr, 12, 3);
    cairo_line_to(cr, 15.5, 6.5);
    cairo_stroke(cr);
}

void star(cairo_t* cr) {
    // Ten vertices step 36° apart from straight up, alternating radius 10 and 4.3. For example, i
    // = 0 is (12, 2.8) and i = 1 is the inner point at -54°. The centre sits at y 12.8 so the
    // five-point outline balances vertically.
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? 10 : 4.3;
        const double x = 12 + r * std::cos(angle), y = 12.8 + r * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
}

void privacy(cairo_t* cr) {
    cairo_move_to(cr, 12, 2.5);
    cairo_line_to(cr, 20, 5.5);
    cairo_line_to(cr, 20, 11.5);
    cairo_curve_to(cr, 20, 16.5, 16.5, 20, 12, 21.5);
    cairo_curve_to(cr, 7.5, 20, 4, 16.5, 4, 11.5);
    cairo_line_to(cr, 4, 5.5);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, 8.5, 12);
    cairo_line_to(cr, 11, 14.5);
    cairo_line_to(cr, 15.5, 9.5);
    cairo_stroke(cr);
}

void terms(cairo_t* cr) {
    // The page outline and the folded corner are separate sub-paths stroked together. The fold
    // repeats the corner point (14, 2.5) to draw its flap.
    cairo_move_to(cr, 14, 2.5);
    cairo_line_to(cr, 6, 2.5);
    cairo_line_to(cr, 6, 21.5);
    cairo_line_to(cr, 19, 21.5);
    cairo_line_to(cr, 19, 7.5);
    cairo_close_path(cr);
    cairo_move_to(cr, 14, 2.5);
    cairo_line_to(cr, 14, 7.5);
    cairo_line_to(cr, 19, 7.5);
    cairo_stroke(cr);
    for (const double y : {11.5, 14.5, 17.5}) {
        cairo_move_to(cr, 9, y);
        cairo_line_to(cr, 16, y);
    }
    cairo_stroke(cr);
}

// The eye of the result screen: a solid eye with a ring cut around the pupil, so one tint colours
// the whole mark.
void resultEye(cairo_t* cr) {
    // The almond is wider and taller than eyeOutline and is filled rather than stroked.
    almond(cr, 1.5, 22.5, 12, 8.5);
    cairo_fill(cr);
    knockOut(
        cr, [](cairo_t* c) { circle(c, 12, 12, 4.6); }, false);
    circle(cr, 12, 12, 3);
    cairo_fill(cr);
    // The last cut places a 0.9-unit highlight on the pupil, up and to the right of its centre.
    knockOut(
        cr, [](cairo_t* c) { circle(c, 13.3, 10.7, 0.9); }, false);
}

}  // namespace

// Keys are the names looked up by painterFor. Assigning to an existing key replaces its painter,
// so a duplicate name keeps only the last one.
void addIconPainters(PainterMap& map) {
    map["close-icon"] = onGrid(24, 24, close);
    map["ear-icon"] = onGrid(24, 24, ear);
    map["ear-filled-icon"] = onGrid(24, 24, earFilled);
    map["eye-opened-icon"] = onGrid(24, 24, eyeOpened);
    map["eye-filled-icon"] = onGrid(24, 24, eyeFilled);
    map["eye-closed-icon"] = onGrid(24, 24, eyeClosed);
    map["profile-icon"] = onGrid(24, 24, profile);
    map["profile-filled-icon"] = onGrid(24, 24, profileFilled);
    map["success-check-icon"] = onGrid(24, 24, successCheck);
    map["right_arrow_icon"] = onGrid(8, 14, rightArrow);
    map["settings_vibration_icon"] = onGrid(24, 24, vibration);
    map["settings_ig_icon"] = onGrid(24, 24, instagram);
    map["settings_share_icon"] = onGrid(24, 24, share);
    map["settings_rate_icon"] = onGrid(24, 24, star);
    map["settings_pp_icon"] = onGrid(24, 24, privacy);
    map["settings_tos_icon"] = onGrid(24, 24, terms);
    map["result-test-result-eye"] = onGrid(24, 24, resultEye);
}

}  // namespace assetgen
