#pragma once

namespace vistrel {

// A width and a height in points.
struct LayoutSize {
    double width = 0;
    double height = 0;

    friend bool operator==(const LayoutSize&, const LayoutSize&) = default;
};

}  // namespace vistrel
