#include "world/Sounds.h"

#include "SoundsService.h"

namespace vistrel {

Sounds Sounds::live() {
    return Sounds{
        [] { SoundsService::shared()->setup(); },
        [](float level) { SoundsService::shared()->setPlayingVolume(level); },
        [](const Sound& sound) { SoundsService::shared()->playSound(sound); },
        [](const Sound& sound) { SoundsService::shared()->stopSound(sound); },
    };
}

}  // namespace vistrel
