/*
 * Plays an optional haptic and an optional sound through the shared app world, skipping whichever
 * is absent.
 */
#include "world/PlayFeedback.h"

#include "world/AppWorld.h"

namespace vistrel {

void playFeedback(const std::optional<HapticEvent>& haptic, const std::optional<Sound>& sound) {
    auto world = AppWorld::shared();
    if (haptic) world->haptics->play(*haptic);
    if (sound) world->sounds.playSound(*sound);
}

}  // namespace vistrel
