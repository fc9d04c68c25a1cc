#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layout/Constraint.h"

namespace ui {
class LayoutConstraint;
}

namespace ui::layout {

class ViewState;

// What the expression of an active constraint read from a view; a change of any of these makes the
// constraint stale.
enum DependencyMask : unsigned {
    dependsOnSuperview = 1u << 0,  // the path from an item up to the reference view
    dependsOnDriven = 1u << 1,     // whether the view is positioned by the engine (variables or constants)
    dependsOnPosition = 1u << 2,   // a frame origin read as a constant
    dependsOnSize = 1u << 3,       // a size read as a constant
    dependsOnSafeArea = 1u << 4,   // the safe-area insets of a guide's owner
};

// An active layout constraint as the engine holds it: the solver constraint built from it and the
// views its expression read.
struct ConstraintRecord {
    struct Dependency {
        ViewState* state;
        unsigned mask;
    };

    std::shared_ptr<LayoutConstraint> constraint;
    std::optional<Constraint> solved;  // present while it is in the solver
    std::vector<Dependency> dependencies;
    ViewState* placed = nullptr;  // the view whose frame this constraint helps decide
    bool stale = false;
};

}  // namespace ui::layout
