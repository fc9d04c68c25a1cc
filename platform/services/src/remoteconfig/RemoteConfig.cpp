#include "services/remoteconfig/RemoteConfig.h"

#include "foundation/Replaceable.h"
#include "services/remoteconfig/LiveRemoteConfig.h"

namespace services {
namespace {

foundation::Replaceable<std::shared_ptr<RemoteConfig>>& installed() {
    static foundation::Replaceable<std::shared_ptr<RemoteConfig>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<RemoteConfig> RemoteConfig::remoteConfig() {
    return installed().currentOr(
        [] { return std::make_shared<LiveRemoteConfig>(LiveRemoteConfig::optionsFromEnvironment()); });
}

void RemoteConfig::install(std::shared_ptr<RemoteConfig> remoteConfig) {
    installed().replace(std::move(remoteConfig));
}

}  // namespace services
