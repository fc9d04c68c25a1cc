/*
 * Maps impact styles and notification types to lowercase names, and builds a signal's text from
 * those names and its action.
 */
#include "haptics/HapticSignal.h"

namespace haptics {

const char* name(ImpactStyle style) {
    switch (style) {
        case ImpactStyle::light:
            return "light";
        case ImpactStyle::medium:
            return "medium";
        case ImpactStyle::heavy:
            return "heavy";
        case ImpactStyle::soft:
            return "soft";
        case ImpactStyle::rigid:
            return "rigid";
    }
    // This line is reached only by a value outside the enumerators, for example one cast from an
    // integer, because the switch covers every named style.
    return "unknown";
}

const char* name(NotificationType type) {
    switch (type) {
        case NotificationType::success:
            return "success";
        case NotificationType::warning:
            return "warning";
        case NotificationType::error:
            return "error";
    }
    return "unknown";
}

std::string HapticSignal::description() const {
    std::string text;
    switch (generator) {
        case Generator::impact:
            text = std::string("impact(") + name(style) + ")";
            break;
        case Generator::notification:
            // A notification prepare carries no meaningful type, so it prints a bare
            // "notification". The check below then adds " prepare", giving "notification prepare".
            // An impact prepare becomes, for example, "impact(heavy) prepare".
            text =
                action == Action::occurred ? std::string("notification(") + name(type) + ")" : "notification";
            break;
        case Generator::selection:
            text = "selection";
            break;
    }
    if (action == Action::prepare) text += " prepare";
    return text;
}

}  // namespace haptics
