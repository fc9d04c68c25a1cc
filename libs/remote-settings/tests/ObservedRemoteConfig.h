#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "services/remoteconfig/RemoteConfig.h"

// Passes every call to a real backend and lets the test wait until a number of fetches have
// completed, so it never guesses how long the backend's thread takes.
class ObservedRemoteConfig final : public services::RemoteConfig {
public:
    explicit ObservedRemoteConfig(std::shared_ptr<services::RemoteConfig> inner) : inner_(std::move(inner)) {}

    // False if they did not complete within a generous bound: a hung fetch fails the test.
    bool waitForCompletedFetches(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return completed_ >= count; });
    }

    void setConfigSettings(const services::RemoteConfigSettings& settings) override {
        inner_->setConfigSettings(settings);
    }
    services::RemoteConfigSettings configSettings() const override { return inner_->configSettings(); }
    void fetchAndActivate(FetchAndActivateCompletion completion) override {
        inner_->fetchAndActivate([this, completion = std::move(completion)](auto status, auto error) {
            completion(status, error);
            std::lock_guard lock(mutex_);
            ++completed_;
            changed_.notify_all();
        });
    }
    services::RemoteConfigFetchStatus lastFetchStatus() const override { return inner_->lastFetchStatus(); }
    std::vector<std::string> allKeys(services::RemoteConfigSource source) const override {
        return inner_->allKeys(source);
    }
    services::RemoteConfigValue configValue(const std::string& key) const override {
        return inner_->configValue(key);
    }

private:
    std::shared_ptr<services::RemoteConfig> inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int completed_ = 0;
};
