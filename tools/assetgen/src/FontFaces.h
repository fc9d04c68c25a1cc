#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace assetgen {

// The Cairo face of a font file, opened once and kept for the process.
cairo_font_face_t* fontFace(const std::filesystem::path& file);

// Draws `text` with its ink centred on `centerX`, in the current source.
void showCenteredText(cairo_t* cr, const std::filesystem::path& fontFile, const std::string& text,
                      double centerX, double baseline, double size);

}  // namespace assetgen
