#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "rendering/BackdropBlur.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"

namespace ui {

class ShadowMaskCache;

// One painting walk of the renderer over the tree: all of it, or — when the backdrop under a blur
// is kept as a picture of its own — only what lies under that blur (into the kept backdrop), or
// only the blur and what lies over it (over a copy of the kept backdrop).
struct FramePass {
    enum class Part { whole, belowSplit, fromSplit };
    Part part = Part::whole;
    // The blur view's layer where the tree splits, and the layers that lead to it from the root.
    const Layer* split = nullptr;
    std::vector<const Layer*> splitPath;
    bool splitReached = false;
    // The layer whose content is being drawn.
    const Layer* drawing = nullptr;
    // Whether the kept backdrop is opaque (painted over an opaque background), and the device
    // pixels the split blur filled with its copy of it this walk, if it filled its whole box.
    bool backdropOpaque = false;
    std::optional<Rect> splitCovers;
    // Where the split blur's copy went when it covered its box: straight onto the frame, or into
    // the group around it that mixes over the kept backdrop (`mixingGroup`, mixed at `mixAlpha`).
    enum class SplitInto { elsewhere, frame, mixingGroup };
    SplitInto splitInto = SplitInto::elsewhere;
    cairo_surface_t* mixingGroup = nullptr;
    double mixAlpha = 1;
    // The kept backdrop. When `blurBox` is set, the walk's target holds no copy of it in the split
    // blur's box: the blur's copy replaces those pixels, or the group around it mixes with `under`
    // itself there. `blurOnly` (rectangles that do not overlap) is the part of the box that nothing
    // painted after the blur covers: the walk leaves it out, and the renderer writes it from the
    // blur's copy afterwards.
    cairo_surface_t* under = nullptr;
    std::optional<Rect> blurBox;
    std::vector<Rect> blurOnly;
    // Pixels of the box a layer over the blur fills with opaque colour: the blur leaves them be.
    std::optional<Rect> blurHidden;
    // The state the renderer keeps for each blur view it paints, and the shadow masks it keeps.
    std::unordered_map<const Layer*, std::unique_ptr<BackdropBlur>>* blurs = nullptr;
    ShadowMaskCache* masks = nullptr;

    bool leadsToSplit(const Layer& layer) const {
        for (const Layer* l : splitPath)
            if (l == &layer) return true;
        return false;
    }
    BackdropBlur* blurOf(const Layer& layer) const {
        if (!blurs) return nullptr;
        auto it = blurs->find(&layer);
        return it == blurs->end() ? nullptr : it->second.get();
    }
};

// Whether a layer shows at all.
inline bool drawsAnything(const Layer& layer) {
    return !layer.isHidden() && layer.presentation().opacity > 0;
}

// Whether a translucent layer is painted as a group (more than one part under its opacity).
inline bool paintsAsGroup(const Layer& layer, const View* view) {
    const auto& s = layer.presentation();
    if (s.opacity >= 1) return false;
    int parts = (s.backgroundColor.a > 0) + (s.borderWidth > 0) + layer.hasContent() + layer.hasShadow() +
                int(layer.sublayers().size()) +
                (view ? int(view->subviews().size()) + view->hasContent() : 0);
    return parts > 1;
}

// How far a blur of this radius reaches past the shape, in points.
inline double blurReach(double radius) {
    return std::ceil(radius * 1.5) + 1;
}

}  // namespace ui
