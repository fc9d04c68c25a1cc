/*
 * Every anchor relation funnels through relate, which passes both anchors, the relation, the
 * multiplier and the constant to LayoutConstraint::make unchanged.
 */
#include "ui/layout/LayoutAnchor.h"

#include "ui/layout/LayoutConstraint.h"

namespace ui {

std::shared_ptr<LayoutConstraint> LayoutAnchor::relate(layout::Relation relation, const LayoutAnchor& other,
                                                       double multiplier, double constant) const {
    return LayoutConstraint::make(*this, relation, other, multiplier, constant);
}

}  // namespace ui
