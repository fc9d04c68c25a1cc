#pragma once

#include <functional>
#include <memory>

#include "analytics/Analytics.h"
#include "foundation/Replaceable.h"
#include "world/Clock.h"
#include "world/Haptics.h"
#include "world/NetworkMonitor.h"
#include "world/RemoteSettingsLive.h"
#include "world/Settings.h"
#include "world/Sounds.h"
#include "world/ThirdParty.h"

namespace vistrel {

// The application's one service container: every service built once and held for the process,
// reached everywhere through AppWorld::shared(). Callers hold the world they got for as long as
// they use it, so a world replaced meanwhile stays whole under them.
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

    // The world in slot(); while it holds none, the live world, created on the first call
    // (thread-safely, once), installed in the slot and never released.
    static std::shared_ptr<AppWorld> shared();
    // Tests put a world of their own here; an empty pointer goes back to the live world.
    static foundation::Replaceable<std::shared_ptr<AppWorld>>& slot();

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
