#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "layout/Expression.h"
#include "layout/Strength.h"
#include "ui/layout/Relation.h"

namespace ui::layout {

// A linear relation `lhs <relation> rhs` with a strength, kept as `lhs - rhs <relation> 0`.
// Copies share one identity, which is how a solver finds the constraint again for removal.
class Constraint {
public:
    Constraint(const Expression& lhs, Relation relation, const Expression& rhs,
               double strength = strength::required);
    // The same relation at another strength; a new identity.
    Constraint(const Constraint& other, double strength);

    const Expression& expression() const { return data_->expression; }
    Relation relation() const { return data_->relation; }
    double strength() const { return data_->strength; }
    bool isRequired() const { return data_->strength >= strength::required; }

    // Whether the relation holds for the variables' current values, within `tolerance`.
    bool isSatisfied(double tolerance = 1e-6) const;

    const void* id() const { return data_.get(); }
    friend bool operator==(const Constraint& a, const Constraint& b) { return a.data_ == b.data_; }

private:
    struct Data {
        Expression expression;
        Relation relation;
        double strength;
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace ui::layout

template <>
struct std::hash<ui::layout::Constraint> {
    std::size_t operator()(const ui::layout::Constraint& c) const noexcept {
        return std::hash<const void*>{}(c.id());
    }
};
