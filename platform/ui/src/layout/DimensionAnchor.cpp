/*
 * Builds constraints on a size anchor. Each relation to another dimension anchor goes through
 * relate, with a multiplier of 1 unless a Multiplier is passed. The constant forms call
 * LayoutConstraint::make with no second anchor and a multiplier of 0, so the constraint compares
 * the size with a plain number. Every method returns a newly made shared constraint.
 */
#include "ui/layout/DimensionAnchor.h"

#include "ui/layout/LayoutConstraint.h"

namespace ui {

using layout::Relation;

std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintEqualTo(const DimensionAnchor& other,
                                                                     double constant) const {
    return relate(Relation::equal, other, 1, constant);
}
// The factor scales the other anchor's size. For example, a multiplier of 0.5 and a constant of 10
// ask for this size to equal half the other size plus 10.
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintEqualTo(const DimensionAnchor& other,
                                                                     Multiplier multiplier,
                                                                     double constant) const {
    return relate(Relation::equal, other, multiplier.value, constant);
}
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintLessThanOrEqualTo(const DimensionAnchor& other,
                                                                               double constant) const {
    return relate(Relation::lessThanOrEqual, other, 1, constant);
}
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintLessThanOrEqualTo(const DimensionAnchor& other,
                                                                               Multiplier multiplier,
                                                                               double constant) const {
    return relate(Relation::lessThanOrEqual, other, multiplier.value, constant);
}
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintGreaterThanOrEqualTo(
    const DimensionAnchor& other, double constant) const {
    return relate(Relation::greaterThanOrEqual, other, 1, constant);
}
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintGreaterThanOrEqualTo(
    const DimensionAnchor& other, Multiplier multiplier, double constant) const {
    return relate(Relation::greaterThanOrEqual, other, multiplier.value, constant);
}

// With no second anchor the constraint fixes the size itself, so constraintEqualToConstant(44)
// reads as size == 44. The 0 passed here matches what the constructor forces for a missing anchor
// anyway.
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintEqualToConstant(double constant) const {
    return LayoutConstraint::make(*this, Relation::equal, std::nullopt, 0, constant);
}
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintLessThanOrEqualToConstant(
    double constant) const {
    // Same shape as the equality, so the size may be anything up to the constant.
    return LayoutConstraint::make(*this, Relation::lessThanOrEqual, std::nullopt, 0, constant);
}
std::shared_ptr<LayoutConstraint> DimensionAnchor::constraintGreaterThanOrEqualToConstant(
    double constant) const {
    // Same shape as the equality, so the size may be anything from the constant upward.
    return LayoutConstraint::make(*this, Relation::greaterThanOrEqual, std::nullopt, 0, constant);
}

}  // namespace ui
