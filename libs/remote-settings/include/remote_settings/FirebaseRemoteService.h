#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/ApplicationNotifications.h"
#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"
#include "reactive/AnyCancellable.h"
#include "reactive/Published.h"
#include "remote_settings/RemoteSettingsClient.h"
#include "remote_settings/RemoteSettingsData.h"
#include "services/remoteconfig/RemoteConfig.h"

namespace remote_settings {

// Keeps `settings` current from the remote-configuration backend: applies what is active at setup,
// then fetches at setup and each time the application becomes active. `Settings` is decoded with
// nlohmann's `get<Settings>()` (a `from_json` found by argument-dependent lookup); a throw there
// is a failed decoding and leaves the value as it was.
//
// Lives on the main thread: setup, apply and every assignment run there.
template <class Settings>
class FirebaseRemoteService : public std::enable_shared_from_this<FirebaseRemoteService<Settings>> {
public:
    static constexpr double minimumFetchInterval = 3600.0;

    explicit FirebaseRemoteService(Settings settings) : settings(std::move(settings)) {}

    reactive::Published<Settings> settings;
    reactive::CancellableSet cancellables;

    // Nothing guards a second call: each adds one more activation subscription and one more fetch.
    void setup() {
        remoteConfig()->setConfigSettings(services::RemoteConfigSettings{minimumFetchInterval});
        std::weak_ptr<FirebaseRemoteService> weakSelf = this->shared_from_this();
        foundation::NotificationCenter::defaultCenter()
            .publisher(foundation::applicationDidBecomeActiveNotification)
            .receiveOn(foundation::MainQueue::main())
            .sink([weakSelf](const foundation::Notification&) {
                if (auto self = weakSelf.lock()) self->fetch();
            })
            .store(cancellables);
        apply();
        fetch();
    }

    void fetch() {
        std::weak_ptr<FirebaseRemoteService> weakSelf = this->shared_from_this();
        remoteConfig()->fetchAndActivate([weakSelf](services::RemoteConfigFetchAndActivateStatus status,
                                                    std::optional<services::RemoteConfigError>) {
            // A failed fetch waits for the next activation; nothing is retried before.
            if (status == services::RemoteConfigFetchAndActivateStatus::error) return;
            foundation::MainQueue::main()->async([weakSelf] {
                if (auto self = weakSelf.lock()) self->apply();
            });
        });
    }

    void apply() {
        auto data = RemoteSettingsData::make(*remoteConfig());
        if (!data) return;
        std::optional<Settings> decoded;
        try {
            // The data is this library's own writing of values the backend read through the bounded
            // parser, so it nests at most one level deeper than that parser takes.
            decoded = nlohmann::json::parse(*data).template get<Settings>();
        } catch (const std::exception&) {
            return;  // the settings type could not decode the data: keep the last value
        }
        settings.set(std::move(*decoded));
    }

private:
    const std::shared_ptr<services::RemoteConfig>& remoteConfig() {
        if (!remoteConfig_) remoteConfig_ = services::RemoteConfig::remoteConfig();
        return remoteConfig_;
    }

    std::shared_ptr<services::RemoteConfig> remoteConfig_;
};

template <class Value>
RemoteSettingsClient<Value> RemoteSettingsClient<Value>::firebase(Value defaultValue) {
    auto service = std::make_shared<FirebaseRemoteService<Value>>(std::move(defaultValue));
    return RemoteSettingsClient{
        [service] { return service->settings.value(); },
        [service] { service->setup(); },
        [service] { return service->settings.publisher().receiveOn(foundation::MainQueue::main()); },
    };
}

}  // namespace remote_settings
