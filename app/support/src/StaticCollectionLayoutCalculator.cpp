/*
 * Fills each absent dimension from the workspace size; spacing and scroll direction play no part.
 */
#include "support/StaticCollectionLayoutCalculator.h"

namespace vistrel {

LayoutSize StaticCollectionLayoutCalculator::itemSize(const FlowLayoutMetrics& layout) const {
    return {width_.value_or(layout.workspaceSize.width), height_.value_or(layout.workspaceSize.height)};
}

}  // namespace vistrel
