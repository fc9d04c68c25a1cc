/*
 * Plays haptic events through feedback generators, and only while the vibration callback returns
 * true. Impacts use a throwaway generator; notifications and selections reuse kept generators and
 * prepare them again after each event so the next one is ready.
 */
#include "world/Haptics.h"

#include "haptics/ImpactFeedbackGenerator.h"

namespace vistrel {

void Haptics::prepare() {
    selectionGenerator_.prepare();
    notificationGenerator_.prepare();
}

void Haptics::play(const HapticEvent& event) {
    // A missing vibrationOn_ callback counts as off.
    if (!vibrationOn_ || !vibrationOn_()) return;
    const auto& value = event.value();
    if (const auto* impact = std::get_if<HapticEvent::Impact>(&value)) {
        // A fresh generator each time, not prepared and not kept.
        haptics::ImpactFeedbackGenerator(impact->style).impactOccurred();
    } else if (const auto* notification = std::get_if<HapticEvent::Notification>(&value)) {
        notificationGenerator_.notificationOccurred(notification->type);
        notificationGenerator_.prepare();
    } else {
        selectionGenerator_.selectionChanged();
        selectionGenerator_.prepare();
    }
}

}  // namespace vistrel
