#pragma once

#include "support/CollectionLayoutCalculator.h"

namespace vistrel {

// Items of a fixed aspect ratio (width / height) in a fixed number of columns across the
// scrolling direction, plus a fixed length along it (room for a caption).
class AspectedCollectionLayoutCalculator final : public CollectionLayoutCalculator {
public:
    // Fewer than one column is a programmer error: reported, then one column.
    AspectedCollectionLayoutCalculator(double ratio, int columns, double additionalSize);

    double ratio() const { return ratio_; }
    int columns() const { return columns_; }
    double additionalSize() const { return additionalSize_; }

    LayoutSize itemSize(const FlowLayoutMetrics& layout) const override;

private:
    double ratio_;
    int columns_;
    double additionalSize_;
};

}  // namespace vistrel
