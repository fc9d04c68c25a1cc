#pragma once

#include <cstddef>
#include <memory>

#include "layout/Constraint.h"
#include "layout/SolverStatus.h"
#include "layout/Variable.h"

namespace ui::layout {

class SolverTableau;

// An incremental Cassowary solver: a dual simplex tableau over restricted slack and error variables.
// Required constraints always hold; among the others the solver minimises the sum of each one's error
// times its strength. Adding or removing a constraint, or suggesting a value for an edit variable,
// re-optimises from the current solution, so small changes cost little. Values reach the variables on
// `updateVariables()`.
class Solver {
public:
    Solver();
    ~Solver();
    Solver(Solver&&) noexcept;
    Solver& operator=(Solver&&) noexcept;

    SolverStatus addConstraint(const Constraint& constraint);
    SolverStatus removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;

    // An edit variable takes values suggested from outside (a drag, an animation) at the given
    // strength, which must be below required.
    SolverStatus addEditVariable(const Variable& variable, double strength);
    SolverStatus removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    SolverStatus suggestValue(const Variable& variable, double value);

    // Writes the solved value into every variable the solver holds.
    void updateVariables();
    // The solved value of one variable (0 for a variable the solver does not hold).
    double valueOf(const Variable& variable) const;

    std::size_t constraintCount() const;
    std::size_t variableCount() const;
    // Drops every constraint, edit and variable.
    void reset();

private:
    std::unique_ptr<SolverTableau> tableau_;
};

}  // namespace ui::layout
