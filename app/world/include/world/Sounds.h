#pragma once

#include <functional>

#include "world/Sound.h"

namespace vistrel {

// The sounds as four operations. The live value forwards to the one sounds service; any other
// value (one that does nothing, a recorder) can stand in.
struct Sounds {
    std::function<void()> setup;
    std::function<void(float level)> setPlayingVolume;
    std::function<void(const Sound&)> playSound;
    std::function<void(const Sound&)> stopSound;

    // Sounds.live: over SoundsService::shared(), created on first use.
    static Sounds live();
};

}  // namespace vistrel
