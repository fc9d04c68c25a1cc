/*
 * Builds constraints that share one immutable, reference-counted Data block (the reduced `lhs -
 * rhs` expression, the relation and the clipped strength) and tests whether that expression meets
 * its relation within a tolerance.
 */
#include "layout/Constraint.h"

#include <cmath>

namespace ui::layout {

Constraint::Constraint(const Expression& lhs, Relation relation, const Expression& rhs, double strength)
    : data_(std::make_shared<const Data>(Data{(lhs - rhs).reduced(), relation, strength::clip(strength)})) {}

Constraint::Constraint(const Constraint& other, double strength)
    : data_(std::make_shared<const Data>(
          Data{other.expression(), other.relation(), strength::clip(strength)})) {}

bool Constraint::isSatisfied(double tolerance) const {
    double v = expression().value();
    switch (relation()) {
        case Relation::lessThanOrEqual:
            // The tolerance widens each bound: with v = 5e-7 and the default 1e-6, all three
            // relations hold.
            return v <= tolerance;
        case Relation::greaterThanOrEqual:
            return v >= -tolerance;
        case Relation::equal:
            return std::abs(v) <= tolerance;
    }
    return false;
}

}  // namespace ui::layout
