#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Replaceable.h"
#include "services/remoteconfig/RemoteConfigError.h"
#include "services/remoteconfig/RemoteConfigFetchAndActivateStatus.h"
#include "services/remoteconfig/RemoteConfigFetchStatus.h"
#include "services/remoteconfig/RemoteConfigSettings.h"
#include "services/remoteconfig/RemoteConfigSource.h"
#include "services/remoteconfig/RemoteConfigValue.h"

namespace services {

// The remote-configuration backend: fetches key-value texts, activates them, and offers the active
// ones. Completions always run later, on a thread of the backend, never inside the call.
class RemoteConfig {
public:
    using FetchAndActivateCompletion =
        std::function<void(RemoteConfigFetchAndActivateStatus, std::optional<RemoteConfigError>)>;

    virtual ~RemoteConfig() = default;

    // The shared instance: the one in slot(), or else the live backend configured from the
    // environment, made on first use.
    static std::shared_ptr<RemoteConfig> remoteConfig();
    // Hosts and tests put their own backend here before anything takes the shared one.
    static foundation::Replaceable<std::shared_ptr<RemoteConfig>>& slot();

    virtual void setConfigSettings(const RemoteConfigSettings& settings) = 0;
    virtual RemoteConfigSettings configSettings() const = 0;
    virtual void fetchAndActivate(FetchAndActivateCompletion completion) = 0;
    virtual RemoteConfigFetchStatus lastFetchStatus() const = 0;
    // Keys of the active values of `source`, in the backend's order.
    virtual std::vector<std::string> allKeys(RemoteConfigSource source) const = 0;
    // The active value of `key`; a key with no value offers no text.
    virtual RemoteConfigValue configValue(const std::string& key) const = 0;
};

}  // namespace services
