#include "services/remoteconfig/RemoteConfig.h"

#include "InstalledSlot.h"
#include "services/remoteconfig/LiveRemoteConfig.h"

namespace services {
namespace {

InstalledSlot<std::shared_ptr<RemoteConfig>>& installed() {
    static InstalledSlot<std::shared_ptr<RemoteConfig>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<RemoteConfig> RemoteConfig::remoteConfig() {
    return installed().get(
        [] { return std::make_shared<LiveRemoteConfig>(LiveRemoteConfig::optionsFromEnvironment()); });
}

void RemoteConfig::install(std::shared_ptr<RemoteConfig> remoteConfig) {
    installed().exchange(std::move(remoteConfig));
}

}  // namespace services
