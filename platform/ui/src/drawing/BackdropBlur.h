#pragma once

#include "drawing/LayerRenderCache.h"
#include "ui/drawing/Color.h"
#include "ui/geometry/Rect.h"

namespace ui {

class GraphicsContext;

// Paints over `rect` (in the context's coordinates) a blurred copy of what the context's target
// surface already shows there, then `tint` over it. The copy is taken at a resolution reduced as
// far as the blur allows, blurred with box passes (about a Gaussian of `radius` points standard
// deviation) and stretched back with bilinear filtering; pixels beyond the surface's edges repeat
// the edge, so a blur that fills the screen does not darken at its borders. Only the
// translation and scale of the current transform are followed. `cache` is the blurring layer's:
// an unchanged backdrop under unchanged numbers repaints from it.
void drawBackdropBlur(GraphicsContext& context, const Rect& rect, double radius, Color tint,
                      Layer::RenderCache::Backdrop& cache);

}  // namespace ui
