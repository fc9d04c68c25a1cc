#pragma once

#include "support/LayoutSize.h"

namespace vistrel {

enum class ScrollDirection { vertical, horizontal };

// What the layout calculators read of a flow layout: which way it scrolls, the least spacing
// between items across that direction, and the area in which items are laid out.
struct FlowLayoutMetrics {
    ScrollDirection scrollDirection = ScrollDirection::vertical;
    double minimumInteritemSpacing = 0;
    LayoutSize workspaceSize;
};

}  // namespace vistrel
