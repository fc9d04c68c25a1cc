#include <algorithm>
#include <cmath>
#include <numbers>

#include "Drawing.h"
#include "Painters.h"

// The two pictures a test asks its questions about.
namespace assetgen {

namespace {

// Amsler grid: a white square ruled into 20 x 20 cells by black lines, with a dot in the centre to
// fix the eye on.
void amslerGrid(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double side = std::min(canvas.width, canvas.height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double margin = side * 0.04;
    const double cell = (side - 2 * margin) / 20;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, side / 300);
    for (int i = 0; i <= 20; ++i) {
        const double at = margin + i * cell;
        cairo_move_to(cr, at, margin);
        cairo_line_to(cr, at, side - margin);
        cairo_move_to(cr, margin, at);
        cairo_line_to(cr, side - margin, at);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, side / 150);
    drawing::roundedRect(cr, margin, margin, side - 2 * margin, side - 2 * margin, 0);
    cairo_stroke(cr);
    drawing::circle(cr, side / 2, side / 2, side * 0.014);
    cairo_fill(cr);
}

// Astigmatism dial: twelve identical bundles of three pure black lines radiating from the centre,
// one every 30 degrees, like the hours of a clock. With astigmatism some directions look darker
// or sharper than the others.
void astigmatismDial(const Canvas& canvas) {
    cairo_t* cr = canvas.cr;
    const double side = std::min(canvas.width, canvas.height);
    const double c = side / 2;
    const double inner = side * 0.10;
    const double outer = side * 0.47;
    const double lineWidth = side * 0.007;
    const double spacing = side * 0.02;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int hour = 0; hour < 12; ++hour) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, hour * std::numbers::pi / 6);
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, k * spacing, -inner);
            cairo_line_to(cr, k * spacing, -outer);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    drawing::circle(cr, c, c, side * 0.018);
    cairo_fill(cr);
}

}  // namespace

void addTestPicturePainters(PainterMap& map) {
    map["amsler-grid"] = amslerGrid;
    map["astigmatism-image"] = astigmatismDial;
}

}  // namespace assetgen
