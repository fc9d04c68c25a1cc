#pragma once

#include <optional>

#include "ui/geometry/Rect.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

// Copies `under` over the device pixels `box` of the target of `cr`, within its clip.
void copyUnder(cairo_t* cr, cairo_surface_t* under, const Rect& box);

// Pops the group open on `cr` and paints it at `alpha` over `target`. Within `opaque` (device
// pixels the group fills with opaque colour) that is a plain mix of the two, done here in one pass
// over the pixels; elsewhere Cairo composites it. Where `target` holds no copy of what lies below
// (`box`, when given), that is read from `under` instead.
void paintGroupOverBackdrop(cairo_t* cr, cairo_surface_t* target, const Rect& opaque, double alpha,
                            cairo_surface_t* under, const std::optional<Rect>& box);

}  // namespace ui
