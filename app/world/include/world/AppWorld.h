#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "analytics/Analytics.h"
#include "foundation/Replaceable.h"
#include "world/Clock.h"
#include "world/HapticEvent.h"
#include "world/Haptics.h"
#include "world/NetworkMonitor.h"
#include "world/RemoteSettingsLive.h"
#include "world/Settings.h"
#include "world/Sound.h"
#include "world/Sounds.h"
#include "world/ThirdParty.h"

namespace vistrel {

// The application's one service container: every service built once and held for the process, each
// receiving the services it needs through its maker, so none of them reaches the world itself. The
// launch creates the live world (shared()) and hands it down to the screens.
class AppWorld {
public:
    // One maker per service, in field order; a service's maker gets the services built before it
    // that it needs.
    struct Factories {
        std::function<Clock()> clock;
        std::function<std::shared_ptr<Settings>()> settings;
        std::function<std::shared_ptr<Haptics>(const std::shared_ptr<Settings>&)> haptics;
        std::function<Sounds(const std::shared_ptr<Settings>&)> sounds;
        std::function<AppRemoteSettingsClient()> remoteSettings;
        std::function<std::shared_ptr<analytics::Analytics>()> analytics;
        std::function<std::shared_ptr<ThirdParty>(const ThirdParty::Services&)> thirdParty;
        std::function<NetworkMonitor()> network;

        // The live services.
        static Factories live();
    };

    // The live services.
    AppWorld();
    // Each service from its maker, one after the other in field order.
    explicit AppWorld(const Factories& make);
    // A world of the caller's services (tests).
    AppWorld(Clock clock, std::shared_ptr<Settings> settings, std::shared_ptr<Haptics> haptics, Sounds sounds,
             AppRemoteSettingsClient remoteSettings, std::shared_ptr<analytics::Analytics> analytics,
             std::shared_ptr<ThirdParty> thirdParty, NetworkMonitor network);
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    // The world of the running application, read by the launch alone: the world in slot(), or while
    // it holds none the live world, created on the first call (thread-safely, once), installed in
    // the slot and never released.
    static std::shared_ptr<AppWorld> shared();
    // Tests put a world of their own here; an empty pointer goes back to the live world.
    static foundation::Replaceable<std::shared_ptr<AppWorld>>& slot();

    // The press feedback of buttons and controls: the haptic first (nothing while vibration is off),
    // then the sound, each only when given. Main thread.
    void playFeedback(const std::optional<HapticEvent>& haptic, const std::optional<Sound>& sound);

    // The start-up: the error tracker, the outside SDKs, sounds, network. Nothing under unit tests.
    void setup();

    Clock clock;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Haptics> haptics;
    Sounds sounds;
    AppRemoteSettingsClient remoteSettings;
    std::shared_ptr<analytics::Analytics> analytics;
    std::shared_ptr<ThirdParty> thirdParty;
    NetworkMonitor network;
};

}  // namespace vistrel
