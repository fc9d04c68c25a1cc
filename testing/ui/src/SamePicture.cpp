/*
 * Compares a rendered picture with a stored reference PNG and reports where they differ. Both
 * pictures are first copied to premultiplied ARGB surfaces through cairo and then walked row by
 * row. comparePictures counts the pixels whose largest channel difference exceeds the tolerance
 * and puts a box around them. differencePicture paints those pixels red over a faded copy of the
 * new picture. checkAgainstReference writes the new picture, loads the reference and decides; it
 * then either rewrites the reference or writes a diff and a report naming each file.
 */
#include "testsupport/SamePicture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <system_error>

namespace testsupport {

namespace {

using Surface = std::shared_ptr<cairo_surface_t>;

// The picture as premultiplied ARGB, whatever format it was read or drawn in (a PNG without
// alpha reads as RGB24, a mask as A8).
Surface argbCopy(const ui::Image& image) {
    // The SOURCE operator replaces the target's pixels instead of blending over the empty new
    // surface, so translucent pixels keep their values in the copy.
    const int w = image.pixelWidth(), h = image.pixelHeight();
    Surface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(copy.get());
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The surface is flushed so that cairo's pending drawing is in memory before row() reads the
    // raw data.
    cairo_surface_flush(copy.get());
    return copy;
}

// Rows start stride bytes apart, which may be more than four times the width. Each 32-bit word is
// one ARGB32 pixel in native byte order.
const std::uint32_t* row(const Surface& surface, int y) {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                                  std::ptrdiff_t{y} *
                                                      cairo_image_surface_get_stride(surface.get()));
}

// Checks all four bytes, alpha included, and returns the largest difference. For example,
// 0xFF102030 against 0xFF10202A gives 6, from the low bytes 0x30 and 0x2A.
int channelDifference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return largest;
}

bool sameSize(const ui::Image& a, const ui::Image& b) {
    return a && b && a.pixelWidth() == b.pixelWidth() && a.pixelHeight() == b.pixelHeight();
}

std::string sizeText(const ui::Image& image) {
    return std::to_string(image.pixelWidth()) + "x" + std::to_string(image.pixelHeight());
}

bool writePicture(const ui::Image& image, const std::filesystem::path& path) {
    std::error_code error;
    // An error from creating the folders is ignored; only writePng's answer is returned.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    return image.writePng(path);
}

}  // namespace

PictureDifference comparePictures(const ui::Image& picture, const ui::Image& reference,
                                  int channelTolerance) {
    PictureDifference difference;
    // A null picture or a size mismatch returns sameSize false with zero counts, which
    // checkAgainstReference reports as a size problem.
    if (!sameSize(picture, reference)) return difference;
    difference.sameSize = true;
    const Surface a = argbCopy(picture), b = argbCopy(reference);
    const int w = picture.pixelWidth(), h = picture.pixelHeight();
    // The box starts inverted, with left at the width and right at -1, so the first pixel beyond
    // the tolerance sets all four edges.
    difference.left = w;
    difference.top = h;
    difference.right = difference.bottom = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* ra = row(a, y);
        const std::uint32_t* rb = row(b, y);
        for (int x = 0; x < w; ++x) {
            // Identical words skip the channel arithmetic, which is the common case.
            if (ra[x] == rb[x]) continue;
            const int d = channelDifference(ra[x], rb[x]);
            // largest also counts pixels within the tolerance, so a matching picture can still
            // report a nonzero largest difference.
            difference.largest = std::max(difference.largest, d);
            if (d <= channelTolerance) continue;
            ++difference.beyond;
            difference.left = std::min(difference.left, x);
            difference.right = std::max(difference.right, x);
            difference.top = std::min(difference.top, y);
            difference.bottom = std::max(difference.bottom, y);
        }
    }
    // With nothing beyond the tolerance, the inverted box is reset to zeros so that neither the
    // width nor -1 reaches a report.
    if (difference.beyond == 0) difference.left = difference.top = difference.right = difference.bottom = 0;
    return difference;
}

ui::Image differencePicture(const ui::Image& picture, const ui::Image& reference, int channelTolerance) {
    if (!sameSize(picture, reference)) return {};
    const Surface a = argbCopy(picture), b = argbCopy(reference);
    const int w = picture.pixelWidth(), h = picture.pixelHeight();
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // cairo needs a flush before its data is written directly and a mark_dirty afterwards, which
    // comes after the loop.
    cairo_surface_flush(out);
    unsigned char* data = cairo_image_surface_get_data(out);
    const int stride = cairo_image_surface_get_stride(out);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* ra = row(a, y);
        const std::uint32_t* rb = row(b, y);
        auto* target = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
        for (int x = 0; x < w; ++x) {
            if (channelDifference(ra[x], rb[x]) > channelTolerance) {
                // Opaque pure red in ARGB32.
                target[x] = 0xFFFF0000u;
                continue;
            }
            // The new picture over white, three quarters of the way to white: enough to find one's
            // way on the screen while the red stands out.
            const std::uint32_t p = ra[x];
            // Adding 255 - alpha to a premultiplied channel lays it over white, and the distance
            // to white is then cut to a quarter. An opaque black channel gives 0 over white and
            // 255 - 255/4 = 192. The grey 51 gives 204. A transparent pixel stays 255.
            const std::uint32_t alpha = p >> 24;
            std::uint32_t faded = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t overWhite = ((p >> shift) & 0xFF) + (255 - alpha);
                faded |= (255 - (255 - overWhite) / 4) << shift;
            }
            target[x] = faded;
        }
    }
    cairo_surface_mark_dirty(out);
    // The result keeps the new picture's scale.
    ui::Image image = ui::Image::fromSurface(out, picture.scale());
    cairo_surface_destroy(out);
    return image;
}

ReferenceCheck checkAgainstReference(const ui::Image& picture, std::string_view title,
                                     const ReferenceFiles& files, bool updating, PictureTolerance tolerance) {
    ReferenceCheck check;
    std::ostringstream report;
    // A null picture fails at once, without writing any file or removing an old diff.
    if (!picture) {
        report << "picture " << title << ": nothing was drawn";
        check.report = report.str();
        return check;
    }
    // The new picture is written before anything is decided, so it exists whether the check
    // matches, fails or updates.
    const bool written = writePicture(picture, files.picture);
    std::error_code error;
    std::filesystem::remove(files.diff, error);  // a diff left by an earlier run no longer says anything

    std::error_code missing;
    // The error_code form returns false instead of throwing when the file or its folder is
    // missing. That lets the missing case and the unreadable case be told apart below.
    const bool exists = std::filesystem::is_regular_file(files.reference, missing);
    const ui::Image reference = exists ? ui::Image::load(files.reference) : ui::Image{};
    PictureDifference difference;
    std::string problem;
    if (!reference) {
        problem = exists ? "its reference cannot be read" : "it has no reference";
    } else {
        difference = comparePictures(picture, reference, tolerance.channel);
        if (!difference.sameSize) {
            problem = "it is " + sizeText(picture) + " pixels, its reference " + sizeText(reference);
        } else if (difference.beyond > tolerance.pixels) {
            std::ostringstream text;
            text << difference.beyond << " pixels differ by more than " << tolerance.channel
                 << " levels in a channel (at most " << tolerance.pixels << " may; the largest difference is "
                 << difference.largest << "), between x " << difference.left << "-" << difference.right
                 << " and y " << difference.top << "-" << difference.bottom;
            problem = text.str();
        }
    }

    if (problem.empty()) {
        check.matches = true;
        report << "picture " << title << " matches " << files.reference.string();
        check.report = report.str();
        return check;
    }
    // The reference is written only when there is a problem, so a reference within the tolerance
    // keeps its bytes. The check then counts as a match exactly when that write succeeds.
    if (updating) {
        check.matches = writePicture(picture, files.reference);
        report << "picture " << title << ": " << problem << "; "
               << (check.matches ? "rewrote " : "could not write ") << files.reference.string();
        check.report = report.str();
        return check;
    }

    report << "picture " << title << " does not match its reference: " << problem
           << "\n  reference:   " << files.reference.string() << "\n  new picture: "
           << (written ? files.picture.string() : "(could not be written to " + files.picture.string() + ")");
    // A diff is written only when the sizes agree and some pixel lies beyond the tolerance, which
    // a size mismatch or a missing reference never gives.
    if (difference.sameSize && difference.beyond > 0) {
        const bool diffWritten =
            writePicture(differencePicture(picture, reference, tolerance.channel), files.diff);
        report << "\n  diff:        " << (diffWritten ? "" : "(could not be written) ") << files.diff.string()
               << " (the differing pixels in red)";
    }
    if (!reference && !exists)
        report << "\n  For a new picture, look at it, then run scripts/update-snapshots to add it.";
    else
        report << "\n  When the screen is meant to change, look at the new picture"
               << (difference.sameSize ? " and the diff" : "") << ", then run scripts/update-snapshots.";
    check.report = report.str();
    return check;
}

}  // namespace testsupport
