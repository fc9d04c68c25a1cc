/*
 * Haptic events can only be built through the three static makers, since the constructor is
 * private. Each event holds exactly one of impact, notification or selection in a variant. Two
 * events are equal when they hold the same alternative with equal data.
 */
#pragma once

#include <variant>

#include "haptics/HapticSignal.h"

namespace vistrel {

// One kind of haptic feedback: an impact of a weight, a notification (success, warning, error),
// or a selection tick.
class HapticEvent {
public:
    struct Impact {
        haptics::ImpactStyle style;
        friend bool operator==(const Impact&, const Impact&) = default;
    };
    struct Notification {
        haptics::NotificationType type;
        friend bool operator==(const Notification&, const Notification&) = default;
    };
    // Selection carries no data, so any two selection events compare equal.
    struct Selection {
        friend bool operator==(const Selection&, const Selection&) = default;
    };

    static HapticEvent impact(haptics::ImpactStyle style) { return HapticEvent(Impact{style}); }
    static HapticEvent notification(haptics::NotificationType type) {
        return HapticEvent(Notification{type});
    }
    static HapticEvent selection() { return HapticEvent(Selection{}); }

    const std::variant<Impact, Notification, Selection>& value() const { return value_; }
    friend bool operator==(const HapticEvent&, const HapticEvent&) = default;

private:
    explicit HapticEvent(std::variant<Impact, Notification, Selection> value) : value_(value) {}

    std::variant<Impact, Notification, Selection> value_;
};

}  // namespace vistrel
