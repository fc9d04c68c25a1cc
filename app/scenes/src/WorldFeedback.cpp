/*
 * Plays the app's standard press feedback (a light impact with a click) and a high or low whoosh
 * as a popup opens or closes.
 */
#include "scenes/WorldFeedback.h"

namespace vistrel {

void WorldFeedback::press() {
    world_->playFeedback(HapticEvent::impact(haptics::ImpactStyle::light), Sound::click());
}

void WorldFeedback::popupTransition(bool presenting) {
    world_->sounds.playSound(presenting ? Sound::whipWhooshHigh() : Sound::whipWhooshLow());
}

}  // namespace vistrel
