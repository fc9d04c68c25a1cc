#pragma once

#include <cairo.h>

namespace ui {

// `source` (an image surface) resampled to `width` x `height` pixels with the good filter: made on
// first use and kept with the source surface, a few sizes per surface, for as long as the surface
// lives. A picture drawn smaller than its pixels at the same size frame after frame is then
// filtered once instead of on every frame. Null when it cannot be made. Main thread.
cairo_surface_t* resampledImage(cairo_surface_t* source, int width, int height);

}  // namespace ui
