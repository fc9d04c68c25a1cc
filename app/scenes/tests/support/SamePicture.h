#pragma once

#include "ui/drawing/Image.h"

namespace vistrel::testing {

// Whether two pictures are of one size and agree on a grid of 7 x 7 sample pixels: enough to tell
// the bundle's pictures apart, however often each one is loaded.
inline bool samePicture(const ui::Image& a, const ui::Image& b) {
    if (!a || !b || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j)
            if (a.pixel(a.pixelWidth() * i / 8, a.pixelHeight() * j / 8) !=
                b.pixel(b.pixelWidth() * i / 8, b.pixelHeight() * j / 8))
                return false;
    return true;
}

}  // namespace vistrel::testing
