#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "foundation/ImageListEntry.h"

namespace assetgen {

// Draws one picture of the list at a pixel scale and writes it as a PNG. Throws
// std::runtime_error when no painter knows the name or the file cannot be written.
class Renderer {
public:
    Renderer(std::filesystem::path fontDirectory, double scale)
        : fontDirectory_(std::move(fontDirectory)), scale_(scale) {}

    // The file name of a picture at this scale: "close-icon@3x.png", "close-icon@2x.png", and
    // "close-icon.png" at one pixel per point.
    std::string fileName(const foundation::ImageListEntry& entry) const;
    void render(const foundation::ImageListEntry& entry, const std::filesystem::path& outputDirectory) const;

private:
    std::filesystem::path fontDirectory_;
    double scale_;
};

}  // namespace assetgen
