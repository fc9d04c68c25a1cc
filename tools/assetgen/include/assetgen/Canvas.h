#pragma once

#include <cairo.h>

#include <filesystem>

namespace assetgen {

// Where a painter draws: a Cairo context already scaled so that one unit is one point, the
// picture's size in points, and the surface underneath for painters that filter pixels.
struct Canvas {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    double width = 0;
    double height = 0;
    double scale = 1;
    std::filesystem::path fontDirectory;  // holds the Inter faces used for letters in pictures

    std::filesystem::path font(const char* file) const { return fontDirectory / file; }
};

}  // namespace assetgen
