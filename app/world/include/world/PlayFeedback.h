#pragma once

#include <optional>

#include "world/HapticEvent.h"
#include "world/Sound.h"

namespace vistrel {

// The press feedback of buttons and controls: the haptic first (nothing while vibration is off),
// then the sound, each only when given. Main thread.
void playFeedback(const std::optional<HapticEvent>& haptic, const std::optional<Sound>& sound);

}  // namespace vistrel
