#pragma once

#include <optional>
#include <vector>

#include "ui/geometry/Rect.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class Layer;

// What one painting walk over the tree paints, fixed before it starts: all of it, or — when the
// backdrop under a blur is kept as a picture of its own — only what lies under that blur (into
// the kept backdrop), or only the blur and what lies over it (over a copy of the kept backdrop).
struct WalkPlan {
    enum class Part { whole, belowSplit, fromSplit };
    Part part = Part::whole;
    // The blur view's layer where the tree splits, and the layers that lead to it from the root.
    const Layer* split = nullptr;
    std::vector<const Layer*> splitPath;
    // The kept backdrop the walk paints over, and whether it is opaque (painted over an opaque
    // background).
    cairo_surface_t* under = nullptr;
    bool backdropOpaque = false;
    // When `blurBox` is set, the walk's target holds no copy of the kept backdrop in the split
    // blur's box: the blur's copy replaces those pixels, or the group around it mixes with `under`
    // itself there. `blurOnly` (rectangles that do not overlap) is the part of the box that nothing
    // painted after the blur covers: the walk leaves it out, and the renderer writes it from the
    // blur's copy afterwards. `blurHidden`: pixels of the box a layer over the blur fills with
    // opaque colour, which the blur leaves be.
    std::optional<Rect> blurBox;
    std::vector<Rect> blurOnly;
    std::optional<Rect> blurHidden;

    bool splits() const { return part != Part::whole; }
    bool paintsBelowSplit() const { return part == Part::belowSplit; }
    bool paintsFromSplit() const { return part == Part::fromSplit; }
    bool leadsToSplit(const Layer& layer) const {
        for (const Layer* l : splitPath)
            if (l == &layer) return true;
        return false;
    }
    // The same walk over a target that holds the kept backdrop's copy everywhere.
    WalkPlan withoutBlurBox() const {
        WalkPlan plan = *this;
        plan.blurBox.reset();
        plan.blurOnly.clear();
        plan.blurHidden.reset();
        return plan;
    }
};

}  // namespace ui
