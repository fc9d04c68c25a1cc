#pragma once

#include <string>

#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Size.h"

namespace ui {

// A screen the headless host pretends to be.
struct DeviceProfile {
    std::string name;
    Size size;
    double scale = 1;
    EdgeInsets safeArea;
    double pixelsPerInch = 96;

    // A phone of 390 x 844 points at scale 3 with a notch and a home indicator.
    static DeviceProfile phone() { return {"phone", {390, 844}, 3, {47, 0, 34, 0}, 460}; }
    // The same size at scale 1 without safe-area insets: the desktop window.
    static DeviceProfile flat() { return {"flat", {390, 844}, 1, {}, 96}; }
};

}  // namespace ui
