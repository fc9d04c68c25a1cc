#pragma once

#include "support/FlowLayoutMetrics.h"
#include "support/LayoutSize.h"

namespace vistrel {

// Derives the size of every item from the space that a flow layout offers.
class CollectionLayoutCalculator {
public:
    virtual ~CollectionLayoutCalculator() = default;
    virtual LayoutSize itemSize(const FlowLayoutMetrics& layout) const = 0;
};

}  // namespace vistrel
