#include "world/AppWorld.h"

#include "fundrel/Environment.h"
#include "fundrel/ErrorTracker.h"
#include "world/AnalyticsErrorTracker.h"
#include "world/AnalyticsLive.h"

namespace vistrel {
namespace {

std::shared_ptr<Haptics> preparedHaptics() {
    auto haptics =
        std::make_shared<Haptics>([] { return AppWorld::shared()->settings->vibrationOn.value(); });
    haptics->selectionGenerator.prepare();
    haptics->notificationGenerator.prepare();
    return haptics;
}

}  // namespace

AppWorld::Factories AppWorld::Factories::live() {
    return {
        [] { return Clock::live(); },
        [] { return preparedHaptics(); },
        [] { return Sounds::live(); },
        [] { return std::make_shared<Settings>(); },
        [] { return liveRemoteSettingsClient(); },
        [] { return ThirdParty::make(ThirdPartyKeys::current()); },
        [] { return liveAnalytics(); },
        [] { return NetworkMonitor::live(); },
    };
}

AppWorld::AppWorld() : AppWorld(Factories::live()) {}

// Members are initialised in declaration order, each from its own full expression; arguments of one
// call would be built in an order the language leaves open.
AppWorld::AppWorld(const Factories& make)
    : clock(make.clock()),
      haptics(make.haptics()),
      sounds(make.sounds()),
      settings(make.settings()),
      remoteSettings(make.remoteSettings()),
      thirdParty(make.thirdParty()),
      analytics(make.analytics()),
      network(make.network()) {}

AppWorld::AppWorld(Clock clock, std::shared_ptr<Haptics> haptics, Sounds sounds,
                   std::shared_ptr<Settings> settings, AppRemoteSettingsClient remoteSettings,
                   std::shared_ptr<ThirdParty> thirdParty, std::shared_ptr<analytics::Analytics> analytics,
                   NetworkMonitor network)
    : clock(std::move(clock)),
      haptics(std::move(haptics)),
      sounds(std::move(sounds)),
      settings(std::move(settings)),
      remoteSettings(std::move(remoteSettings)),
      thirdParty(std::move(thirdParty)),
      analytics(std::move(analytics)),
      network(std::move(network)) {}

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
