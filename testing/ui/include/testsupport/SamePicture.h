#pragma once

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

}  // namespace testsupport
