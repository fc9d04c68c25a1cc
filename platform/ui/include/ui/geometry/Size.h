#pragma once

namespace ui {

// A width and height in points.
struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
    constexpr Size operator*(double s) const { return {width * s, height * s}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    static constexpr Size zero() { return {}; }
};

}  // namespace ui
