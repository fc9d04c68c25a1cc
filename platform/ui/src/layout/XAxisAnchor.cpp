/*
 * Builds constraints between two horizontal anchors, one method per relation, each handing its
 * relation and constant to the inherited relate. The multiplier is always 1, so the constant is
 * the only offset between the two anchors.
 */
#include "ui/layout/XAxisAnchor.h"

#include "ui/layout/LayoutConstraint.h"

namespace ui {

using layout::Relation;

std::shared_ptr<LayoutConstraint> XAxisAnchor::constraintEqualTo(const XAxisAnchor& other,
                                                                 double constant) const {
    // With constant 0 this asks for the two anchors to coincide.
    return relate(Relation::equal, other, 1, constant);
}
std::shared_ptr<LayoutConstraint> XAxisAnchor::constraintLessThanOrEqualTo(const XAxisAnchor& other,
                                                                           double constant) const {
    return relate(Relation::lessThanOrEqual, other, 1, constant);
}
std::shared_ptr<LayoutConstraint> XAxisAnchor::constraintGreaterThanOrEqualTo(const XAxisAnchor& other,
                                                                              double constant) const {
    return relate(Relation::greaterThanOrEqual, other, 1, constant);
}

}  // namespace ui
