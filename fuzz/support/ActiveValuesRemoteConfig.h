#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/remoteconfig/RemoteConfig.h"

namespace fuzz {

// A backend that offers given active values, as the live backend offers those of its state after
// a fetch: keys in the state's order, each value read from its text. It never fetches.
class ActiveValuesRemoteConfig final : public services::RemoteConfig {
public:
    explicit ActiveValuesRemoteConfig(std::map<std::string, std::string> active)
        : active_(std::move(active)) {}

    void setConfigSettings(const services::RemoteConfigSettings& settings) override { settings_ = settings; }
    services::RemoteConfigSettings configSettings() const override { return settings_; }
    void fetchAndActivate(FetchAndActivateCompletion) override {}
    services::RemoteConfigFetchStatus lastFetchStatus() const override {
        return services::RemoteConfigFetchStatus::success;
    }
    std::vector<std::string> allKeys(services::RemoteConfigSource source) const override {
        std::vector<std::string> keys;
        if (source != services::RemoteConfigSource::remote) return keys;
        for (const auto& [key, text] : active_) keys.push_back(key);
        return keys;
    }
    services::RemoteConfigValue configValue(const std::string& key) const override {
        auto found = active_.find(key);
        return found == active_.end() ? services::RemoteConfigValue()
                                      : services::RemoteConfigValue(found->second);
    }

private:
    std::map<std::string, std::string> active_;
    services::RemoteConfigSettings settings_;
};

}  // namespace fuzz
