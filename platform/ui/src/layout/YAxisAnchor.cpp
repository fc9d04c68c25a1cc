/*
 * Builds constraints between two vertical anchors, one method per relation. Each passes its
 * relation, a multiplier of 1 and the caller's constant to the inherited relate, so the anchors
 * can differ only by that constant.
 */
#include "ui/layout/YAxisAnchor.h"

#include "ui/layout/LayoutConstraint.h"

namespace ui {

using layout::Relation;

std::shared_ptr<LayoutConstraint> YAxisAnchor::constraintEqualTo(const YAxisAnchor& other,
                                                                 double constant) const {
    return relate(Relation::equal, other, 1, constant);
}
std::shared_ptr<LayoutConstraint> YAxisAnchor::constraintLessThanOrEqualTo(const YAxisAnchor& other,
                                                                           double constant) const {
    // The constant passes through unchanged; only the relation differs from the other two.
    return relate(Relation::lessThanOrEqual, other, 1, constant);
}
std::shared_ptr<LayoutConstraint> YAxisAnchor::constraintGreaterThanOrEqualTo(const YAxisAnchor& other,
                                                                              double constant) const {
    return relate(Relation::greaterThanOrEqual, other, 1, constant);
}

}  // namespace ui
