#pragma once

#include <cairo.h>

#include "assetgen/Color.h"

namespace assetgen::drawing {

// Small path helpers shared by the painters.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double x, double y, double r);
void setSource(cairo_t* cr, const char* hex, double alpha = 1);
// An almond eye outline from (x0, y) to (x1, y), `open` high above and below the axis.
void almond(cairo_t* cr, double x0, double x1, double y, double open);
// Round-capped stroke settings in the current user units.
void pen(cairo_t* cr, double width);

}  // namespace assetgen::drawing
