/*
 * Loads PNG pictures into cairo image surfaces, checking the file's size and declared pixel count
 * before decoding, and takes the picture's scale from an "@Nx" suffix in its file name. named
 * chooses which scaled variant of a picture to load for a screen scale; filled draws a rounded
 * rectangle into a new surface. Images share their surface through a shared_ptr, so the copying
 * modifiers (rendering mode, resizable caps) never duplicate pixels. pixel reads one pixel back as
 * an unpremultiplied Color.
 */
#include "ui/drawing/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/AtomicFile.h"
#include "ui/geometry/Path.h"

namespace ui {

namespace {

// Wraps a surface whose reference the Image now holds; cairo_surface_destroy drops it when the
// last copy goes.
std::shared_ptr<cairo_surface_t> own(cairo_surface_t* surface) {
    return std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy);
}

// "icon@2x" gives 2; only one digit from 1 to 9 counts, and a stem of just "@2x" or any other name
// gives 1.
double scaleFromName(const std::filesystem::path& path) {
    std::string stem = path.stem().string();
    if (stem.size() > 3 && stem[stem.size() - 3] == '@' && stem.back() == 'x') {
        char digit = stem[stem.size() - 2];
        if (digit >= '1' && digit <= '9') return digit - '0';
    }
    return 1;
}

}  // namespace

// On failure returns an empty Image and, if `failure` is given, a phrase meant to follow the path
// in a message.
Image Image::load(const std::filesystem::path& path, std::string* failure) {
    const auto fail = [&](std::string why) {
        if (failure) *failure = std::move(why);
        return Image{};
    };
    auto reading = foundation::AtomicFile::read(path, kMaxFileBytes);
    switch (reading.status) {
        case foundation::AtomicFile::ReadStatus::read:
            break;
        case foundation::AtomicFile::ReadStatus::missing:
            return fail("is missing");
        case foundation::AtomicFile::ReadStatus::notRegular:
            return fail("is not a regular file");
        case foundation::AtomicFile::ReadStatus::tooLarge:
            return fail("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
        case foundation::AtomicFile::ReadStatus::unreadable:
            return fail("is unreadable");
    }
    const std::string& bytes = reading.contents;

    // The signature, then the header chunk, which PNG puts first: its width and height say what
    // decoding would allocate.
    constexpr std::string_view signature("\x89PNG\r\n\x1A\n", 8);
    if (std::string_view(bytes).substr(0, signature.size()) != signature) return fail("is not a PNG");
    // The length and type that must open the first chunk; the size check guarantees the width and
    // height at offsets 16 and 20 are there to read.
    if (bytes.size() < 24 || std::string_view(bytes).substr(8, 8) != std::string_view("\0\0\0\x0DIHDR", 8))
        return fail("is damaged (no image header)");
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    // Rejected here, before cairo allocates the surface those dimensions would need.
    const std::uint32_t width = bigEndian(16), height = bigEndian(20);
    if (width == 0 || height == 0) return fail("is damaged (it declares no pixels)");
    if (width > std::uint32_t(kMaxPixelSide) || height > std::uint32_t(kMaxPixelSide) ||
        std::int64_t{width} * height > kMaxPixels)
        return fail("declares " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, more than " + std::to_string(kMaxPixelSide) + " a side or " +
                    std::to_string(kMaxPixels) + " in all");

    // The unread rest of the file; cairo's reads take from its front, and a read for more than
    // remains fails instead of copying past the end.
    struct Source {
        std::string_view rest;
    } source{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto& source = *static_cast<Source*>(closure);
            if (source.rest.size() < length) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, source.rest.data(), length);
            source.rest.remove_prefix(length);
            return CAIRO_STATUS_SUCCESS;
        },
        &source);
    if (const auto status = cairo_surface_status(surface); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        // Cairo says "error while reading from input stream" both for data cut short and for data
        // that does not decode.
        return fail(std::string("is damaged (") + cairo_status_to_string(status) + ")");
    }
    Image image;
    image.surface_ = own(surface);
    // A picture's point size is its pixels divided by this scale.
    image.scale_ = scaleFromName(path);
    return image;
}

// Only the first variant that exists is loaded: if it fails, the others are not tried.
Image Image::named(std::string_view name, const std::filesystem::path& directory, double scale,
                   std::string* failure) {
    std::string base(name);
    if (base.empty()) {
        if (failure) *failure = "no picture has an empty name";
        return {};
    }
    // Best first: the smallest scale at or above the screen's, then the largest below it.
    int order[3] = {3, 2, 1};
    // Screen scale 1.5 gives wanted 2 and the order 2, 3, 1; 2.5 gives 3, 2, 1; anything at or
    // below 1 gives 1, 2, 3.
    int wanted = int(std::ceil(std::clamp(scale, 1.0, 3.0)));
    int ranked[3];
    int n = 0;
    for (int s = wanted; s <= 3; ++s) ranked[n++] = s;
    for (int s : order)
        if (s < wanted) ranked[n++] = s;
    for (int s : ranked) {
        std::string file = s == 1 ? base + ".png" : base + "@" + std::to_string(s) + "x.png";
        std::error_code error;
        auto path = directory / file;
        // Only what is there is tried; a directory or FIFO in a picture's place is there, and
        // load() refuses it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) continue;
        std::string why;
        Image image = load(path, &why);
        if (!image && failure) *failure = path.string() + " " + why;
        return image;
    }
    if (failure)
        *failure =
            "no file " + base + "@3x.png, " + base + "@2x.png or " + base + ".png in " + directory.string();
    return {};
}

// Takes its own reference, so the caller keeps and still releases theirs; a scale that is not
// positive becomes 1.
Image Image::fromSurface(cairo_surface_t* surface, double scale) {
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return {};
    Image image;
    image.surface_ = own(cairo_surface_reference(surface));
    image.scale_ = scale > 0 ? scale : 1;
    return image;
}

Image Image::filled(Color color, Size size, double cornerRadius, double scale) {
    // The scale is rounded up to a whole number, with a small tolerance so that 2.0000000001 stays
    // 2 while 1.5 becomes 2.
    scale = std::isfinite(scale) && scale > 0 ? std::ceil(scale - 1e-9) : 1;
    // Pixel sides round up and are at least one: 10.3 points at scale 2 gives 21 pixels, so size()
    // reports 10.5.
    int w = std::max(1, int(std::ceil(size.width * scale)));
    int h = std::max(1, int(std::ceil(size.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    Path::roundedRect({0, 0, size.width, size.height}, cornerRadius).addTo(cr);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_fill(cr);
    cairo_destroy(cr);
    Image image;
    image.surface_ = own(surface);
    image.scale_ = scale;
    return image;
}

Size Image::size() const {
    if (!surface_) return {};
    return {pixelWidth() / scale_, pixelHeight() / scale_};
}

int Image::pixelWidth() const {
    return surface_ ? cairo_image_surface_get_width(surface_.get()) : 0;
}
int Image::pixelHeight() const {
    return surface_ ? cairo_image_surface_get_height(surface_.get()) : 0;
}

Image Image::withRenderingMode(ImageRenderingMode mode) const {
    Image copy = *this;
    copy.mode_ = mode;
    return copy;
}

Image Image::resizableImage(EdgeInsets capInsets) const {
    Image copy = *this;
    copy.resizable_ = true;
    copy.capInsets_ = capInsets;
    return copy;
}

bool Image::writePng(const std::filesystem::path& path) const {
    if (!surface_) return false;
    return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Coordinates outside the surface, or an empty Image, give clear.
Color Image::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return Color::clear();
    cairo_surface_t* s = surface_.get();
    // Flushes pending drawing so the data read below is current.
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    auto format = cairo_image_surface_get_format(s);
    const auto* row = data + y * stride;
    if (format == CAIRO_FORMAT_A8) return Color{0, 0, 0, row[x] / 255.0};
    std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    double a = format == CAIRO_FORMAT_RGB24 ? 255 : double((argb >> 24) & 0xFF);
    if (a == 0) return Color::clear();
    // Stored colour is premultiplied: alpha 128 with red 64 gives 64 / 128 = 0.5; the min guards
    // against channels above alpha.
    auto unpremultiply = [a](std::uint32_t c) { return std::min(1.0, c / a); };
    return Color{unpremultiply((argb >> 16) & 0xFF), unpremultiply((argb >> 8) & 0xFF),
                 unpremultiply(argb & 0xFF), a / 255.0};
}

}  // namespace ui
