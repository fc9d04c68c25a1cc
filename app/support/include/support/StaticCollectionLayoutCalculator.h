#pragma once

#include <optional>

#include "support/CollectionLayoutCalculator.h"

namespace vistrel {

// Fixed item dimensions; an absent one takes the whole item area in that dimension.
class StaticCollectionLayoutCalculator final : public CollectionLayoutCalculator {
public:
    StaticCollectionLayoutCalculator(std::optional<double> width, std::optional<double> height)
        : width_(width), height_(height) {}

    std::optional<double> width() const { return width_; }
    std::optional<double> height() const { return height_; }

    LayoutSize itemSize(const FlowLayoutMetrics& layout) const override;

private:
    std::optional<double> width_;
    std::optional<double> height_;
};

}  // namespace vistrel
