/*
 * Maps each solver outcome to a short message for logs and errors.
 */
#include "layout/SolverStatus.h"

namespace ui::layout {

std::string_view toString(SolverStatus status) {
    switch (status) {
        case SolverStatus::ok:
            return "ok";
        case SolverStatus::duplicateConstraint:
            return "duplicate constraint";
        case SolverStatus::unknownConstraint:
            return "unknown constraint";
        case SolverStatus::unsatisfiableConstraint:
            return "unsatisfiable constraint";
        case SolverStatus::duplicateEditVariable:
            return "duplicate edit variable";
        case SolverStatus::unknownEditVariable:
            return "unknown edit variable";
        case SolverStatus::badRequiredStrength:
            return "edit variable at required strength";
        case SolverStatus::internalError:
            return "internal solver error";
    }
    // Reached only for a value outside the listed enumerators.
    return "unknown status";
}

}  // namespace ui::layout
