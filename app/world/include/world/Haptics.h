#pragma once

#include <functional>

#include "haptics/NotificationFeedbackGenerator.h"
#include "haptics/SelectionFeedbackGenerator.h"
#include "world/HapticEvent.h"

namespace vistrel {

// Haptic feedback, given only while the user's vibration preference is on. Every haptic of the
// application goes through play(), the one place that decides whether to vibrate. Used on the main
// thread.
class Haptics {
public:
    // `vibrationOn` reads the preference at the moment of each event.
    explicit Haptics(std::function<bool()> vibrationOn) : vibrationOn_(std::move(vibrationOn)) {}

    // Readies the selection and notification generators for their first event.
    void prepare();
    void play(const HapticEvent& event);

private:
    std::function<bool()> vibrationOn_;
    haptics::NotificationFeedbackGenerator notificationGenerator_;
    haptics::SelectionFeedbackGenerator selectionGenerator_;
};

}  // namespace vistrel
