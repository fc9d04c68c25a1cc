#pragma once

#include "haptics/HapticSignal.h"

namespace haptics {

// Success, warning or error feedback.
class NotificationFeedbackGenerator {
public:
    void prepare();
    void notificationOccurred(NotificationType type);
};

}  // namespace haptics
