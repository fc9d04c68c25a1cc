#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "ui/geometry/Color.h"
#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Size.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

enum class ImageRenderingMode {
    automatic,       // drawn as it is
    alwaysOriginal,  // drawn as it is, also where a template would be tinted
    alwaysTemplate,  // only its alpha counts: drawn in the tint colour of the view that shows it
};

// A bitmap with a scale (pixels per point), a rendering mode and optional cap insets for
// nine-slice stretching. A cheap value: copies share the pixels, which are never changed.
// A default-constructed image is null.
class Image {
public:
    Image() = default;

    // Bounds of a picture file: its size, and the pixels its header declares, each side and in all
    // (64 MiB decoded). A file past them is refused before anything of it is decoded: a header of a
    // few bytes can declare 30 000 × 30 000 pixels, 3.6 GB once decoded.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{32} << 20;
    static constexpr int kMaxPixelSide = 8192;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

    // A PNG file (a regular file within the bounds above); "name@2x.png" and "name@3x.png" have
    // scale 2 and 3. Null when it cannot be loaded; `failure`, when given, then says why in words
    // that follow the file's path ("is not a PNG", "is damaged (...)", "declares 30000 x 30000
    // pixels, more than ...").
    static Image load(const std::filesystem::path& path, std::string* failure = nullptr);
    // `name` in `directory`: the variant whose scale is closest to `scale` from above among
    // name@3x.png, name@2x.png and name.png (else the best one below). The first of them that
    // exists is the picture: a damaged file is not passed over for another scale. Null when none
    // exists or that one cannot be loaded; `failure` then names the file and says why.
    static Image named(std::string_view name, const std::filesystem::path& directory, double scale = 3,
                       std::string* failure = nullptr);
    // Takes a reference to an ARGB32 image surface.
    static Image fromSurface(cairo_surface_t* surface, double scale);
    // A rectangle of one colour with rounded corners (clear outside them), made at the whole
    // number of pixels per point at or above `scale`, as pictures come: at a fractional scale its
    // edges would end inside a pixel, and a stretched copy would show them as a soft seam.
    static Image filled(Color color, Size size, double cornerRadius = 0, double scale = 3);

    explicit operator bool() const { return static_cast<bool>(surface_); }
    bool isNull() const { return !surface_; }

    // In points.
    Size size() const;
    double scale() const { return scale_; }
    int pixelWidth() const;
    int pixelHeight() const;

    ImageRenderingMode renderingMode() const { return mode_; }
    Image withRenderingMode(ImageRenderingMode mode) const;
    bool isTemplate() const { return mode_ == ImageRenderingMode::alwaysTemplate; }

    // The same pixels, stretched between the cap insets (in points) when drawn larger.
    Image resizableImage(EdgeInsets capInsets) const;
    bool isResizable() const { return resizable_; }
    EdgeInsets capInsets() const { return capInsets_; }

    cairo_surface_t* surface() const { return surface_.get(); }
    bool writePng(const std::filesystem::path& path) const;
    // The straight-alpha colour of one pixel; clear outside the image.
    Color pixel(int x, int y) const;

    friend bool operator==(const Image& a, const Image& b) {
        return a.surface_ == b.surface_ && a.scale_ == b.scale_ && a.mode_ == b.mode_ &&
               a.resizable_ == b.resizable_ && a.capInsets_ == b.capInsets_;
    }

private:
    std::shared_ptr<cairo_surface_t> surface_;
    double scale_ = 1;
    ImageRenderingMode mode_ = ImageRenderingMode::automatic;
    bool resizable_ = false;
    EdgeInsets capInsets_;
};

}  // namespace ui
