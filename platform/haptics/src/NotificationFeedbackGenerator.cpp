/*
 * Sends a notification prepare, which carries no type, or notification feedback of the given type
 * to the backend that is current at each call.
 */
#include "haptics/NotificationFeedbackGenerator.h"

#include "haptics/HapticBackend.h"

namespace haptics {

void NotificationFeedbackGenerator::prepare() {
    HapticBackend::current()->perform(HapticSignal::prepareNotification());
}

void NotificationFeedbackGenerator::notificationOccurred(NotificationType type) {
    HapticBackend::current()->perform(HapticSignal::notification(type));
}

}  // namespace haptics
