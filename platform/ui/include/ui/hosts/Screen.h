#pragma once

#include <memory>

#include "foundation/Replaceable.h"
#include "ui/geometry/Rect.h"

namespace ui {

// The display a window shows on: its size in points, its scale (pixels per point) and its
// physical density. The acuity test sizes its letters from pointsPerInch().
class Screen {
public:
    Screen(Size size, double scale, double pixelsPerInch) : size_(size), scale_(scale), ppi_(pixelsPerInch) {}

    // The screen the hosts put in slot(); a 390 x 844 point screen at scale 3 while it holds none.
    static std::shared_ptr<Screen> main();
    static foundation::Replaceable<std::shared_ptr<Screen>>& slot();

    Rect bounds() const { return {{0, 0}, size_}; }
    Size size() const { return size_; }
    double scale() const { return scale_; }
    double pixelsPerInch() const { return ppi_; }
    double pointsPerInch() const { return ppi_ / scale_; }

private:
    Size size_;
    double scale_;
    double ppi_;
};

}  // namespace ui
