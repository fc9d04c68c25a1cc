#pragma once

#include "ui/geometry/Color.h"
#include "ui/geometry/Point.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Size.h"
#include "ui/geometry/Transform.h"

namespace ui {

// The animatable values of a layer. A layer keeps its model values in one of these, and may
// carry a second one with the values on screen while an animation runs.
struct LayerState {
    Rect bounds;
    Point position;
    Point anchorPoint{0.5, 0.5};
    Transform transform;
    double opacity = 1;
    Color backgroundColor = Color::clear();
    double cornerRadius = 0;
    double borderWidth = 0;
    Color borderColor = Color::black();
    Color shadowColor = Color::black();
    double shadowOpacity = 0;
    double shadowRadius = 3;
    Size shadowOffset{0, -3};

    friend bool operator==(const LayerState&, const LayerState&) = default;
};

// Names of the animatable values, for the observer that turns changes into animations.
enum class LayerProperty {
    bounds,
    position,
    anchorPoint,
    transform,
    opacity,
    backgroundColor,
    cornerRadius,
    borderWidth,
    borderColor,
    shadowColor,
    shadowOpacity,
    shadowRadius,
    shadowOffset,
};

}  // namespace ui
