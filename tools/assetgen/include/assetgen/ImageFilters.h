#pragma once

#include <cairo.h>

#include "assetgen/CvdSimulation.h"

namespace assetgen {

// Pixel filters on an ARGB32 Cairo surface, applied in place. They make the "impaired sight" half
// of each comparison pair from its normal picture.
namespace filters {

// Gaussian-like blur (three box passes) of about `radius` pixels.
void blur(cairo_surface_t* surface, double radius);
// Smear along one direction (radians, 0 = horizontal) over `length` pixels, as an astigmatic
// eye smears a point into a line.
void directionalBlur(cairo_surface_t* surface, double angle, double length);
// Pulls every colour toward mid grey: 0 leaves the picture, 1 leaves flat grey.
void reduceContrast(cairo_surface_t* surface, double amount);
// Darkens a soft disc around the centre: a central scotoma of `radius` pixels.
void darkenCenter(cairo_surface_t* surface, double radius, double strength);
// Shows the picture as a dichromat sees it (in linear light).
void simulate(cairo_surface_t* surface, const CvdSimulation& simulation);

}  // namespace filters

}  // namespace assetgen
