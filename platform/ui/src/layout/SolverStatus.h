#pragma once

#include <string_view>

namespace ui::layout {

// The outcome of a solver call. Anything but `ok` leaves the solver as it was before the call.
enum class SolverStatus {
    ok,
    duplicateConstraint,      // the constraint is already in the solver
    unknownConstraint,        // removal of a constraint the solver does not hold
    unsatisfiableConstraint,  // a required constraint contradicts the required ones already held
    duplicateEditVariable,
    unknownEditVariable,
    badRequiredStrength,  // edit variables must be weaker than required
    internalError,        // the tableau lost a pivot; a fault of the solver, never of the input
};

std::string_view toString(SolverStatus status);

}  // namespace ui::layout
