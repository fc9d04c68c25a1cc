/*
 * Supplies the process-wide RemoteConfig: remoteConfig() returns what the replaceable slot holds
 * and passes a factory that builds a LiveRemoteConfig from environment options.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "services/remoteconfig/LiveRemoteConfig.h"

namespace services {

std::shared_ptr<RemoteConfig> RemoteConfig::remoteConfig() {
    return slot().currentOr(
        [] { return std::make_shared<LiveRemoteConfig>(LiveRemoteConfig::optionsFromEnvironment()); });
}

foundation::Replaceable<std::shared_ptr<RemoteConfig>>& RemoteConfig::slot() {
    static foundation::Replaceable<std::shared_ptr<RemoteConfig>> remoteConfig;
    return remoteConfig;
}

}  // namespace services
