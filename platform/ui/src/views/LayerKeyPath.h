#pragma once

#include <optional>
#include <string_view>

#include "ui/views/AnimationValue.h"
#include "ui/views/LayerState.h"

namespace ui {

// The animatable values of a layer by name, as animations address them: "position", "bounds",
// "anchorPoint", "transform", "opacity", "backgroundColor", "cornerRadius", "borderWidth",
// "borderColor", "shadowColor", "shadowOpacity", "shadowRadius", "shadowOffset", and parts of the
// transform: "transform.translation.x", "transform.translation.y", "transform.translation"
// (a size), "transform.scale", "transform.scale.x", "transform.scale.y". A part replaces that
// component of the transform and keeps the others.
class LayerKeyPath {
public:
    static bool isValid(std::string_view keyPath);
    // The value at `keyPath`; nothing for an unknown name.
    static std::optional<AnimationValue> value(const LayerState& state, std::string_view keyPath);
    // Sets the value at `keyPath`; false (and no change) for an unknown name or a value of the
    // wrong kind.
    static bool setValue(LayerState& state, std::string_view keyPath, const AnimationValue& value);
    // The name of a layer property.
    static std::string_view name(LayerProperty property);
};

}  // namespace ui
