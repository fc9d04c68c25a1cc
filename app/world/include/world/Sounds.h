#pragma once

#include <functional>
#include <memory>

#include "world/Settings.h"
#include "world/Sound.h"

namespace vistrel {

// The sounds as four operations. The live value forwards to the one sounds service; any other
// value (one that does nothing, a recorder) can stand in.
struct Sounds {
    std::function<void()> setup;
    std::function<void(float level)> setPlayingVolume;
    std::function<void(const Sound&)> playSound;
    std::function<void(const Sound&)> stopSound;

    // Sounds.live: over one sounds service following the music and effects switches of `settings`,
    // created on first use and shared by the copies of the value.
    static Sounds live(std::shared_ptr<Settings> settings);
};

}  // namespace vistrel
