#include "world/AppWorld.h"

#include <mutex>

#include "fundrel/Environment.h"
#include "fundrel/ErrorTracker.h"
#include "world/AnalyticsErrorTracker.h"
#include "world/AnalyticsLive.h"

namespace vistrel {
namespace {

std::shared_ptr<Haptics> preparedHaptics() {
    auto haptics = std::make_shared<Haptics>([] { return AppWorld::shared().settings->vibrationOn.value(); });
    haptics->selectionGenerator.prepare();
    haptics->notificationGenerator.prepare();
    return haptics;
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<AppWorld>& installedWorld() {
    static std::shared_ptr<AppWorld> world;
    return world;
}

}  // namespace

AppWorld::AppWorld()
    : AppWorld(Clock::live(), preparedHaptics(), Sounds::live(), std::make_shared<Settings>(),
               liveRemoteSettingsClient(), ThirdParty::make(ThirdPartyKeys::current()), liveAnalytics(),
               NetworkMonitor::live()) {}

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

AppWorld& AppWorld::shared() {
    {
        std::lock_guard lock(sharedMutex());
        if (auto& installed = installedWorld()) return *installed;
    }
    static AppWorld* live = new AppWorld();
    return *live;
}

void AppWorld::setShared(std::shared_ptr<AppWorld> world) {
    std::lock_guard lock(sharedMutex());
    installedWorld() = std::move(world);
}

void AppWorld::setup() {
    if (fundrel::Environment::isTests()) return;
    fundrel::setErrorTracker(std::make_shared<AnalyticsErrorTracker>(analytics));
    thirdParty->start();
    sounds.setup();
    network.setup();
}

}  // namespace vistrel
