#pragma once

#include <cairo.h>

namespace ui {

// Blurs an 8-bit alpha or 32-bit ARGB image surface in place with three box passes each way,
// close to a Gaussian of standard deviation `sigma` pixels.
void blurSurface(cairo_surface_t* surface, double sigma);

}  // namespace ui
