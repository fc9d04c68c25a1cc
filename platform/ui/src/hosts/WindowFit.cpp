#include "hosts/WindowFit.h"

#include "ui/rendering/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Where a span of `length` starts within [from, from + room): at `wanted` as far as it fits, its
// near edge first when it cannot fit at all.
double placed(double wanted, double length, double from, double room) {
    return std::max(from, std::min(wanted, from + room - length));
}

}  // namespace

Size WindowFit::pixelSize(Size points, double scale) {
    return Renderer::pixelSize(points, scale);
}

double WindowFit::naturalScale(std::optional<double> dotsPerInch) {
    if (!dotsPerInch || !std::isfinite(*dotsPerInch) || *dotsPerInch <= 0) return 1;
    return std::clamp(std::round(*dotsPerInch / 96.0), 1.0, 3.0);
}

WindowFit WindowFit::fit(const Input& input) {
    const EdgeInsets& frame = input.frame;
    const Rect& usable = input.usable;
    const double natural =
        std::isfinite(input.naturalScale) && input.naturalScale > 0 ? input.naturalScale : 1.0;
    // The room inside the frame, in whole pixels.
    const double roomWidth = std::floor(usable.width() - frame.horizontal());
    const double roomHeight = std::floor(usable.height() - frame.vertical());
    double scale = natural;
    if (input.points.width > 0) scale = std::min(scale, roomWidth / input.points.width);
    if (input.points.height > 0) scale = std::min(scale, roomHeight / input.points.height);
    if (!std::isfinite(scale)) scale = natural;
    scale = std::max(scale, std::min(natural, minimumScale));

    WindowFit fit;
    fit.scale = scale;
    Size pixels = pixelSize(input.points, scale);
    // The frame's outer edges, placed within the usable area.
    const double outerWidth = pixels.width + frame.horizontal();
    const double outerHeight = pixels.height + frame.vertical();
    double outerX = usable.x() + std::floor((usable.width() - outerWidth) / 2);
    double outerY = usable.y() + std::floor((usable.height() - outerHeight) / 2);
    if (input.at) {
        outerX = input.at->x - frame.left;
        outerY = input.at->y - frame.top;
    }
    outerX = placed(outerX, outerWidth, usable.x(), usable.width());
    outerY = placed(outerY, outerHeight, usable.y(), usable.height());
    fit.window = {outerX + frame.left, outerY + frame.top, pixels.width, pixels.height};
    return fit;
}

}  // namespace ui
