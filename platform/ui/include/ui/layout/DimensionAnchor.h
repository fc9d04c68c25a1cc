#pragma once

#include "ui/layout/LayoutAnchor.h"

namespace ui {

// A factor on the other anchor, spelled out so that it is never taken for a constant:
// width.constraintEqualTo(height, Multiplier{1.5}).
struct Multiplier {
    double value = 1;
};

// A width or height. Relates to another dimension (times a multiplier, plus a constant) or to a
// constant alone. The new constraint is inactive until activated.
class DimensionAnchor : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;

    std::shared_ptr<LayoutConstraint> constraintEqualTo(const DimensionAnchor& other,
                                                        double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintEqualTo(const DimensionAnchor& other, Multiplier multiplier,
                                                        double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const DimensionAnchor& other,
                                                                  double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const DimensionAnchor& other,
                                                                  Multiplier multiplier,
                                                                  double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const DimensionAnchor& other,
                                                                     double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const DimensionAnchor& other,
                                                                     Multiplier multiplier,
                                                                     double constant = 0) const;

    std::shared_ptr<LayoutConstraint> constraintEqualToConstant(double constant) const;
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
};

}  // namespace ui
