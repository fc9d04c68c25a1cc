#pragma once

#include "ui/views/Layer.h"

namespace vistrel {

// The key a bounce runs under: a new bounce replaces the running one.
inline constexpr const char* bounceKey = "transform.translation.y";

// Moves the layer down by `offset` points and back, at constant speed, once per `duration`, for
// `repeatCount` cycles.
void bounce(ui::Layer& layer, double offset, double duration, int repeatCount);

}  // namespace vistrel
