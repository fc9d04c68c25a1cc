#pragma once

#include "ui/layout/LayoutAnchor.h"

namespace ui {

// A vertical position: top, bottom or centre Y. The new constraint is
// inactive until activated.
class YAxisAnchor : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;

    std::shared_ptr<LayoutConstraint> constraintEqualTo(const YAxisAnchor& other, double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const YAxisAnchor& other,
                                                                  double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const YAxisAnchor& other,
                                                                     double constant = 0) const;
};

}  // namespace ui
