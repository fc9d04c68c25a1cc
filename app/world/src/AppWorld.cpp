#include "world/AppWorld.h"

#include "fundrel/Environment.h"
#include "fundrel/ErrorTracker.h"
#include "world/AnalyticsErrorTracker.h"
#include "world/AnalyticsLive.h"

namespace vistrel {
namespace {

std::shared_ptr<Haptics> preparedHaptics(std::shared_ptr<Settings> settings) {
    auto haptics = std::make_shared<Haptics>([settings] { return settings->vibrationOn.value(); });
    haptics->prepare();
    return haptics;
}

}  // namespace

AppWorld::Factories AppWorld::Factories::live() {
    return {
        [] { return Clock::live(); },
        [] { return std::make_shared<Settings>(); },
        [](const std::shared_ptr<Settings>& settings) { return preparedHaptics(settings); },
        [](const std::shared_ptr<Settings>& settings) { return Sounds::live(settings); },
        [] { return liveRemoteSettingsClient(); },
        [] { return liveAnalytics(); },
        [](const ThirdParty::Services& services) {
            return ThirdParty::make(ThirdPartyKeys::current(), services);
        },
        [] { return NetworkMonitor::live(); },
    };
}

AppWorld::AppWorld() : AppWorld(Factories::live()) {}

// Members are initialised in declaration order, each from its own full expression; arguments of one
// call would be built in an order the language leaves open. A maker's arguments are members
// initialised before it.
AppWorld::AppWorld(const Factories& make)
    : clock(make.clock()),
      settings(make.settings()),
      haptics(make.haptics(settings)),
      sounds(make.sounds(settings)),
      remoteSettings(make.remoteSettings()),
      analytics(make.analytics()),
      thirdParty(make.thirdParty(ThirdParty::Services{remoteSettings, analytics, settings})),
      network(make.network()) {}

AppWorld::AppWorld(Clock clock, std::shared_ptr<Settings> settings, std::shared_ptr<Haptics> haptics,
                   Sounds sounds, AppRemoteSettingsClient remoteSettings,
                   std::shared_ptr<analytics::Analytics> analytics, std::shared_ptr<ThirdParty> thirdParty,
                   NetworkMonitor network)
    : clock(std::move(clock)),
      settings(std::move(settings)),
      haptics(std::move(haptics)),
      sounds(std::move(sounds)),
      remoteSettings(std::move(remoteSettings)),
      analytics(std::move(analytics)),
      thirdParty(std::move(thirdParty)),
      network(std::move(network)) {}

void AppWorld::playFeedback(const std::optional<HapticEvent>& haptic, const std::optional<Sound>& sound) {
    if (haptic) haptics->play(*haptic);
    if (sound) sounds.playSound(*sound);
}

std::shared_ptr<AppWorld> AppWorld::shared() {
    if (auto world = slot().current()) return world;
    // Built outside the slot's lock: building it reads other services. Never released, as the
    // services it holds outlive the static destructors that might still reach them.
    static auto* live = new std::shared_ptr<AppWorld>(std::make_shared<AppWorld>());
    // Installed, so that the slot shows the world in use once there is one.
    return slot().currentOr([] { return *live; });
}

foundation::Replaceable<std::shared_ptr<AppWorld>>& AppWorld::slot() {
    static foundation::Replaceable<std::shared_ptr<AppWorld>> world;
    return world;
}

void AppWorld::setup() {
    if (fundrel::Environment::isTests()) return;
    fundrel::ErrorTracker::slot().replace(std::make_shared<AnalyticsErrorTracker>(analytics));
    thirdParty->start();
    sounds.setup();
    network.setup();
}

}  // namespace vistrel
