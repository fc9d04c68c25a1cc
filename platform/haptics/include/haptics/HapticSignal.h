/*
 * A haptic request as a plain value: which generator sends it, whether it is a prepare or the
 * feedback itself, and the style or type that matter for it. The factory functions fill the fields
 * a signal does not use with fixed defaults. Equality compares only the meaningful fields, so
 * tests can build expected signals with the factories and compare them to recorded ones.
 */
#pragma once

#include <string>

namespace haptics {

enum class ImpactStyle { light, medium, heavy, soft, rigid };
enum class NotificationType { success, warning, error };

// One request that a generator hands to the backend: a prepare, or the feedback itself.
struct HapticSignal {
    enum class Generator { impact, notification, selection };
    enum class Action { prepare, occurred };

    Generator generator = Generator::selection;
    Action action = Action::occurred;
    ImpactStyle style = ImpactStyle::medium;            // impact only
    NotificationType type = NotificationType::success;  // notification feedback only

    static HapticSignal impact(ImpactStyle style, Action action = Action::occurred) {
        return {Generator::impact, action, style, NotificationType::success};
    }
    static HapticSignal notification(NotificationType type) {
        return {Generator::notification, Action::occurred, ImpactStyle::medium, type};
    }
    static HapticSignal prepareNotification() {
        return {Generator::notification, Action::prepare, ImpactStyle::medium, NotificationType::success};
    }
    static HapticSignal selection(Action action = Action::occurred) {
        return {Generator::selection, action, ImpactStyle::medium, NotificationType::success};
    }

    // "impact(light)", "notification(error)", "selection", each followed by " prepare" for a prepare.
    std::string description() const;

    // An impact compares its style for both prepare and feedback. Notification feedback compares
    // its type, and a notification prepare ignores it. A selection ignores both fields, so
    // selection(prepare) equals any other selection prepare.
    friend bool operator==(const HapticSignal& a, const HapticSignal& b) {
        if (a.generator != b.generator || a.action != b.action) return false;
        if (a.generator == Generator::impact) return a.style == b.style;
        if (a.generator == Generator::notification && a.action == Action::occurred) return a.type == b.type;
        return true;
    }
};

const char* name(ImpactStyle style);
const char* name(NotificationType type);

}  // namespace haptics
