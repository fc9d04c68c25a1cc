#include "services/remoteconfig/RemoteConfig.h"

#include <mutex>

#include "services/remoteconfig/LiveRemoteConfig.h"

namespace services {
namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<RemoteConfig>& sharedSlot() {
    static std::shared_ptr<RemoteConfig> instance;
    return instance;
}

}  // namespace

std::shared_ptr<RemoteConfig> RemoteConfig::remoteConfig() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_shared<LiveRemoteConfig>(LiveRemoteConfig::optionsFromEnvironment());
    return slot;
}

void RemoteConfig::install(std::shared_ptr<RemoteConfig> remoteConfig) {
    std::lock_guard lock(sharedMutex());
    sharedSlot() = std::move(remoteConfig);
}

}  // namespace services
