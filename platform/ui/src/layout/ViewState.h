#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "ConstraintRecord.h"
#include "layout/Constraint.h"
#include "layout/Variable.h"
#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Size.h"
#include "ui/layout/LayoutEngine.h"

namespace ui {
class View;
class LayoutGuide;
}  // namespace ui

namespace ui::layout {

class ConstraintEngine;

// The engine's bookkeeping on one view: its frame variables (in the superview's coordinates), whether
// the engine positions it, the constraints that read it, and its intrinsic-size constraints. Owned by
// the view; its end takes the view's constraints out of the engine.
class ViewState final : public ViewLayoutState {
public:
    ViewState(View& view, std::shared_ptr<ConstraintEngine> engine);
    ~ViewState() override;
    ViewState(const ViewState&) = delete;
    ViewState& operator=(const ViewState&) = delete;

    View& view;
    std::shared_ptr<ConstraintEngine> engine;
    Variable x{"x"}, y{"y"}, width{"width"}, height{"height"};

    // What the constraints reading this view saw when they were built.
    struct Snapshot {
        View* superview = nullptr;
        bool driven = false;
        Rect frame;
        EdgeInsets safeArea;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot;
    struct Dependent {
        ConstraintRecord* record;
        unsigned mask;
    };
    std::vector<Dependent> dependents;

    int placingConstraints = 0;  // active constraints that place this view
    bool driven = false;         // the engine sets the frame
    std::size_t drivenIndex = 0;
    bool hasSolvedFrame = false;
    Rect solvedFrame;

    // Intrinsic content size as last measured, at the width the view had then.
    Size intrinsicSize{-1, -1};
    float intrinsicPriorities[4] = {0, 0, 0, 0};
    double measuredWidth = NAN;
    std::vector<Constraint> intrinsicConstraints;
    bool intrinsicQueued = false;

    std::shared_ptr<LayoutGuide> safeAreaGuide;
};

}  // namespace ui::layout
