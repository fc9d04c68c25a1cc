#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/drawing/Image.h"

namespace testsupport {

// Whether two pictures hold the same pixels: each read of an asset makes a new picture, so
// pictures are told apart by what they show, not by identity.
inline bool samePicture(const ui::Image& a, const ui::Image& b) {
    if (!a || !b || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// How far a screen's picture may stray from its reference and still match it. Text and edges drawn
// on another machine with the same packages differ, if at all, by a few levels at a few pixels;
// an element moved by a point, recoloured, drawn in another weight or left out changes hundreds of
// pixels by far more (the numbers were found by doing each of those to a screen).
struct PictureTolerance {
    int channel = 8;   // of 255, in each of red, green, blue and alpha
    long pixels = 24;  // pixels allowed beyond `channel`
};

// Where two pictures differ beyond a per-channel tolerance.
struct PictureDifference {
    bool sameSize = false;
    long beyond = 0;  // pixels with some channel off by more than the tolerance
    int largest = 0;  // the largest difference of any channel of any pixel
    // The box of the pixels beyond, in device pixels, edges included; meaningful when `beyond` > 0.
    int left = 0, top = 0, right = 0, bottom = 0;
};

PictureDifference comparePictures(const ui::Image& picture, const ui::Image& reference, int channelTolerance);

// The picture faded towards white, with the pixels beyond the tolerance in red; null when the sizes
// differ.
ui::Image differencePicture(const ui::Image& picture, const ui::Image& reference, int channelTolerance);

// The files of one picture check: the committed reference, and beside the build the new picture
// (always written, for a person to look at) and the diff picture (written when they differ).
struct ReferenceFiles {
    std::filesystem::path reference;
    std::filesystem::path picture;
    std::filesystem::path diff;
};

struct ReferenceCheck {
    bool matches = false;
    std::string report;  // what differs and where each picture is; what was rewritten
};

// Holds `picture` to its reference. A missing or different reference fails, unless `updating`,
// which rewrites it from the picture instead and says so; a reference within the tolerance is
// left as it is.
ReferenceCheck checkAgainstReference(const ui::Image& picture, std::string_view title,
                                     const ReferenceFiles& files, bool updating,
                                     PictureTolerance tolerance = {});

}  // namespace testsupport
