/*
 * Sends an impact signal with this generator's style, as a prepare or as feedback, to the backend
 * that is current at each call.
 */
#include "haptics/ImpactFeedbackGenerator.h"

#include "haptics/HapticBackend.h"

namespace haptics {

void ImpactFeedbackGenerator::prepare() {
    HapticBackend::current()->perform(HapticSignal::impact(style_, HapticSignal::Action::prepare));
}

void ImpactFeedbackGenerator::impactOccurred() {
    HapticBackend::current()->perform(HapticSignal::impact(style_));
}

}  // namespace haptics
