/*
 * Keeps resampled copies of an image surface attached to that surface as cairo user data, so a
 * second request for the same pixel size returns the copy already made. Each source holds up to
 * four copies in a ring, and a new size takes the slot at next, destroying the copy that was
 * there. The destroy callback set with the user data frees the copies when the source surface is
 * destroyed. Returned pointers are therefore borrowed and last no longer than the source, or than
 * their slot.
 */
#include "ResampledImage.h"

#include <array>
#include <cstddef>

namespace ui {

namespace {

// How many sizes of one picture are kept; a picture shown at more sizes replaces its oldest copy.
constexpr std::size_t kSizesPerPicture = 4;

// A fixed ring of copies; next is the slot that the next new size will take, wrapping around after
// the fourth.
struct Copies {
    struct Copy {
        int width = 0;
        int height = 0;
        cairo_surface_t* surface = nullptr;
    };
    std::array<Copy, kSizesPerPicture> copies;
    std::size_t next = 0;

    ~Copies() {
        for (auto& copy : copies)
            if (copy.surface) cairo_surface_destroy(copy.surface);
    }
};

// cairo identifies user data by this key's address only; the key marks the copies stored on each
// source.
const cairo_user_data_key_t kCopiesKey{};

cairo_surface_t* resample(cairo_surface_t* source, int width, int height) {
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    cairo_t* cr = cairo_create(copy);
    cairo_scale(cr, double(width) / cairo_image_surface_get_width(source),
                double(height) / cairo_image_surface_get_height(source));
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    // PAD extends the edge pixels, so the filter does not blend transparency in at the borders.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

}  // namespace

cairo_surface_t* resampledImage(cairo_surface_t* source, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    auto* copies = static_cast<Copies*>(cairo_surface_get_user_data(source, &kCopiesKey));
    if (!copies) {
        copies = new Copies;
        if (cairo_surface_set_user_data(source, &kCopiesKey, copies, [](void* data) {
                delete static_cast<Copies*>(data);
            }) != CAIRO_STATUS_SUCCESS) {
            // If cairo refuses the user data, the copies are freed here, because no destroy
            // callback will ever run for them.
            delete copies;
            return nullptr;
        }
    }
    for (const auto& copy : copies->copies)
        if (copy.surface && copy.width == width && copy.height == height) return copy.surface;

    cairo_surface_t* made = resample(source, width, height);
    if (!made) return nullptr;
    auto& slot = copies->copies[copies->next];
    if (slot.surface) cairo_surface_destroy(slot.surface);
    slot = {width, height, made};
    // For example, once sizes A, B, C and D fill slots 0 to 3, next is back at 0 and a fifth size
    // E replaces A.
    copies->next = (copies->next + 1) % kSizesPerPicture;
    return made;
}

}  // namespace ui
