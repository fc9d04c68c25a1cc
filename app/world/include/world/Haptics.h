#pragma once

#include <functional>

#include "haptics/NotificationFeedbackGenerator.h"
#include "haptics/SelectionFeedbackGenerator.h"
#include "world/HapticEvent.h"

namespace vistrel {

// Haptic feedback, given only while the user's vibration preference is on. Screens that check the
// preference themselves may use the two generators directly. Used on the main thread.
class Haptics {
public:
    // `vibrationOn` reads the preference at the moment of each event.
    explicit Haptics(std::function<bool()> vibrationOn) : vibrationOn_(std::move(vibrationOn)) {}

    haptics::NotificationFeedbackGenerator notificationGenerator;
    haptics::SelectionFeedbackGenerator selectionGenerator;

    void play(const HapticEvent& event);

private:
    std::function<bool()> vibrationOn_;
};

}  // namespace vistrel
