#pragma once

#include "ui/layout/LayoutAnchor.h"

namespace ui {

// A horizontal position: leading, trailing, left, right or centre X. The new constraint is
// inactive until activated.
class XAxisAnchor : public LayoutAnchor {
public:
    using LayoutAnchor::LayoutAnchor;

    std::shared_ptr<LayoutConstraint> constraintEqualTo(const XAxisAnchor& other, double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const XAxisAnchor& other,
                                                                  double constant = 0) const;
    std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const XAxisAnchor& other,
                                                                     double constant = 0) const;
};

}  // namespace ui
