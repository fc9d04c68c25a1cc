/*
 * Renders one listed image into a PNG file. The painter is found by the image's name and draws in
 * points on a Cairo surface that is enlarged by the scale factor. The file is then written under a
 * temporary name and moved into place. render builds its target from fileName, so a caller can
 * predict the file name from the entry and the scale.
 */
#include "assetgen/Renderer.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "assetgen/ImageCatalog.h"

namespace assetgen {

std::string Renderer::fileName(const foundation::ImageListEntry& entry) const {
    // The scale is rounded to a whole number for the suffix: 2.0 gives "@2x", 1.5 gives "@2x", and
    // any scale below 1.5 gives the plain name.
    const long whole = std::lround(scale_);
    // The one-pixel-per-point copy carries no suffix, as the program looks it up.
    if (whole <= 1) return entry.name + ".png";
    return entry.name + "@" + std::to_string(whole) + "x.png";
}

void Renderer::render(const foundation::ImageListEntry& entry,
                      const std::filesystem::path& outputDirectory) const {
    const Painter painter = painterFor(entry.name);
    if (!painter) throw std::runtime_error("no painter draws the image named " + entry.name);
    // The pixel size is the size in points times the scale and rounded, so 50 × 40 points at scale
    // 3 becomes 150 × 120 pixels.
    const int width = static_cast<int>(std::lround(entry.width * scale_));
    const int height = static_cast<int>(std::lround(entry.height * scale_));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // After this scaling the painter draws in points, and the Canvas still carries the unscaled
    // width and height.
    cairo_scale(cr, scale_, scale_);
    painter(Canvas{cr, surface, entry.width, entry.height, scale_, fontDirectory_});
    cairo_destroy(cr);
    // The context is destroyed and the surface flushed before writing, so every pending drawing
    // reaches the pixels.
    cairo_surface_flush(surface);
    // Write to a temporary name and rename, so an interrupted build never leaves half a picture.
    const std::filesystem::path target = outputDirectory / fileName(entry);
    const std::filesystem::path partial = target.string() + ".partial";
    const cairo_status_t status = cairo_surface_write_to_png(surface, partial.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + partial.string() + ": " + cairo_status_to_string(status));
    // The rename replaces any older file that has the same name.
    std::filesystem::rename(partial, target);
}

}  // namespace assetgen
