/*
 * Sizes grid items from the workspace length across the scrolling direction, less the gaps between
 * columns, split evenly among the columns.
 */
#include "support/RatioCollectionLayoutCalculator.h"

#include <algorithm>

#include "fundrel/Assertions.h"

namespace vistrel {

AspectedCollectionLayoutCalculator::AspectedCollectionLayoutCalculator(double ratio, int columns,
                                                                       double additionalSize)
    : ratio_(ratio), columns_(std::max(columns, 1)), additionalSize_(additionalSize) {
    // The stored count is clamped before the report, so a handler that returns still leaves a
    // usable one-column calculator; the check reads the argument, not the field.
    if (columns < 1) fundrel::assertionWrapperFailure("invalid columns number", "columns must be > 0");
}

LayoutSize AspectedCollectionLayoutCalculator::itemSize(const FlowLayoutMetrics& layout) const {
    double spacing = layout.minimumInteritemSpacing;
    double available = 0;
    switch (layout.scrollDirection) {
        case ScrollDirection::vertical:
            available = layout.workspaceSize.width;
            break;
        case ScrollDirection::horizontal:
            available = layout.workspaceSize.height;
            break;
    }
    // Spacing falls only between columns: two columns at spacing 20 in a 320-wide list leave 300,
    // a side of 150 each, and at ratio 0.8 a height of 187.5.
    available -= spacing * static_cast<double>(columns_ - 1);
    // An area no wider than the gaps gives the empty size rather than a negative one.
    if (available <= 0) return {};

    double side = available / static_cast<double>(columns_);
    switch (layout.scrollDirection) {
        case ScrollDirection::vertical:
            return {side, side / ratio_ + additionalSize_};
        case ScrollDirection::horizontal:
            return {side * ratio_ + additionalSize_, side};
    }
    return {};
}

}  // namespace vistrel
