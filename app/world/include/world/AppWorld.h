#pragma once

#include <functional>
#include <memory>

#include "analytics/Analytics.h"
#include "world/Clock.h"
#include "world/Haptics.h"
#include "world/NetworkMonitor.h"
#include "world/RemoteSettingsLive.h"
#include "world/Settings.h"
#include "world/Sounds.h"
#include "world/ThirdParty.h"

namespace vistrel {

// The application's one service container: every service built once and held for the process,
// reached everywhere through AppWorld::shared().
class AppWorld {
public:
    // One maker per service, in field order.
    struct Factories {
        std::function<Clock()> clock;
        std::function<std::shared_ptr<Haptics>()> haptics;
        std::function<Sounds()> sounds;
        std::function<std::shared_ptr<Settings>()> settings;
        std::function<AppRemoteSettingsClient()> remoteSettings;
        std::function<std::shared_ptr<ThirdParty>()> thirdParty;
        std::function<std::shared_ptr<analytics::Analytics>()> analytics;
        std::function<NetworkMonitor()> network;

        // The live services.
        static Factories live();
    };

    // The live services.
    AppWorld();
    // Each service from its maker, one after the other in field order.
    explicit AppWorld(const Factories& make);
    // A world of the caller's services (tests).
    AppWorld(Clock clock, std::shared_ptr<Haptics> haptics, Sounds sounds, std::shared_ptr<Settings> settings,
             AppRemoteSettingsClient remoteSettings, std::shared_ptr<ThirdParty> thirdParty,
             std::shared_ptr<analytics::Analytics> analytics, NetworkMonitor network);
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    // The live world, created on the first call (thread-safely, once) and never released; or the
    // world installed with setShared().
    static AppWorld& shared();
    // Installs a world of a test's own; an empty pointer goes back to the live world.
    static void setShared(std::shared_ptr<AppWorld> world);

    // The start-up: the error tracker, the outside SDKs, sounds, network. Nothing under unit tests.
    void setup();

    Clock clock;
    std::shared_ptr<Haptics> haptics;
    Sounds sounds;
    std::shared_ptr<Settings> settings;
    AppRemoteSettingsClient remoteSettings;
    std::shared_ptr<ThirdParty> thirdParty;
    std::shared_ptr<analytics::Analytics> analytics;
    NetworkMonitor network;
};

}  // namespace vistrel
